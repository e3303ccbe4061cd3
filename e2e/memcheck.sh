#!/usr/bin/env bash
# The real program under valgrind's memcheck, in a virtual X server, through
# a short seeded mission: Begin Mission with its six stage messages, a fight
# that kills a foe, two waits, then the window closed. Passes when valgrind
# finds no invalid read or write, no other memory error and no definite leak
# outside the desktop libraries' own (tools/valgrind.supp). Writes its
# figures to SUMMARY.
#   memcheck.sh PROGRAM CLOSEWINDOW SUMMARY
# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "$0")/xsession.sh"
summary=$3
suppressions=$here/../tools/valgrind.supp

export QUORVEX_SEED=861
# memcheck runs the program some 30 times slower; every wait stretches.
slowness=8

# Whether the log panel shows ink: the fight's death is logged.
logshown() {
    shot log
    ! black log 200x20+723+51
}

startxserver
start=$SECONDS
# The copies that libdbus forks while it looks for a session bus stay
# silent: they hold the program's memory without its threads, so their leak
# reports would be noise.
wrapper=(valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite
    --errors-for-leak-kinds=definite --child-silent-after-fork=yes
    --suppressions="$suppressions" --gen-suppressions=all --num-callers=40
    --log-file="$work/valgrind.%p.log")
startprogram
check "the program started under memcheck"

beginmissiondismissed
check "six stage messages, dismissed"
typetext AA
within $((10 * slowness)) logshown || fail "the fight's death was not logged"
check "A, A: the foe killed, its death logged"
# Each wait is a turn of the computer actors, which changes the picture;
# the screen is waited on until it does, the fight's repaints settled first.
for n in 1 2; do
    settledshot beforewait$n
    typetext q
    within $((10 * slowness)) changedfrom beforewait$n || fail "wait $n changed nothing on the screen"
done
check "q, q: two waits, each a turn of the computer actors on the screen"
closeandwait
check "the window closed; the program ended with status 0"

# The program's report (valgrind.PID.log).
reports=("$work"/valgrind.*.log)
total() { sed -n "s/.*$1.*/\1/p" "${reports[@]}" | tr -d , | awk '{ n += $1 } END { print n + 0 }'; }
errors=$(total 'ERROR SUMMARY: \([0-9]*\) errors')
suppressed=$(total 'ERROR SUMMARY: .* (suppressed: \([0-9]*\) from')
definite=$(total 'definitely lost: \([0-9,]*\) bytes')
invalid=$(cat "${reports[@]}" | grep -c 'Invalid \(read\|write\|free\)' || true)
finished=$(grep -l 'ERROR SUMMARY' "${reports[@]}" | wc -l)
if [ "${#reports[@]}" -ne 1 ] || [ "$finished" -ne 1 ]; then
    fail "memcheck did not finish one report"
fi
line="valgrind memcheck: $errors errors ($invalid invalid reads or writes), $definite bytes"
line+=" definitely lost outside the suppressions, $suppressed library reports suppressed;"
line+=" $((SECONDS - start)) s"
echo "$line" | tee "$summary"
[ "$errors" -eq 0 ] || {
    cat "${reports[@]}" >"$summary.log"
    fail "memcheck found errors; the full reports are in $summary.log"
}
check "no memory errors and no definite leaks"

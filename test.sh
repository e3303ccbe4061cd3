#!/usr/bin/env bash
# Installs what is missing, checks the house style (clang-format, shellcheck),
# builds, and runs every test: the unit tests, the robustness checks, the
# end-to-end and packaging tests in the release build with warnings as
# errors, then the unit tests and the fuzzed missions again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzer of the
# text-to-number conversion. Between them, the Windows program, built with
# MinGW-w64: its tests and fuzzed missions, its end-to-end run (beside the
# Linux program) and its packages' install round trip, all under Wine in a
# private X server; then the browser build, built with Emscripten: its unit
# tests and fuzzed missions run in headless Chromium (the missions summed up
# as the Linux program sums them up), played there as a player plays it,
# its view matched pixel for pixel with the Linux program's, its ZIP
# unpacked, served and loaded; at the end, the robustness figures of both
# desktop programs. Each stage's time is printed as it ends, and all of them
# in a summary at the end, or up to the stage that failed.
set -euo pipefail
cd "$(dirname "$0")"

# Every stage's name and seconds, in order, for the summary.
timings=()
summary() {
  local line
  echo "== Time by stage:"
  for line in "${timings[@]}"; do echo "   $line"; done
}
# The processor seconds this shell's ended children have used, user and
# system together, into cpu: beside a stage's wall time, it shows how busy
# the stage kept the cores.
# (times runs in this shell itself: a subshell has a count of its own.)
cpuseconds() {
  times >"$logs/times"
  cpu=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, m, "m"); s += m[1] * 60 + m[2] } }
    END { printf "%d", s }' "$logs/times")
}
stage() {
  local name=$1 start=$SECONDS cpu cpustart
  cpuseconds
  cpustart=$cpu
  shift
  echo "== $name"
  if ! "$@"; then
    timings+=("$(printf '%5d s  %s (FAILED)' $((SECONDS - start)) "$name")")
    summary
    echo "test.sh: FAILED at $name after $SECONDS s" >&2
    exit 1
  fi
  cpuseconds
  cpu=$((cpu - cpustart))
  timings+=("$(printf '%5d s %6s  %s' $((SECONDS - start)) "(${cpu} s)" "$name")")
  echo "== $name: $((SECONDS - start)) s, $cpu s of processor time"
}

# Stages side by side, given as pairs of a name and a command (a function),
# each with its output kept apart; once all have ended, each one's output
# and time in the order given, and a failure if any failed.
logs=$(mktemp -d)
trap 'endahead; rm -rf "$logs"' EXIT
sidebyside() {
  local i=0 failed=0 pids=() names=()
  while [ $# -gt 0 ]; do
    names+=("$1")
    (
      start=$SECONDS status=0
      "$2" >"$logs/$i.log" 2>&1 || status=$?
      echo "$((SECONDS - start))" >"$logs/$i.time"
      exit "$status"
    ) &
    pids+=("$!")
    i=$((i + 1))
    shift 2
  done
  for i in "${!pids[@]}"; do
    local status=0
    wait "${pids[$i]}" || status=$?
    echo "== ${names[$i]} (side by side)"
    cat "$logs/$i.log"
    local outcome="" seconds
    seconds=$(cat "$logs/$i.time" 2>/dev/null || echo "?")
    [ "$status" = 0 ] || { outcome=" (FAILED)"; failed=1; }
    timings+=("$(printf '%5s s    %s, side by side%s' "$seconds" "${names[$i]}" "$outcome")")
    echo "== ${names[$i]}: $seconds s$outcome"
  done
  return "$failed"
}

# Builds the later checks need, made ahead in the background one after
# another in the order they are needed, at the lowest priority (nice 19):
# they take what the cores have spare while the checks in front wait on
# Wine, a browser or a window, and leave those checks' timing as it was.
# Each build's output and status wait in the logs until its stage asks
# for them (builtahead); the builds still going end with this script.
buildahead() {
  local preset start
  for preset in "$@"; do
    start=$SECONDS
    tools/build.sh "$preset" >"$logs/$preset.log" 2>&1
    echo "$? $((SECONDS - start))" >"$logs/$preset.status"
  done
}
startahead() {
  export -f buildahead
  export logs
  # A session of its own, so that its compilers end with it. The kernel
  # shares the cores between sessions first (autogroups) and weighs a nice
  # value only within its session: the session itself is made nice too.
  setsid nice -n 19 bash -c '
    [ ! -w /proc/self/autogroup ] || echo 19 >/proc/self/autogroup
    buildahead "$@"' buildahead "$@" &
  ahead=$!
}
builtahead() {
  local preset=$1 status seconds
  until [ -e "$logs/$preset.status" ]; do
    kill -0 "$ahead" 2>/dev/null || { echo "The builds ahead ended before $preset" >&2; return 1; }
    sleep 1
  done
  read -r status seconds <"$logs/$preset.status"
  cat "$logs/$preset.log"
  echo "(built ahead in $seconds s)"
  return "$status"
}
endahead() {
  [ -n "${ahead:-}" ] && kill -0 "$ahead" 2>/dev/null && kill -- -"$ahead" 2>/dev/null
  return 0
}

# The two libFuzzer targets, built once, then fuzzed side by side: each is
# one process on one core.
fuzzbuild() { tools/build.sh fuzz >/dev/null; }
strtoint() { QUORVEX_FUZZ_BUILT=1 robust/strtointfuzz.sh 30; }
recordingreader() { QUORVEX_FUZZ_BUILT=1 robust/recordingfuzz.sh 30; }

# The packages: what the house style and the Linux build need, first; the
# rest (Wine, MinGW, Emscripten, the browsers, the checks' tools) installs
# in the background while the Linux program builds, and the checks wait
# for it.
stage "packages for the Linux build" tools/setup.sh build
tools/setup.sh test >"$logs/packages.log" 2>&1 &
packages=$!
therestofthepackages() {
  local status=0
  wait "$packages" || status=$?
  cat "$logs/packages.log"
  return "$status"
}
stage "house style" tools/lint.sh

stage "ci build" tools/build.sh ci
stage "the rest of the packages, installed meanwhile" therestofthepackages
startahead web-ci sanitize
stage "ci tests" ctest --preset ci
stage "golden figures" tools/goldenfigures.sh build/ci

stage "Windows build and tests" tools/windowstests.sh -j2
# Four checks of the Windows program, each in a private X server and a
# Wine prefix of its own, which wait on Wine far more than they compute.
windowse2e() { bash e2e/windows/run.sh build/windows-ci/quorvex.exe build/ci/quorvex; }
windowsinstall() { bash packaging/windows/checkinstall.sh build/windows-ci; }
recordings() { tools/recordingchecks.sh build/ci build/windows-ci/quorvex.exe; }
windowscontinue() { bash e2e/continue.sh build/windows-ci/quorvex.exe none; }
stage "the Windows program under Wine, four checks side by side" sidebyside \
  "Windows end to end, beside Linux" windowse2e \
  "Windows install round trip" windowsinstall \
  "recordings replayed on Linux and Windows" recordings \
  "Windows missions kept and continued" windowscontinue
stage "browser build, made ahead" builtahead web-ci
stage "browser checks" tools/webtests.sh build/ci

stage "sanitize build, made ahead" builtahead sanitize
stage "sanitize tests" ctest --preset sanitize
stage "the fuzzers' build" fuzzbuild
stage "the two fuzzers, side by side" sidebyside \
  "the text-to-number conversion under libFuzzer" strtoint \
  "the recording reader under libFuzzer" recordingreader
stage "robustness figures" robust/figures.sh
summary
echo "test.sh: all passed in $SECONDS s"

# shellcheck shell=bash
# Wine for what runs the Windows build; sourced after xsession.sh, whose
# temporary folder ($work) holds the prefix:
#   source winesession.sh; startwine
# A Wine prefix of our own, writing nothing into the desktop's folders, and
# its server started once for the whole run (each program would otherwise
# start one) and stopped at the end, before the X server.
# shellcheck disable=SC2154 # $work comes from xsession.sh
export WINEPREFIX="$work/wine" WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
stopwine() {
    wineserver -k 2>/dev/null || true
    stopall
}
trap stopwine EXIT

# The X server, Wine's server, and the prefix made and warmed (about 11 s).
startwine() {
    startxserver
    mkdir -p "$WINEPREFIX"
    wineserver -p
    timeout 120 wine cmd /c exit >"$work/wineprefix.log" 2>&1 || fail "the Wine prefix could not be made"
}

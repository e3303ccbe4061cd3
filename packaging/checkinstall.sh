#!/usr/bin/env bash
# Installs the built program into a scratch DESTDIR and checks it as a
# desktop would see it: the tree, the menu entry and the AppStream metadata
# (validated), the installed program started from there in a virtual X
# server until its settings window shows, then Ctrl+Q; and the Debian and
# tarball packages with what they hold and depend on.
#   checkinstall.sh BUILDDIR APPID
set -euo pipefail

build=$(cd "$1" && pwd)
appid=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvex-install.XXXXXX")
programpid=""
xserverpid=""
stopall() {
    local pid
    for pid in $programpid $xserverpid; do kill "$pid" 2>/dev/null || true; done
    for pid in $programpid $xserverpid; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stopall EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
check() { echo "ok: $*"; }

# Runs a command every 0.1 s until it succeeds, for at most $1 seconds.
within() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

sizes=(16 32 48 64 128 256)
expected=(bin/quorvex "share/applications/$appid.desktop" "share/metainfo/$appid.metainfo.xml")
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$appid.png"); done

# ---- the install tree
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
diff <(printf 'usr/%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the expected tree (< expected, > installed)"
[ -x "$root/usr/bin/quorvex" ] || fail "the program is not executable"
file -b "$root/usr/bin/quorvex" | grep -q '^ELF' || fail "the program is no ELF executable"
for size in "${sizes[@]}"; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$appid.png" |
        grep -q "^PNG image data, $size x $size," || fail "the ${size} px icon is not a $size x $size PNG"
done
! readelf -d "$root/usr/bin/quorvex" | grep -Eq 'R(UN)?PATH' ||
    fail "the installed program keeps a library path of the build"
check "install tree: the program, the menu entry, the metadata, ${#sizes[@]} icons, nothing else"

# ---- the menu entry and the metadata
desktop-file-validate "$root/usr/share/applications/$appid.desktop" ||
    fail "desktop-file-validate refused the menu entry"
grep -qx "Icon=$appid" "$root/usr/share/applications/$appid.desktop" || fail "the menu entry names another icon"
grep -qx 'Categories=Game;StrategyGame;' "$root/usr/share/applications/$appid.desktop" ||
    fail "the menu entry is not in the games menu"
appstreamcli validate --no-net "$root/usr/share/metainfo/$appid.metainfo.xml" >"$work/appstream.log" ||
    fail "appstreamcli refused the metadata: $(cat "$work/appstream.log")"
check "desktop-file-validate and appstreamcli validate --no-net pass"

# ---- the installed program starts, from wherever it was installed
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xserverpid=$!
within 20 test -s "$work/display" || fail "the X server did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -p -m 700 "$work/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$root/usr/bin/quorvex" >"$work/program.log" 2>&1 &
programpid=$!
within 20 xdotool search --onlyvisible --name '^Quorvex$' >"$work/windows" ||
    fail "no window titled Quorvex appeared: $(cat "$work/program.log")"
xdotool getwindowgeometry "$(head -n 1 "$work/windows")" | grep -q 'Geometry: 557x478' ||
    fail "the first window is not the 557 x 478 settings window"
xdotool key ctrl+q
programended() { ! kill -0 "$programpid" 2>/dev/null; }
within 10 programended || fail "Ctrl+Q did not end the program"
status=0
wait "$programpid" || status=$?
programpid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
check "the installed program shows its settings window and ends on Ctrl+Q with status 0"

# ---- the packages
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G "DEB;TGZ" -B "$work/packages" >"$work/cpack.log" 2>&1) ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$work/packages/quorvex_1.0.0_amd64.deb
[ -f "$deb" ] || fail "no quorvex_1.0.0_amd64.deb: $(ls "$work/packages")"
dpkg-deb --info "$deb" >"$work/info"
for field in 'Package: quorvex' 'Version: 1.0.0' 'Architecture: amd64' 'Section: games' 'Maintainer: .+' 'Description: .+'; do
    grep -Eqx " $field" "$work/info" || fail "the package has no '$field' line"
done
depends=$(sed -n 's/^ Depends: //p' "$work/info")
for library in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
dpkg-deb --contents "$deb" | awk '{ print $NF }' >"$work/contents"
for path in "${expected[@]}"; do
    grep -qx "\./usr/$path" "$work/contents" || fail "the package lacks /usr/$path"
done
check "quorvex_1.0.0_amd64.deb: section games, depends on the Qt 6 libraries, holds every file"

tgz=$work/packages/quorvex-1.0.0-Linux.tar.gz
[ -f "$tgz" ] || fail "no quorvex-1.0.0-Linux.tar.gz"
tar -tzf "$tgz" >"$work/tarball"
for path in "${expected[@]}"; do
    grep -qx "quorvex-1.0.0-Linux/$path" "$work/tarball" || fail "the tarball lacks $path"
done
check "quorvex-1.0.0-Linux.tar.gz holds every file"

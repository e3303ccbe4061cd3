#!/usr/bin/env bash
# Installs the built program into a scratch DESTDIR and checks it as a
# desktop would see it: the tree, the menu entry and the AppStream metadata
# (validated), the installed program started from there in a virtual X
# server until its settings window shows, with the menu entry's window class
# and an icon, then Ctrl+Q; a recorded game opened as a file manager opens
# it (xdg-open), by its name or by its first line, replayed by the installed
# program from the menu entry's file type; and the Debian and tarball packages with what
# they hold and depend on, the Debian one passing lintian without an error
# or a warning.
#   checkinstall.sh BUILDDIR APPID
set -euo pipefail

build=$(cd "$1" && pwd)
appid=$2
# The X server, the program's start, bounded waits, fail and check; the
# program is the one installed below, in the session's scratch folder.
# shellcheck source=SCRIPTDIR/../e2e/xsession.sh
source "$(dirname "$0")/../e2e/xsession.sh" "" ""
root=$work/root
program=$root/usr/games/quorvex

sizes=(16 32 48 64 128 256)
expected=(games/quorvex "share/applications/$appid.desktop" "share/metainfo/$appid.metainfo.xml"
          "share/mime/packages/$appid.xml"
          share/man/man6/quorvex.6.gz share/doc/quorvex/copyright share/doc/quorvex/changelog.gz)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$appid.png"); done

# ---- the install tree
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
diff <(printf 'usr/%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the expected tree (< expected, > installed)"
[ -x "$program" ] || fail "the program is not executable"
file -b "$program" | grep -q '^ELF' || fail "the program is no ELF executable"
for size in "${sizes[@]}"; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$appid.png" |
        grep -q "^PNG image data, $size x $size," || fail "the ${size} px icon is not a $size x $size PNG"
done
! readelf -d "$program" | grep -Eq 'R(UN)?PATH' ||
    fail "the installed program keeps a library path of the build"
check "install tree: the program in games/, the menu entry, the metadata, ${#sizes[@]} icons, the manual page, copyright and changelog, nothing else"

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
startxserver
startprogram
read -r _ _ width height <<<"$(geometry "$mainwindow")"
[ "$width x $height" = "557 x 478" ] || fail "the first window is $width x $height, not the settings window"
# The desktop groups a window under the menu entry whose StartupWMClass is
# one of the window's two class names.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$appid.desktop")
class=$(xprop -id "$mainwindow" WM_CLASS)
grep -q "\"$wmclass\"" <<<"$class" || fail "the window's class ($class) is not the menu entry's ($wmclass)"
# The program gives its windows their icon once the first has been painted.
hasicon() { xprop -id "$mainwindow" _NET_WM_ICON >"$work/icon" && grep -qx '.*Icon (16 x 16):' "$work/icon"; }
within $((10 * slowness)) hasicon || fail "the window carries no 16 x 16 icon: $(head -c 200 "$work/icon")"
presskey ctrl+q
endsclean "on Ctrl+Q"
check "the installed program shows its settings window, of class $wmclass with its icon, and ends on Ctrl+Q with status 0"

# ---- a recorded game opens with a double-click
# The installed file type and menu entry, as the system's triggers index
# them after an install, in a data folder of the check's own; the desktop
# finds the program on the path.
desktopshare=$work/desktopshare
cp -r "$root/usr/share" "$desktopshare"
update-mime-database "$desktopshare/mime"
update-desktop-database "$desktopshare/applications"
export XDG_DATA_DIRS=$desktopshare XDG_DATA_HOME=$work/datahome XDG_CONFIG_HOME=$work/confighome
game=$work/sent.qvx
sed '/^---/,$d' "$here/../tests/golden/defaultsettings.txt" >"$game"
cp "$game" "$work/a game received"
for file in "$game" "$work/a game received"; do
    type=$(xdg-mime query filetype "$file")
    [ "$type" = application/x-quorvex-recording ] || fail "$(basename "$file") is of the type $type"
done
opener=$(xdg-mime query default application/x-quorvex-recording)
[ "$opener" = "$appid.desktop" ] || fail "recorded games open with '$opener'"
check "a recorded game is of the type application/x-quorvex-recording by its name and its first line, opened by $appid.desktop"

# Started as the desktop starts it: xdg-open with the file.
installed=$program
program=$game
wrapper=(env "PATH=$root/usr/games:$PATH" xdg-open)
startprogram
program=$installed
wrapper=()
boxesclosebythemselves
# A click on the view gives the window the keyboard, as no window manager
# does here.
clickat 20 20
presskey ctrl+q
endsclean "on Ctrl+Q in a game opened with xdg-open"
[ ! -e "$work/state/quorvex" ] || fail "a game watched was kept as a mission"
check "xdg-open replays a recorded game in the installed program, its stage boxes closing by themselves"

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

# Debian's own package checker: any error or warning fails (-i lists each
# tag's explanation; information and pedantic notes pass).
lintian -i --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian finds fault with the package: $(cat "$work/lintian.log")"
check "lintian reports no error and no warning on quorvex_1.0.0_amd64.deb"

tgz=$work/packages/quorvex-1.0.0-Linux.tar.gz
[ -f "$tgz" ] || fail "no quorvex-1.0.0-Linux.tar.gz"
tar -tzf "$tgz" >"$work/tarball"
for path in "${expected[@]}"; do
    grep -qx "quorvex-1.0.0-Linux/$path" "$work/tarball" || fail "the tarball lacks $path"
done
check "quorvex-1.0.0-Linux.tar.gz holds every file"

#!/usr/bin/env bash
# The Windows packages as a player meets them: the portable ZIP and what it
# holds; quorvex.exe needing no DLL beyond Windows' own and under 2 MB; and
# the installer's round trip under Wine in a private X server: a silent
# install, the files, the Start-menu shortcut and the entry among the
# installed programs, the installed program started until its settings
# window shows (557 x 478) and left with Ctrl+Q (status 0), then a silent
# uninstall after which nothing of it remains.
#   checkinstall.sh BUILDDIR     (a Windows build folder: windows, windows-ci)
set -euo pipefail

build=$(cd "$1" && pwd)
# The X server, bounded waits, the program's start, fail and check.
# shellcheck source=SCRIPTDIR/../../e2e/xsession.sh
source "$(dirname "$0")/../../e2e/xsession.sh" "" none
wrapper=(wine)
slowness=3

# ---- the packages, made afresh from the build
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
zips=("$work"/packages/quorvex-*-win64.zip)
installers=("$work"/packages/quorvex-*-win64.exe)
if [ ! -f "${zips[0]}" ] || [ ! -f "${installers[0]}" ] || [ ${#zips[@]} != 1 ] || [ ${#installers[@]} != 1 ]; then
    fail "cpack made no single ZIP and installer: $(ls "$work/packages")"
fi
zip=${zips[0]}
installer=${installers[0]}
top=$(basename "$zip" .zip)
version=${top#quorvex-}
version=${version%-win64}

# ---- the portable ZIP: the program, the README and the licence in one folder
diff <(printf '%s\n' "$top/copyright.txt" "$top/README.md" "$top/quorvex.exe" | LC_ALL=C sort) <(unzip -Z1 "$zip" | LC_ALL=C sort) ||
    fail "the ZIP holds other files than expected (< expected, > in the ZIP)"
check "ZIP $(basename "$zip"): quorvex.exe, README.md, copyright.txt in $top/"

# ---- the program: Windows' own DLLs only, small
unzip -q "$zip" "$top/quorvex.exe" -d "$work/unzipped"
exe=$work/unzipped/$top/quorvex.exe
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }' | sort)
[ -n "$imports" ] || fail "no imports read from quorvex.exe"
own='^(kernel32|user32|gdi32|comctl32|comdlg32|advapi32|shell32|shcore|ole32|oleaut32|oleacc|uxtheme|msvcrt|ucrtbase|ws2_32|version|winmm|imm32|api-ms-win-.*)\.dll$'
foreign=$(grep -Ev "$own" <<<"$imports" || true)
[ -z "$foreign" ] || fail "quorvex.exe needs DLLs that are not Windows' own: $foreign"
size=$(stat -c %s "$exe")
[ "$size" -lt $((2 * 1024 * 1024)) ] || fail "quorvex.exe is $size bytes, not under 2 MB"
check "quorvex.exe imports only $(tr '\n' ' ' <<<"$imports")and is $size bytes"

# ---- the icon: the creature at 16, 32, 48 and 256 pixels, each picture of
# the icon file built into the program as it is
icon=$build/packaging/windows/quorvex.ico
[ "$(identify -format '%wx%h ' "$icon" 2>/dev/null)" = "16x16 32x32 48x48 256x256 " ] ||
    fail "the icon $icon does not hold the sizes 16, 32, 48 and 256"
[ "$(convert "${icon}[3]" -alpha extract -format '%[fx:mean > 0.1]' info:)" = 1 ] ||
    fail "the icon's 256-pixel picture is empty"
python3 - "$icon" "$exe" <<'PYTHON' || fail "quorvex.exe does not hold the pictures of $icon"
import struct, sys
icon, exe = (open(name, "rb").read() for name in sys.argv[1:])
count = struct.unpack_from("<H", icon, 4)[0]
for entry in range(count):
    size, offset = struct.unpack_from("<II", icon, 6 + 16 * entry + 8)
    if icon[offset:offset + size] not in exe:
        sys.exit(1)
PYTHON
check "icon of 16, 32, 48 and 256 pixels, built into quorvex.exe"

# ---- the X server and a Wine prefix of our own
startwinesession

instdir="$WINEPREFIX/drive_c/Program Files/Quorvex"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvex"
uninstallkey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex'
vendorkey='HKLM\Software\The Quorvex team'
# Everything of the prefix's drive but its temporary folders, for a
# before-and-after comparison.
drivefiles() { (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print | sort); }
drivefiles >"$work/before.list"

# ---- the silent install
timeout 120 wine "$installer" /S >"$work/install.log" 2>&1 || fail "the silent install failed"
diff <(printf '%s\n' Uninstall.exe README.md copyright.txt quorvex.exe | LC_ALL=C sort) \
    <(cd "$instdir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the installed files differ (< expected, > installed in $instdir)"
cmp -s "$exe" "$instdir/quorvex.exe" || fail "the installed quorvex.exe is not the one in the ZIP"
check "installed into Program Files\\Quorvex: quorvex.exe, README.md, copyright.txt, Uninstall.exe"

[ -f "$menu/Quorvex.lnk" ] || fail "no Start-menu shortcut $menu/Quorvex.lnk"
tr -d '\0' <"$menu/Quorvex.lnk" | grep -aqi 'Program Files\\Quorvex\\quorvex\.exe' ||
    fail "the Start-menu shortcut does not lead to the installed quorvex.exe: $(tr -d '\0' <"$menu/Quorvex.lnk" | strings -n 6 | tr '\n' ' ')"
check "Start-menu shortcut Quorvex\\Quorvex.lnk to the installed quorvex.exe"

wine reg query "$uninstallkey" >"$work/entry.txt" 2>/dev/null || fail "no entry $uninstallkey"
value() { tr -d '\r' <"$work/entry.txt" | awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print }'; }
[ "$(value DisplayName)" = Quorvex ] || fail "the installed programs name it '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "the installed programs give version '$(value DisplayVersion)'"
[ "$(value Publisher)" = "The Quorvex team" ] || fail "the installed programs give publisher '$(value Publisher)'"
[ "$(value DisplayIcon)" = 'C:\Program Files\Quorvex\quorvex.exe' ] ||
    fail "the installed programs show the icon of '$(value DisplayIcon)'"
[ "$(value UninstallString)" = '"C:\Program Files\Quorvex\Uninstall.exe"' ] ||
    fail "the installed programs uninstall with '$(value UninstallString)'"
check "installed programs: Quorvex $version by The Quorvex team, icon and uninstaller"

# ---- the installed program
program=$instdir/quorvex.exe
startprogram
read -r _ _ width height <<<"$(geometry "$mainwindow")"
[ "${width}x$height" = 557x478 ] || fail "the installed program's settings window is ${width}x$height"
check "the installed program shows its settings window, 557 x 478"
# The window's icons for the taskbar (32) and the title bar (16), as the
# desktop receives them, are the pictures of the icon file.
xprop -id "$mainwindow" -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON >"$work/windowicon.txt" 2>&1 || true
python3 - "$icon" "$work/windowicon.txt" <<'PYTHON' || fail "the window does not carry the game's icon at 16 and 32 pixels"
import re, struct, sys
icon = open(sys.argv[1], "rb").read()
pictures = {}
for entry in range(struct.unpack_from("<H", icon, 4)[0]):
    offset = struct.unpack_from("<I", icon, 6 + 16 * entry + 12)[0]
    side = struct.unpack_from("<i", icon, offset + 4)[0]
    rows = [struct.unpack_from("<%dI" % side, icon, offset + 40 + 4 * side * y) for y in range(side)]
    pictures[side] = [word for row in reversed(rows) for word in row]
words = [int(w) for w in re.findall(r"\d+", open(sys.argv[2]).read().partition("=")[2])]
shown = {}
while len(words) >= 2:
    width, height = words[0], words[1]
    shown[width] = words[2:2 + width * height]
    words = words[2 + width * height:]
sys.exit(0 if all(shown.get(side) == pictures[side] for side in (16, 32)) else 1)
PYTHON
check "the window carries the game's icon at 16 and 32 pixels"
xdo windowfocus --sync "$mainwindow" 2>/dev/null || xdo windowfocus "$mainwindow"
presskey ctrl+q
endsclean "on Ctrl+Q"
check "Ctrl+Q ends the installed program with status 0"

# ---- the silent uninstall: it returns before it has finished, so the
# files are waited for
timeout 60 wine "$instdir/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
gone() { [ ! -e "$instdir" ] && [ ! -e "$menu" ]; }
within 60 gone || fail "after the uninstall there remain: $(find "$instdir" "$menu" 2>/dev/null | tr '\n' ' ')"
! wine reg query "$uninstallkey" >/dev/null 2>&1 || fail "the entry $uninstallkey remains"
! wine reg query "$vendorkey" >/dev/null 2>&1 || fail "the key $vendorkey remains"
diff "$work/before.list" <(drivefiles) || fail "the uninstall left the drive changed (< before, > after)"
check "the uninstall removed the files, the shortcut and the entries; the drive is as before"

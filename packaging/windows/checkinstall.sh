#!/usr/bin/env bash
# The Windows packages as a player meets them: the portable ZIP and what it
# holds; quorvex.exe needing no DLL beyond Windows' own and under 1,000,000
# bytes, the installer under 450,000; its icon; the installer's pages (the
# game's terms, English alone) and its version information; and the
# installer's round trip under Wine in a private X server: a silent
# install, the files, the Start-menu shortcuts (the game, and the last game
# continued), the recorded games' file type and the entry among the
# installed programs, the installed program started until its settings
# window shows (557 x 478) and left with Ctrl+Q (status 0), a recorded game
# opened through the shell and replayed in it, then a silent uninstall
# after which nothing of it remains.
#   checkinstall.sh BUILDDIR     (a Windows build folder: windows, windows-ci)
set -euo pipefail

build=$(cd "$1" && pwd)
sources=$(cd "$(dirname "$0")/../.." && pwd)
terms=$sources/packaging/copyright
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
[ "$size" -lt 1000000 ] || fail "quorvex.exe is $size bytes, not under 1,000,000"
check "quorvex.exe imports only $(tr '\n' ' ' <<<"$imports")and is $size bytes"
installersize=$(stat -c %s "$installer")
[ "$installersize" -lt 450000 ] || fail "the installer is $installersize bytes, not under 450,000"
check "the installer is $installersize bytes"

# ---- the icon: the creature at 16, 32, 48 and 256 pixels, bitmaps but the
# largest, a compressed PNG; each picture of the icon file built into the
# program as it is
icon=$build/packaging/windows/quorvex.ico
[ "$(identify -format '%wx%h ' "$icon" 2>/dev/null)" = "16x16 32x32 48x48 256x256 " ] ||
    fail "the icon $icon does not hold the sizes 16, 32, 48 and 256"
[ "$(convert "${icon}[3]" -alpha extract -format '%[fx:mean > 0.1]' info:)" = 1 ] ||
    fail "the icon's 256-pixel picture is empty"
python3 - "$icon" "$exe" <<'PYTHON' || fail "the icon's pictures are not as the program needs them"
import struct, sys
icon, exe = (open(name, "rb").read() for name in sys.argv[1:])
count = struct.unpack_from("<H", icon, 4)[0]
pictures = [icon[offset:offset + size] for size, offset in
            (struct.unpack_from("<II", icon, 6 + 16 * entry + 8) for entry in range(count))]
kinds = ["png" if picture.startswith(b"\x89PNG\r\n\x1a\n") else "bitmap" for picture in pictures]
if kinds != ["bitmap", "bitmap", "bitmap", "png"]:
    sys.exit("the pictures are " + ", ".join(kinds) + ", not bitmaps but the largest, a PNG")
if len(pictures[3]) * 8 > 256 * 256 * 4:
    sys.exit("the 256-pixel PNG takes %d bytes: it is hardly compressed" % len(pictures[3]))
if not all(picture in exe for picture in pictures):
    sys.exit("quorvex.exe does not hold each picture of the icon as it is")
PYTHON
# Every picture is the same creature: cut to its pixels, its runs of equal
# rows and columns folded, each is the creature one pixel a sprite pixel.
for entry in 0 1 2 3; do convert "${icon}[$entry]" -depth 8 "rgba:$work/icon$entry.rgba"; done
python3 - "$work"/icon{0,1,2,3}.rgba <<'PYTHON' || fail "the icon's pictures are not all the same creature"
import sys
def creature(name):
    data = open(name, "rb").read()
    side = int((len(data) // 4) ** 0.5)
    rows = [[data[4 * (y * side + x):4 * (y * side + x) + 4] for x in range(side)] for y in range(side)]
    for _ in range(2):  # rows, then columns
        rows = [row for row in rows if any(pixel[3] for pixel in row)]
        rows = [row for n, row in enumerate(rows) if n == 0 or row != rows[n - 1]]
        rows = [list(column) for column in zip(*rows)]
    return rows
creatures = [creature(name) for name in sys.argv[1:]]
sys.exit(0 if all(c == creatures[0] for c in creatures) and creatures[0] else 1)
PYTHON
check "icon of 16, 32 and 48 pixels (bitmaps) and 256 (a PNG), one creature at each, built into quorvex.exe"

# ---- the installer: the game's terms on its licence page, English alone.
# What its pages say is in NSIS's header, behind the installer's program:
# at a 512-byte boundary its first words (flags, NSIS's mark, the header's
# length), then the header, compressed alone (LZMA, its settings first)
# behind its packed length. The header begins with its flags and the place
# (8 bytes in a 64-bit installer) and count (4) of each of its blocks; the
# fifth holds a table of texts for each language, each under the language's
# number; the texts are in UTF-16, the licence page's among them.
python3 - "$installer" "$terms" <<'PYTHON' || fail "the installer does not show the game's own pages"
import lzma, struct, sys
installer, terms = open(sys.argv[1], "rb").read(), open(sys.argv[2]).read()
mark = b"\xef\xbe\xad\xdeNullsoftInst"
at = installer.find(mark)
while at >= 0 and (at - 4) % 512:
    at = installer.find(mark, at + 1)
if at < 0:
    sys.exit("no NSIS header in the installer")
length, packed = struct.unpack_from("<I4xI", installer, at + 16)
data = installer[at + 28:at + 28 + (packed & 0x7FFFFFFF)]
if packed & 0x80000000:
    settings, dictionary = struct.unpack_from("<BI", data)
    lzma1 = {"id": lzma.FILTER_LZMA1, "dict_size": dictionary,
             "lc": settings % 9, "lp": settings // 9 % 5, "pb": settings // 45}
    data = lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=[lzma1]).decompress(data[5:], length)
place, count = struct.unpack_from("<qi", data, 4 + 12 * 4)
if count != 1:
    sys.exit("the installer carries %d languages, not English alone" % count)
if struct.unpack_from("<H", data, place)[0] != 1033:
    sys.exit("the installer's one language is %d, not English (1033)" % struct.unpack_from("<H", data, place))
if "No license provided".encode("utf-16-le") in data:
    sys.exit("the licence page holds the placeholder of an installer without terms")
missing = [line for line in terms.splitlines() if line and line.encode("utf-16-le") not in data]
if missing:
    sys.exit("the licence page lacks these lines of the game's terms: %s" % missing)
PYTHON
check "installer: the game's terms on its licence page, English alone"

# ---- the version information of the program and of the installer: the
# same product, version, publisher and copyright, each its own description
versioninfo() {
    x86_64-w64-mingw32-windres -i "$1" -O rc 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *VALUE "\(CompanyName\|FileDescription\|LegalCopyright\|ProductName\|ProductVersion\)", "\(.*\)"$/\1=\2/p' |
        LC_ALL=C sort
}
expected() {
    printf '%s\n' "CompanyName=The Quorvex team" "FileDescription=$1" \
        "LegalCopyright=$(grep -m1 '^Copyright ' "$terms" | sed 's/ <.*//')" \
        "ProductName=Quorvex" "ProductVersion=$version"
}
[ "$(versioninfo "$exe")" = "$(expected "Quorvex, a turn-based tactical game")" ] ||
    fail "quorvex.exe's version information reads: $(versioninfo "$exe")"
[ "$(versioninfo "$installer")" = "$(expected "Quorvex Setup")" ] ||
    fail "the installer's version information reads: $(versioninfo "$installer")"
check "version information of quorvex.exe and the installer: Quorvex $version by The Quorvex team"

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

# A shortcut's target and arguments are among its texts, in UTF-16.
shortcuttexts() { tr -d '\0' <"$menu/$1" | strings -n 6; }
for shortcut in Quorvex.lnk "Continue the last game.lnk"; do
    [ -f "$menu/$shortcut" ] || fail "no Start-menu shortcut $menu/$shortcut"
    shortcuttexts "$shortcut" | grep -qi 'C:\\Program Files\\Quorvex\\quorvex\.exe$' ||
        fail "the Start-menu shortcut $shortcut does not lead to the installed quorvex.exe: $(shortcuttexts "$shortcut" | tr '\n' ' ')"
done
! shortcuttexts Quorvex.lnk | grep -q -- --continue || fail "the shortcut Quorvex.lnk continues the last game"
shortcuttexts "Continue the last game.lnk" | grep -q -- '--continue$' ||
    fail "the shortcut \"Continue the last game\" does not start quorvex.exe --continue: $(shortcuttexts "Continue the last game.lnk" | tr '\n' ' ')"
check "Start-menu shortcuts Quorvex\\Quorvex.lnk to the installed quorvex.exe, and \"Continue the last game\" to quorvex.exe --continue"

# The recorded games' file type: .qvx names it; it shows the program's icon
# and opens in the program.
classvalue() { wine reg query "HKCR\\$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) \+REG_SZ \+//p'; }
[ "$(classvalue .qvx)" = Quorvex.Recording ] || fail "a .qvx file is of the type '$(classvalue .qvx)', not Quorvex.Recording"
[ "$(classvalue Quorvex.Recording\\DefaultIcon)" = 'C:\Program Files\Quorvex\quorvex.exe,0' ] ||
    fail "a .qvx file shows the icon '$(classvalue Quorvex.Recording\\DefaultIcon)'"
[ "$(classvalue Quorvex.Recording\\shell\\open\\command)" = '"C:\Program Files\Quorvex\quorvex.exe" "%1"' ] ||
    fail "a .qvx file opens with '$(classvalue Quorvex.Recording\\shell\\open\\command)'"
check "file type .qvx: Quorvex.Recording, the program's icon, opened by the installed quorvex.exe"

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
    if icon.startswith(b"\x89PNG", offset):
        continue  # the 256-pixel picture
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

# ---- a recorded game opened through the shell, as from the file manager:
# the program starts with it and replays it, the settings window turning
# into the mission's without a key pressed. The file lies outside the
# prefix's drive, which stays as it was.
sed '/^---/,$d' "$sources/tests/golden/playerstrikes.txt" >"$work/game.qvx"
program=start programargs=(/wait /unix "$work/game.qvx")
startprogram
missionshown() { [ "$(geometry "$mainwindow" | cut -d' ' -f3-)" != "557 478" ]; }
within $((10 * slowness)) missionshown || fail "the program opened with game.qvx shows no mission: it does not replay it"
check "game.qvx opened through the shell: quorvex.exe replays it, its window $(geometry "$mainwindow" | cut -d' ' -f3- --output-delimiter=' x ')"
# Ctrl+Q ends a replay, a stage box open or not; one that finds the box
# closing by itself is pressed again.
quitreplay() {
    presskey ctrl+q 2>/dev/null || true
    within 1 programended
}
handfocus=1
within $((10 * slowness)) quitreplay || fail "the replay did not end on Ctrl+Q"
endsclean "on Ctrl+Q in the replay"
check "Ctrl+Q ends the replay with status 0"

# ---- the silent uninstall: it returns before it has finished, so the
# files are waited for
timeout 60 wine "$instdir/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
gone() { [ ! -e "$instdir" ] && [ ! -e "$menu" ]; }
within 60 gone || fail "after the uninstall there remain: $(find "$instdir" "$menu" 2>/dev/null | tr '\n' ' ')"
! wine reg query "$uninstallkey" >/dev/null 2>&1 || fail "the entry $uninstallkey remains"
! wine reg query "$vendorkey" >/dev/null 2>&1 || fail "the key $vendorkey remains"
for key in 'HKCR\.qvx' 'HKCR\Quorvex.Recording'; do
    ! wine reg query "$key" >/dev/null 2>&1 || fail "the file type's key $key remains"
done
diff "$work/before.list" <(drivefiles) || fail "the uninstall left the drive changed (< before, > after)"
check "the uninstall removed the files, the shortcuts, the entries and the file type; the drive is as before"

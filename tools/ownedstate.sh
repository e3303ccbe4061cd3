#!/usr/bin/env bash
# Checks that a desktop backend keeps its state in one object, its desktop
# connection: none of its object files (those under platform/win32/ or
# platform/qt/ among the arguments) defines data of its own, a global or a
# static, changing or not counted alike. The tables the compiler writes for
# classes (their vtables and type descriptions) are the program's, not
# state. Prints each such symbol, and exits 1 if there is one.
#   tools/ownedstate.sh OBJECT…
# Windows' objects are read with MinGW's nm, the others with the machine's.
set -euo pipefail
found=0 checked=0 backends=""
for object in "$@"; do
  case "$object" in
    */platform/win32/*) nm=${NM:-x86_64-w64-mingw32-nm} backend=win32 ;;
    */platform/qt/*) nm=${NM:-nm} backend=qt ;;
    *) continue ;;
  esac
  checked=$((checked + 1))
  case " $backends " in *" $backend "*) ;; *) backends="$backends $backend" ;; esac
  symbols=$("$nm" -C "$object") || { echo "$nm could not read $object" >&2; exit 1; }
  # Data, read-only data and common symbols; a section's own name starts
  # with a dot.
  while read -r line; do
    echo "$(basename "$object"): $line"
    found=1
  done < <(awk '$2 ~ /^[bBdDcCgGsS]$/ && $3 !~ /^\./ {
      name = $0; sub(/^[^ ]* [^ ]* /, "", name)
      if (name !~ /^(vtable|typeinfo|typeinfo name) for /) print $2, name
    }' <<<"$symbols")
done
if [ "$checked" -eq 0 ]; then
  echo "no object file of platform/win32/ or platform/qt/ among the arguments" >&2
  exit 1
fi
if [ "$found" -ne 0 ]; then
  echo "the backend defines data outside its desktop object (above)" >&2
  exit 1
fi
echo "ok: $checked object files of platform/${backends# }/ define no data of their own"

#!/usr/bin/env bash
# Checks that the Win32 backend keeps its state in one object, its desktop
# connection: none of its object files (those under platform/win32/ among
# the arguments) defines data of its own, a global or a static, changing
# or not counted alike. Prints each such symbol, and exits 1 if there is one.
#   tools/ownedstate.sh OBJECT…
set -euo pipefail
nm=${NM:-x86_64-w64-mingw32-nm}
found=0 checked=0
for object in "$@"; do
  case "$object" in */platform/win32/*) ;; *) continue ;; esac
  checked=$((checked + 1))
  symbols=$("$nm" -C "$object") || { echo "$nm could not read $object" >&2; exit 1; }
  # Data, read-only data and common symbols; a section's own name starts
  # with a dot.
  while read -r _ kind name; do
    echo "$(basename "$object"): $kind $name"
    found=1
  done < <(awk '$2 ~ /^[bBdDcCgGsS]$/ && $3 !~ /^\./' <<<"$symbols")
done
if [ "$checked" -eq 0 ]; then
  echo "no object file of platform/win32/ among the arguments" >&2
  exit 1
fi
if [ "$found" -ne 0 ]; then
  echo "the Win32 backend defines data outside its desktop object (above)" >&2
  exit 1
fi
echo "ok: $checked object files of platform/win32/ define no data of their own"

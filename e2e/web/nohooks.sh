#!/usr/bin/env bash
# The player's page carries nothing for the checks: no name a check's
# driver reads or sets (a paint's watcher, where a picture came from, the
# page's state open to a driver) is in the page the player loads
# (quorvex.html and quorvex.js). The checks' driver brings its own
# (testsupport/web/webdriver.cpp).
#   nohooks.sh WEBBUILDDIR
set -euo pipefail
build=$1
names=(painted paintwatches .source stride driver 'Module.page' "Module['page']" 'Module["page"]')
patterns=()
for name in "${names[@]}"; do patterns+=(-e "$name"); done
found=0
for file in "$build/quorvex.html" "$build/quorvex.js"; do
  [ -s "$file" ] || {
    echo "nohooks: $file is missing" >&2
    exit 1
  }
  if hits=$(grep -oF "${patterns[@]}" "$file" | sort | uniq -c); then
    echo "nohooks: the player's page $file carries a check's names:" >&2
    echo "$hits" >&2
    found=1
  fi
done
[ "$found" = 0 ] && echo "nohooks: the player's page carries no check's names"

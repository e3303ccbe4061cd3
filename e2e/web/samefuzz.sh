#!/usr/bin/env bash
# Plays the same fuzzed missions in the browser build (in headless Chromium,
# or in the engine named) and with the Linux program, and sees both find no
# fault and sum the missions up alike: the same keystrokes, deaths, steps
# and boxes, line for line but the time each took.
#   samefuzz.sh WEBBUILD LINUXMISSIONFUZZ [chromium|firefox|webkit]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=$1
linux=$2
engine=${3:-chromium}
# Each mission draws its view from 1 … 99 (these six: up to 91).
args=(--missions 6 --keys 300 --view 99 --first 1 --clock no)

summary() { grep '^robustness: ' | sed 's/, [0-9.]* s$//'; }

webout=$(QUORVEX_ENGINE=$engine "$here/../../testsupport/web/run.py" \
    "$web/robust/missionfuzz.html" "${args[@]}") || {
    echo "$webout"
    echo "samefuzz: the browser build's missions failed" >&2
    exit 1
}
linuxout=$(QT_QPA_PLATFORM=offscreen "$linux" "${args[@]}") || {
    echo "$linuxout"
    echo "samefuzz: the Linux program's missions failed" >&2
    exit 1
}
websum=$(summary <<<"$webout")
linuxsum=$(summary <<<"$linuxout")
echo "$engine: $websum"
echo "linux:   $linuxsum"
if [ -z "$websum" ] || [ "$websum" != "$linuxsum" ]; then
    echo "samefuzz: the summaries differ" >&2
    exit 1
fi
echo "samefuzz: the same ${args[1]} missions, the same summary"

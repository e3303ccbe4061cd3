#!/usr/bin/env bash
# Fuzzes the recording reader with libFuzzer for a bounded time, from the
# corpus of hostile recordings (robust/libfuzz.sh).
#   robust/recordingfuzz.sh [SECONDS]      (default 30)
set -euo pipefail
exec "$(dirname "$0")/libfuzz.sh" recordingfuzz robust/recordingcorpus "${1:-30}" 4096

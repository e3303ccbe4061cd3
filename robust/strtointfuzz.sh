#!/usr/bin/env bash
# Fuzzes the text-to-whole-number conversion with libFuzzer for a bounded
# time, from the corpus of hostile settings (robust/libfuzz.sh).
#   robust/strtointfuzz.sh [SECONDS]      (default 30)
set -euo pipefail
exec "$(dirname "$0")/libfuzz.sh" strtointfuzz robust/strtointcorpus "${1:-30}" 12000

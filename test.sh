#!/usr/bin/env bash
# Builds Kavrol and runs the whole test suite, in parallel and offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"

#!/usr/bin/env bash
# Builds Kavrol, makes the data file when there is none, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh"
export KAVROL_HOME="${KAVROL_HOME:-$root/data}"
mkdir -p "$KAVROL_HOME"
exec "$root/build/bin/kavrol" --create-data-file "$@"

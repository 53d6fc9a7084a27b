#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what .clang-format makes of it; `clang-format -i FILE` mends it.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1
files=$(git ls-files '*.cpp' '*.h')
[ -n "$files" ] || exit 0
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! echo "$files" | xargs clang-format --dry-run -Werror 2>"$report"; then
    grep -E '^[^ ].*: (error|warning)' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    exit 1
fi

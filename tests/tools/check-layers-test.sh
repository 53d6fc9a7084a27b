#!/usr/bin/env bash
# tools/check-layers.sh over a planted source tree: it refuses every include that runs to a higher layer,
# naming the file and line, and passes the ones that look down or across the business areas.
set -uo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# file | include line | verdict
cases='
platform/Down.cpp           | #include "platform/Other.h"       | ok
core/Down.cpp               | #include "platform/MsgBox.h"      | ok
core/System.cpp             | #include <QString>                | ok
core/sub/Beside.cpp         | #include "Beside.h"               | ok
engine/Down.cpp             | #include "core/Err.h"             | ok
masters/Down.cpp            | #include "engine/Charges.h"       | ok
masters/Peer.cpp            | #include "admin/frmUser.h"        | ok
admin/Peer.h                | #include "masters/MasterForm.h"   | ok
app/Down.cpp                | #include "masters/frmCustomer.h"  | ok
platform/Up.cpp             | #include "core/Err.h"             | refused
core/UpToEngine.cpp         | #include "engine/Charges.h"       | refused
core/UpToArea.h             | #include <admin/frmUser.h>        | refused
core/sub/UpRelative.cpp     | #  include "../../app/StartUp.h"  | refused
engine/UpToArea.cpp         | #include "masters/MasterForm.h"   | refused
masters/UpToApp.cpp         | #include "app/StartUp.h"          | refused
'

mkdir -p "$tree/src"/{platform,core/sub,engine,admin,masters,app}
touch "$tree/src/core/sub/Beside.h"
while IFS='|' read -r file include verdict; do
    file=$(echo "$file" | xargs)
    [ -n "$file" ] || continue
    echo "$include" | sed 's/^ *//; s/ *$//' >"$tree/src/$file"
done <<<"$cases"

output=$("$check" "$tree/src")
status=$?
failed=0
while IFS='|' read -r file include verdict; do
    file=$(echo "$file" | xargs)
    verdict=$(echo "$verdict" | xargs)
    [ -n "$file" ] || continue
    if grep -q "^src/$file:1: " <<<"$output"; then found=refused; else found=ok; fi
    if [ "$found" != "$verdict" ]; then
        echo "FAIL: $file:$(sed 's/^ *//; s/ *$//' <<<"$include"): expected $verdict, got $found"
        failed=1
    fi
done <<<"$cases"
if [ "$status" -eq 0 ]; then
    echo "FAIL: the check passed a tree with upward includes"
    failed=1
fi

# Without the upward includes the same tree passes.
while IFS='|' read -r file include verdict; do
    [ "$(echo "$verdict" | xargs)" = refused ] && rm "$tree/src/$(echo "$file" | xargs)"
done <<<"$cases"
if ! clean=$("$check" "$tree/src"); then
    echo "FAIL: the check refused a tree that only looks down:"
    echo "$clean"
    failed=1
fi

[ "$failed" -eq 0 ] && echo "$output"
exit $failed

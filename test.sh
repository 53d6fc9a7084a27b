#!/usr/bin/env bash
# Builds Kavrol and runs the whole test suite, in parallel and offscreen: first on the embedded SQLite
# data file, then on a private PostgreSQL server. KAVROL_TEST_BACKENDS=sqlite runs the first only.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" || exit 1
"$root/tools/check-format.sh" || exit 1
"$root/tools/check-layers.sh" || exit 1
export QT_QPA_PLATFORM=offscreen
cd "$root/build" || exit 1
backends=${KAVROL_TEST_BACKENDS:-sqlite postgres}
rc=0
for backend in $backends; do
    echo "== Tests on $backend"
    case $backend in
        sqlite) ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@" || rc=1 ;;
        postgres) "$root/tools/with-postgres.sh" ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@" || rc=1 ;;
        *) echo "unknown back end $backend"; rc=1 ;;
    esac
done
exit $rc

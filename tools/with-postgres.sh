#!/usr/bin/env bash
# Runs a command with a private PostgreSQL server of its own: a new cluster in a temporary folder,
# reachable only on a local socket, with a company database made from the schema as the template of
# the tests' databases. The server is stopped and removed when the command ends.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pgbin" ]; then
    echo "PostgreSQL is not installed" >&2
    exit 1
fi
tmp=$(mktemp -d /tmp/kavrol-pg.XXXXXX)
chmod 755 "$tmp"
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
    # The server refuses to run as root.
    chown postgres "$tmp"
    as_pg=(runuser -u postgres --)
fi
cleanup() {
    "${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$tmp"
}
trap cleanup EXIT
"${as_pg[@]}" "$pgbin/initdb" -D "$tmp/data" -A trust -U kavrol -E UTF8 --no-sync >/dev/null
"${as_pg[@]}" "$pgbin/pg_ctl" -D "$tmp/data" -l "$tmp/server.log" -w \
    -o "-k $tmp -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300" \
    start >/dev/null
export KAVROL_TEST_PG_HOST="$tmp" KAVROL_TEST_PG_USER=kavrol KAVROL_TEST_PG_TEMPLATE=kavrol_template
KAVROL_DB_USER=kavrol "$root/build/bin/kavrol" --create-database "DRIVER=QPSQL;HOST=$tmp;DATABASE=kavrol_template"
"$@"

#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing, then configures and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(g++ cmake ninja-build ccache pkg-config
          qt6-base-dev libqt6opengl6-dev libgl-dev libqt6sql6-sqlite libsqlite3-dev libqt6sql6-psql
          qt6-serialport-dev qt6-charts-dev
          libxlsxwriter-dev libzip-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev unzip clang-format
          postgresql postgresql-client)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    # The tests start a private database server of their own; the package's default cluster is not wanted.
    # (A drop-in file, which the package's own createcluster.conf reads, so no configuration file clashes.)
    $as_root mkdir -p /etc/postgresql-common/createcluster.d
    echo "create_main_cluster = false" | $as_root tee /etc/postgresql-common/createcluster.d/kavrol.conf >/dev/null
    $as_root apt-get update -qq
    $as_root env DEBIAN_FRONTEND=noninteractive UCF_FORCE_CONFFOLD=1 apt-get install -y -qq --no-install-recommends \
        -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
fi

build="$root/build"
# Configuring every time is quick and picks up new source files and their generated code.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KAVROL_BUILD_TYPE:-Debug}" >/dev/null
# Have the Qt code generator look at every header again: after a merge a header may have gained Q_OBJECT
# without its time stamp telling.
rm -f "$build"/*_autogen/timestamp "$build"/tests/*_autogen/timestamp
cmake --build "$build" --parallel "$(nproc)"

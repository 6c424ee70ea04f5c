#!/usr/bin/env bash
# Installs what is missing, builds with the tests and runs the whole suite with CTest,
# the server-mode tests against a private Firebird server on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
scripts/build.sh -DOCHRONIX_TESTS=ON -DOCHRONIX_BENCH=ON
scripts/create-database.sh

server_dir=$PWD/build/fbserver
port=${OCHRONIX_TEST_PORT:-30517}
trap "\"$PWD/scripts/fbserver.sh\" stop \"$server_dir\"" EXIT
eval "$(scripts/fbserver.sh start "$server_dir" "$port")"
cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"

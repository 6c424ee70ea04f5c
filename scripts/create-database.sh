#!/usr/bin/env bash
# Creates build/bin/Ochronix.fdb when it does not exist yet and prints the admin password.
# OCHRONIX_DEMO=0 creates an empty database instead of one with demonstration data.
set -euo pipefail
cd "$(dirname "$0")/.."
db=build/bin/Ochronix.fdb
[[ -f "$db" ]] && exit 0
args=()
if [[ "${OCHRONIX_DEMO:-1}" != 0 ]] && build/bin/ochronix-initdb --help | grep -q -- '--demo'; then
  args+=(--demo)
fi
build/bin/ochronix-initdb "$PWD/$db" "${args[@]}"
echo "Baza danych: $PWD/$db"

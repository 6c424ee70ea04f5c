#!/usr/bin/env bash
# Installs what is missing, builds, creates the database when there is none, starts Ochronix.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh -DOCHRONIX_TESTS=OFF
scripts/create-database.sh
exec build/bin/Ochronix "$@"

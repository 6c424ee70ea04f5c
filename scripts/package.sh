#!/usr/bin/env bash
# Builds the Debian package build/ochronix_<version>_amd64.deb from the install rules.
# Install it with: sudo apt install ./build/ochronix_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
(cd build && cpack -G DEB >/dev/null)
ls build/ochronix_*_amd64.deb

#!/usr/bin/env bash
# Configures and builds into build/ (Release). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DOCHRONIX_WERROR="${OCHRONIX_WERROR:-OFF}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"

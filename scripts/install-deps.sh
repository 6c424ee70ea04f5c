#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when something is missing.
# Usage: scripts/install-deps.sh [--tests]   (--tests adds the Firebird server and test tools)
set -euo pipefail

packages=(cmake ninja-build ccache g++ pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase
          firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
          libsodium-dev mdbtools-dev libfreexl-dev fonts-dejavu-core zlib1g-dev
          qt6-translations-l10n)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(firebird3.0-server poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Instalowanie brakujących pakietów: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
# The server package would start the system-wide service; the tests run a private instance.
policy_created=0
if [[ ! -e /usr/sbin/policy-rc.d ]]; then
  printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee /usr/sbin/policy-rc.d >/dev/null
  "${sudo_cmd[@]}" chmod +x /usr/sbin/policy-rc.d
  policy_created=1
fi
trap '[[ $policy_created -eq 1 ]] && "${sudo_cmd[@]}" rm -f /usr/sbin/policy-rc.d' EXIT
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

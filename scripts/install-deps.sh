#!/usr/bin/env bash
# Installs the Debian packages Quintaroll needs to build, run and test. Run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-translations-l10n  # Qt's own dialogs and messages in Italian (qtbase_it.qm)
  libsqlite3-dev sqlite3
  libgtest-dev googletest
  fonts-open-sans
  xvfb xauth poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

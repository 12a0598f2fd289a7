#!/usr/bin/env bash
# Installs what is missing, builds Quintaroll in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --parallel

program=build/release/bin/quintaroll
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display is available: starting Quintaroll on a virtual display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1280x900x24" "$program"
fi
exec "$program"

#!/usr/bin/env bash
# Installs what is missing, builds the standalone app and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset release
cmake --build --preset release

app=build/release/Sorvane_artefacts/Release/Standalone/Sorvane
if [ ! -x "$app" ]; then
    echo "The standalone app is not part of this build yet; built the engine, its tests and benchmarks."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $app, but there is no display to show its window on (DISPLAY is not set)."
    exit 1
fi
exec "$app" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the standalone app and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake --preset release
# Only the app: the tests, benchmarks and host checks are for scripts/test.sh.
cmake --build --preset release --target Sorvane_Standalone

app=build/release/Source/Sorvane_artefacts/Release/Standalone/Sorvane
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $app, but there is no display to show its window on (DISPLAY is not set; xvfb-run scripts/start.sh runs it on a virtual one)."
    exit 1
fi
exec "$app" "$@"

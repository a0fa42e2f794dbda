#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite:
# the release build with all tests, the format check, and the engine tests
# again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

scripts/check-format.sh

cmake --preset release
cmake --build --preset release
ctest --preset release

cmake --preset asan -DSORVANE_TEST_SUITES=engine
cmake --build --preset asan --target engine_tests
ctest --preset asan

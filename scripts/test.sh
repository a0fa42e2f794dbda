#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite:
# the release build with all tests, the format check, the Debian package
# installed, used and removed, the engine, processor,
# GUI, renderer and output-device tests again under the address and undefined-behaviour
# sanitizers (the processor's include the state fuzzing), and the engine,
# processor and GUI tests under the thread sanitizer (the GUI's include the
# spectrum analyser fed from another thread). The sanitizer builds make only
# the test executables they run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

scripts/check-format.sh

cmake --preset release
cmake --build --preset release
ctest --preset release

# The Debian package: built, checked, installed on this machine, used and
# purged again.
package_start=$SECONDS
tests/package/package_test.sh build/release
echo "package test: $((SECONDS - package_start)) s"

cmake --preset asan -DSORVANE_TEST_SUITES="engine;processor;gui;render;filterchain"
cmake --build --preset asan --target engine_tests processor_tests gui_tests render_tests sorvane-render output_device_tests
ctest --preset asan

cmake --preset tsan -DSORVANE_TEST_SUITES="engine;processor;gui"
cmake --build --preset tsan --target engine_tests processor_tests gui_tests
ctest --preset tsan

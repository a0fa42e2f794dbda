#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: installs only what is missing, and touches apt only then.
set -euo pipefail

packages=(
    # build
    juce-modules-source cmake ninja-build g++ pkgconf ccache libjack-jackd2-dev libflac-dev
    # tests, benchmarks and tooling
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    # the typeface the look and feel and the GUI tests draw text with
    fonts-dejavu-core
    # end-to-end host tests: X server, window manager and xwininfo (to see the
    # editor's window), JACK and its players, the LV2 validators and tools, jalv
    xvfb xauth matchbox-window-manager x11-utils jackd2 jack-tools lilv-utils lv2-dev sordi jalv
    # PipeWire's filter-chain as an LV2 host
    pipewire pipewire-bin libpipewire-0.3-modules libspa-0.2-modules
    # the Debian package and its test: dpkg-shlibdeps, lintian, the menu
    # entry's validator, man
    dpkg-dev lintian desktop-file-utils man-db file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, checks it with
# lintian, installs it on this machine and uses it as a listener would: the
# commands and the manual page from the path, the menu entry, the LV2 plug-ins
# from the system folder in jalv.gtk3, the VST3 found by a host built on the
# framework in its default folders. Then it purges the package and checks that
# nothing of it is left. Needs root or sudo; refuses to touch a machine where
# the package is installed already.
#   tests/package/package_test.sh BUILD_DIR   (e.g. build/release)
set -euo pipefail
build=$(realpath "${1:?usage: package_test.sh BUILD_DIR}")
repo=$(realpath "$(dirname "$0")/../..")
deb="$build/sorvane_0.9.1_amd64.deb"
export HOST_CHECK="$build/tests/hosts/sorvane-host-check_artefacts/Release/sorvane-host-check"
export RENDER=/usr/bin/sorvane-render
lv2_uri=https://kestrin.audio/plugins/sorvane
output_device_uri=https://kestrin.audio/plugins/sorvane-output-device

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

if dpkg-query -W -f='${Status}' sorvane 2>/dev/null | grep -q installed; then
    echo "the sorvane package is installed on this machine already; remove it first (the test installs and purges it)" >&2
    exit 1
fi

step() { echo "== $*"; }

step "package"
rm -f "$deb"
(cd "$build" && cpack >/dev/null)
dpkg-deb --info "$deb" | sed -n '/Depends\|Recommends\|Installed-Size/p'
dpkg-deb --contents "$deb" | awk '$6 !~ /\/$/ { print $6 }'

step "lintian"
lintian --fail-on error "$deb"

# From here on the package is on the machine: purge it however the test ends.
purge() { "${sudo_cmd[@]}" apt-get purge -y -q sorvane >/dev/null 2>&1 || true; }
trap purge EXIT
step "install"
# A slim image's dpkg leaves manual pages and documents out; the test wants
# the package's own, as a desktop system installs them.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    -o Dpkg::Options::=--path-include='/usr/share/man/man1/sorvane*' \
    -o Dpkg::Options::=--path-include='/usr/share/doc/sorvane/*' "$deb" >/dev/null
mapfile -t files < <(dpkg -L sorvane | while read -r f; do [ -f "$f" ] && echo "$f"; done)

# The host checks run as a user would, with the user's own folders empty and
# the LV2 search path unset, from a private scratch folder.
(
    unset LV2_PATH VST3_PATH
    source "$repo/tests/hosts/host_test_lib.sh"

    step "commands and manual pages on the path"
    [ "$(command -v sorvane)" = /usr/bin/sorvane ] && [ "$(command -v sorvane-render)" = /usr/bin/sorvane-render ]
    sorvane-render --help | grep "^Usage: sorvane-render IN OUT" >/dev/null
    for page in sorvane sorvane-render; do
        MANPAGER=cat MANWIDTH=80 man "$page" 2>/dev/null | grep "^NAME" >/dev/null || { echo "man $page shows nothing" >&2; exit 1; }
    done

    step "menu entry and icon"
    desktop-file-validate /usr/share/applications/sorvane.desktop
    grep -qx "Exec=sorvane" /usr/share/applications/sorvane.desktop
    grep -qx "Icon=sorvane" /usr/share/applications/sorvane.desktop
    for size in 16 32 48 256; do
        file "/usr/share/icons/hicolor/${size}x${size}/apps/sorvane.png" | grep "PNG image data, $size x $size" >/dev/null
    done

    step "lv2ls finds the plug-ins in /usr/lib/lv2"
    lv2ls >"$scratch/lv2ls.txt"
    for uri_and_bundle in "$lv2_uri Sorvane.lv2" "$output_device_uri sorvane-output.lv2"; do
        read -r uri bundle <<<"$uri_and_bundle"
        grep -Fx "$uri" "$scratch/lv2ls.txt"
        lv2info "$uri" | grep "Bundle: *file:///usr/lib/lv2/$bundle/" >/dev/null
    done

    step "jalv.gtk3 loads the plug-in by URI"
    start_xvfb
    start_jack
    background jalv.gtk3 -n sorvane-jalv "$lv2_uri" >"$scratch/jalv.log" 2>&1
    wait_for_port "sorvane-jalv:audio_out_2" 60
    background jalv.gtk3 -n sorvane-output-jalv "$output_device_uri" >"$scratch/jalv-output.log" 2>&1
    wait_for_port "sorvane-output-jalv:out_right" 60
    [ -f /usr/share/sorvane/pipewire/sorvane-output-device.conf ]

    step "a framework host finds the VST3 in the system folder and runs it"
    found=$("$HOST_CHECK" find VST3 Sorvane)
    echo "$found"
    [ "$found" = /usr/lib/vst3/Sorvane.vst3 ]
    make_input "$scratch/in.wav"
    sorvane-render "$scratch/in.wav" "$scratch/reference.wav" --block 512 --bits 32f --quiet --set cutoff=1500
    "$HOST_CHECK" host VST3 "$found" "$scratch" "$scratch/in.wav" "$scratch/vst3.wav" "$scratch/vst3-restored.wav" 512 cutoff cutoff=1500 >/dev/null
    "$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/vst3.wav" 0 1e-6
)

step "purge leaves nothing behind"
trap - EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q sorvane >/dev/null
if dpkg-query -W -f='${Status}' sorvane 2>/dev/null | grep -q "installed\|config-files"; then
    echo "dpkg still knows the package after the purge" >&2
    exit 1
fi
left=()
for f in "${files[@]}" /usr/lib/lv2/Sorvane.lv2 /usr/lib/vst3/Sorvane.vst3 /usr/share/doc/sorvane /usr/share/sorvane; do
    [ -e "$f" ] && left+=("$f")
done
if [ ${#left[@]} -gt 0 ]; then
    echo "left behind: ${left[*]}" >&2
    exit 1
fi
echo "removed all ${#files[@]} files"

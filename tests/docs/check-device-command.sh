#!/usr/bin/env bash
# The manual gives the same command to turn the Sorvane output device on as
# the configuration file it copies. Usage: check-device-command.sh SOURCE-DIR
set -euo pipefail
source=${1:?usage: check-device-command.sh SOURCE-DIR}
conf=$source/packaging/pipewire/sorvane-output-device.conf
page=$source/docs/desktop.html

# Until the output device's configuration is in the tree there is nothing to compare.
[[ -f $conf ]] || exit 77

command=$(grep -m1 -E '^#[[:space:]]+mkdir .*pipewire' "$conf" | sed -E 's/^#[[:space:]]+//')
[[ -n $command ]] || { echo "$conf: no command to turn the device on" >&2; exit 1; }

if ! grep -qF -- "$command" "$page"; then
    echo "docs/desktop.html does not give the command $conf gives:" >&2
    echo "  $command" >&2
    exit 1
fi
echo "the manual and the configuration give the same command"

#!/usr/bin/env bash
# The LV2 bundle's metadata passes Debian's validators and lists one plug-in.
source "$(dirname "$0")/host_test_lib.sh"

mapfile -t ttl_files < <(find "$LV2_BUNDLE" -maxdepth 1 -name '*.ttl' | sort)
[ ${#ttl_files[@]} -ge 2 ] || { echo "expected manifest.ttl and the plug-in's .ttl in $LV2_BUNDLE" >&2; exit 1; }

lv2_validate "${ttl_files[@]}"
uris=$(LV2_PATH="$(dirname "$LV2_BUNDLE")" lv2ls)
[ "$(printf '%s\n' "$uris" | wc -l)" -eq 1 ] || { echo "expected one plug-in in the bundle, found: $uris" >&2; exit 1; }
info=$(LV2_PATH="$(dirname "$LV2_BUNDLE")" lv2info "$uris")
grep -q 'Name: *Sorvane$' <<<"$info" || { echo "lv2info does not name the plug-in Sorvane" >&2; exit 1; }
echo "lv2_validate passed for $uris"

#!/usr/bin/env bash
# Each LV2 bundle's metadata passes Debian's validators and lists one plug-in
# with its name: the app's plug-in and the output device. The output device
# has no atom port (PipeWire's filter-chain never connects one) and reports
# its latency on a port.
source "$(dirname "$0")/host_test_lib.sh"

check_bundle() {
    local bundle=$1 name=$2 ttl_files uris info
    mapfile -t ttl_files < <(find "$bundle" -maxdepth 1 -name '*.ttl' | sort)
    [ ${#ttl_files[@]} -ge 2 ] || { echo "expected manifest.ttl and the plug-in's .ttl in $bundle" >&2; exit 1; }

    lv2_validate "${ttl_files[@]}"
    uris=$(LV2_PATH="$(dirname "$bundle")" lv2ls)
    [ "$(printf '%s\n' "$uris" | wc -l)" -eq 1 ] || { echo "expected one plug-in in $bundle, found: $uris" >&2; exit 1; }
    info=$(LV2_PATH="$(dirname "$bundle")" lv2info "$uris")
    grep -q "Name: *$name\$" <<<"$info" || { echo "lv2info does not name the plug-in $name" >&2; exit 1; }
    echo "lv2_validate passed for $uris"
    last_info=$info
}

check_bundle "$LV2_BUNDLE" Sorvane

# A host may leave a port marked connectionOptional unconnected; the audio
# ports must all be connected.
if awk '/lv2:AudioPort/ { audio = 1 } /^\t\] ,|^\t\] \.|^\t\] ;/ { audio = 0 } audio && /connectionOptional/ { found = 1 } END { exit !found }' "$LV2_BUNDLE/dsp.ttl"; then
    echo "dsp.ttl marks audio ports lv2:connectionOptional" >&2
    exit 1
fi

# The mending step refuses metadata it no longer recognises: run again on its
# own output, none of its patterns match.
cp "$LV2_BUNDLE"/*.ttl "$scratch/"
if cmake -Dbundle="$scratch" -P "$MEND_LV2_METADATA" >"$scratch/mend.log" 2>&1; then
    echo "the LV2 metadata mending step accepted metadata it had already mended" >&2
    exit 1
fi
grep -q "no longer contains\|nothing in" "$scratch/mend.log" || { cat "$scratch/mend.log" >&2; exit 1; }
echo "audio ports required; the mending step fails on patterns that do not match"

check_bundle "$OUTPUT_DEVICE_BUNDLE" "Sorvane Output Device"
if grep -q "AtomPort" <<<"$last_info"; then
    echo "the output device has an atom port" >&2
    exit 1
fi
grep -q "Has latency: *yes" <<<"$last_info" || { echo "the output device reports no latency" >&2; exit 1; }

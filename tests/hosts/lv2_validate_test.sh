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

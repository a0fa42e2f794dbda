#!/usr/bin/env bash
# A host on the framework's own plug-in hosting loads the VST3 and the LV2
# headless, finds every parameter by ID, sets some, processes audio, and
# restores the state into a second instance. Both outputs must equal what
# sorvane-render makes of the same input and settings.
source "$(dirname "$0")/host_test_lib.sh"

readonly block=512
readonly tolerance=1e-6
# The same settings as each format takes them: VST3 converts the parameters'
# own texts, LV2 parameters carry plain numbers.
vst3_settings=(cutoff=1500 feedback_param_db=11 highshelf=1800 boost_db=4 approach=assist enable_fc=manual width=2 wetdry=80)
lv2_settings=(cutoff=1500 feedback_param_db=11 highshelf=1800 boost_db=4 approach=1 enable_fc=1 width=2 wetdry=80)
render_options=()
for setting in "${vst3_settings[@]}"; do render_options+=(--set "$setting"); done

make_input "$scratch/in.wav"
"$RENDER" "$scratch/in.wav" "$scratch/reference.wav" --block "$block" --bits 32f --quiet "${render_options[@]}"

# Guard against a comparison that would pass with the settings ignored.
"$RENDER" "$scratch/in.wav" "$scratch/defaults.wav" --block "$block" --quiet
if "$HOST_CHECK" compare "$scratch/defaults.wav" "$scratch/reference.wav" 0 1e-3 >/dev/null; then
    echo "the settings do not change the output; the comparison would prove nothing" >&2
    exit 1
fi

ids=$("$RENDER" --list-params | awk '{ print $1 }' | paste -sd, -)
[ "$(printf '%s\n' "$ids" | tr ',' '\n' | grep -c .)" -eq 38 ] || { echo "expected 38 parameters, the renderer lists: $ids" >&2; exit 1; }

vst3_bundle=$(dirname "$(dirname "$(dirname "$VST3_BINARY")")")
lv2_uri=$(LV2_PATH="$(dirname "$LV2_BUNDLE")" lv2ls)

check_host() {
    local format=$1 plugin=$2
    shift 2
    echo "== $format"
    "$HOST_CHECK" host "$format" "$plugin" "$(dirname "$LV2_BUNDLE")" "$scratch/in.wav" \
        "$scratch/$format.wav" "$scratch/$format-restored.wav" "$block" "$ids" "$@"
    "$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/$format.wav" 0 "$tolerance"
    "$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/$format-restored.wav" 0 "$tolerance"
}

# As a validator or a simple host does: no bus enabled by the host.
"$HOST_CHECK" first-blocks VST3 "$vst3_bundle" "$(dirname "$LV2_BUNDLE")"
"$HOST_CHECK" first-blocks LV2 "$lv2_uri" "$(dirname "$LV2_BUNDLE")"

check_host VST3 "$vst3_bundle" "${vst3_settings[@]}"
check_host LV2 "$lv2_uri" "${lv2_settings[@]}"

# Each format's window, as a host shows it on a display.
start_xvfb
"$HOST_CHECK" editor VST3 "$vst3_bundle" "$(dirname "$LV2_BUNDLE")"
"$HOST_CHECK" editor LV2 "$lv2_uri" "$(dirname "$LV2_BUNDLE")"

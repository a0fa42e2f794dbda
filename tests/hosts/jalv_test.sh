#!/usr/bin/env bash
# jalv.gtk3 runs the LV2 bundle on a JACK server with the dummy back end, with
# parameters set on its command line; what it records must equal what
# sorvane-render makes of the same input and settings, once aligned.
source "$(dirname "$0")/host_test_lib.sh"

readonly tolerance=1e-6
readonly client=sorvane-jalv
# jalv applies -c values only with its GUI, hence Xvfb. It names a parameter
# by a symbol lilv derives from its URI "<plug-in URI>:<ID>": "sorvane_<ID>".
# Regulation works per host block, so its output depends on where the music
# falls in JACK's periods; with it off, the processor is time-invariant and
# the recording can match exactly. The framework host test covers regulation.
settings=(cutoff=1500 feedback_param_db=11 highshelf=1800 boost_db=4 approach=1 enable_fc=1 width=2 wetdry=80 Regulate=0)
jalv_options=()
render_options=()
for setting in "${settings[@]}"; do
    jalv_options+=(-c "sorvane_$setting")
    render_options+=(--set "$setting")
done

make_input "$scratch/in.wav"
"$RENDER" "$scratch/in.wav" "$scratch/reference.wav" --block "$period" --bits 32f --quiet "${render_options[@]}"

start_xvfb
start_jack
uri=$(LV2_PATH="$(dirname "$LV2_BUNDLE")" lv2ls)
LV2_PATH="$(dirname "$LV2_BUNDLE")" background jalv.gtk3 -n "$client" "${jalv_options[@]}" "$uri" >"$scratch/jalv.log" 2>&1
wait_for_port "$client:audio_out_2" 30
expect_editor_window '"Sorvane"'

play_and_record "$scratch/in.wav" "$scratch/jalv.wav" "$client:audio_in_%d" "$client:audio_out_%d" 8
"$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/jalv.wav" "$period" "$tolerance"

#!/usr/bin/env bash
# The standalone app runs under Xvfb against a JACK dummy server, starting
# from a state made by sorvane-render; audio played into its input and
# recorded from its output must equal the renderer's output from that state.
source "$(dirname "$0")/host_test_lib.sh"

readonly tolerance=1e-6
readonly client=Sorvane

# Regulation off, as in the jalv test: with it, the output depends on where
# the music falls in JACK's periods.
"$RENDER" --set cutoff=1500 --set feedback_param_db=11 --set approach=assist --set enable_fc=manual \
    --set width=2 --set wetdry=80 --set Regulate=auto --save-state "$scratch/settings.state" --quiet
make_input "$scratch/in.wav"
"$RENDER" "$scratch/in.wav" "$scratch/reference.wav" --state "$scratch/settings.state" --block "$period" --bits 32f --quiet
"$HOST_CHECK" standalone-settings "$HOME/.config/Sorvane.settings" "$scratch/settings.state" "$rate" "$period"

start_xvfb
start_jack
background "$STANDALONE" >"$scratch/app.log" 2>&1
wait_for_connection "$client:out_2" 30
expect_editor_window '"Sorvane"'

play_and_record "$scratch/in.wav" "$scratch/app.wav" "$client:in_%d" "$client:out_%d" 8
"$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/app.wav" "$period" "$tolerance"

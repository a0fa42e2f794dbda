#!/usr/bin/env bash
# The app's CPU share with its window open at 1400 x 900 on each view, while
# a music-like signal plays through it at 48 kHz: the whole process (audio,
# analysis, painting) under Xvfb against a JACK dummy server.
#   scripts/measure-editor-cpu.sh [BUILD_DIR] [SECONDS]
# Prints one line per view: the percentage of one core the app used.
# VIEWS="settingsButton ..." measures other views; SETTINGS="party_mode=1 ..."
# sets more parameters for every view.
set -euo pipefail
build=${1:-build/release}
seconds=${2:-10}
export HOST_CHECK="$build/tests/hosts/sorvane-host-check_artefacts/Release/sorvane-host-check"
export RENDER="$build/tools/render/sorvane-render"
app="$build/Source/Sorvane_artefacts/Release/Standalone/Sorvane"
source "$(dirname "$0")/../tests/hosts/host_test_lib.sh"

# A screen larger than the window, so that all of it is drawn.
start_xvfb() {
    local display_file="$scratch/display"
    background Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$display_file" 2>"$scratch/xvfb.log"
    wait_for 20 test -s "$display_file"
    export DISPLAY=":$(head -n 1 "$display_file")"
    background matchbox-window-manager -use_titlebar no 2>"$scratch/wm.log"
}

"$HOST_CHECK" signal "$scratch/music.wav" "$rate" $((seconds + 6)) 0.5

start_xvfb
start_jack

ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

for view in ${VIEWS:-lissajousButton polarSampleButton polarLevelButton spectrumButton}; do
    settings=()
    for other in lissajousButton polarSampleButton polarLevelButton spectrumButton settingsButton infoButton; do
        settings+=(--set "$other=$([ "$other" = "$view" ] && echo 1 || echo 0)")
    done
    for extra in ${SETTINGS:-}; do
        settings+=(--set "$extra")
    done
    "$RENDER" "${settings[@]}" --set windowWidth=1400 --set windowHeight=900 --set fft_size=2048 \
        --save-state "$scratch/$view.state" --quiet
    rm -f "$HOME/.config/Sorvane.settings"
    "$HOST_CHECK" standalone-settings "$HOME/.config/Sorvane.settings" "$scratch/$view.state" "$rate" "$period"

    "$app" >"$scratch/app-$view.log" 2>&1 &
    pid=$!
    wait_for_connection "Sorvane:out_2" 30
    sleep 2 # past the window's start-up repaints

    JACK_PLAY_CONNECT_TO="Sorvane:in_%d" jack-play -c 3 -u -n player "$scratch/music.wav" >/dev/null 2>&1 &
    player=$!
    sleep 2
    before=$(ticks_of "$pid")
    sleep "$seconds"
    after=$(ticks_of "$pid")
    kill -INT "$pid"; wait "$pid" || true
    kill "$player" 2>/dev/null || true; wait "$player" 2>/dev/null || true

    echo "$view: $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.1f %% of one core", 100 * t / hz / s }')"
done

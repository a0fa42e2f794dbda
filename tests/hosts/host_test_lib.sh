# Sourced by the host tests. Gives each test a private scratch folder and
# HOME, starts private Xvfb and JACK servers on request, and stops whatever it
# started and removes the scratch folder however the test ends.
set -euo pipefail

for tool in HOST_CHECK RENDER; do
    [ -x "${!tool:-}" ] || { echo "$tool is not set to an executable" >&2; exit 1; }
done

readonly rate=48000
# A long period leaves room for a machine busy with builds: an xrun drops audio.
readonly period=2048
scratch=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-host-test.XXXXXX")
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME/.config" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
started_pids=()

cleanup() {
    local status=$? pid log
    # Newest first: clients before their servers.
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ]; then
        for log in "$scratch"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
        done
        # To look at the files of a failed run, name a folder to copy them to.
        [ -n "${SORVANE_HOST_TEST_KEEP:-}" ] && cp -r "$scratch" "$SORVANE_HOST_TEST_KEEP"
    fi
    rm -rf "$scratch"
    return "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Runs a command in the background and remembers it for the clean-up.
background() {
    "$@" &
    started_pids+=($!)
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "timed out waiting for: $*" >&2
    return 1
}

# Xvfb on a display number it picks itself, plus a window manager, without
# which a framework window on a bare X server gets its process killed.
start_xvfb() {
    local display_file="$scratch/display"
    background Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" 2>"$scratch/xvfb.log"
    wait_for 20 test -s "$display_file"
    export DISPLAY=":$(head -n 1 "$display_file")"
    background matchbox-window-manager -use_titlebar no 2>"$scratch/wm.log"
}

# A JACK server with the dummy back end under a private name. Synchronous
# mode with a long client timeout makes a late client delay the cycle rather
# than lose it; real-time scheduling keeps clients on time where allowed.
start_jack() {
    export JACK_DEFAULT_SERVER="sorvane-test-$$"
    export JACK_NO_AUDIO_RESERVATION=1
    # Line-buffered, so the xrun check below sees each report as it happens.
    background stdbuf -oL -eL jackd --realtime -P 70 --sync --timeout 4000 -n "$JACK_DEFAULT_SERVER" -d dummy -r "$rate" -p "$period" -C 2 -P 2 >"$scratch/jackd.log" 2>&1
    wait_for 20 jack_lsp
}

# Waits until a JACK client has registered the named port.
wait_for_port() {
    wait_for "$2" bash -c 'jack_lsp | grep -Fqx -- "$1"' _ "$1"
}

# Waits until the named port is connected to something: a client that connects
# its own ports (the app, to the system ports) has been activated by then, and
# connections to it succeed.
wait_for_connection() {
    wait_for "$2" bash -c 'jack_lsp -c -- "$1" | grep -q "^ "' _ "$1"
}

# Plays a file into two input ports and records two output ports. jack-play
# drops its first blocks and starts later than the recorder, so the input
# carries leading silence and the comparison aligns by cross-correlation.
# -c 3 (zero-order hold) keeps samples exact at ratio 1.
play_and_record_once() {
    local input=$1 output=$2 inputs=$3 outputs=$4 seconds=$5
    jack-record -b 65536 -p "$outputs" -n 2 -t "$seconds" "$output" >"$scratch/record.log" 2>&1 &
    local recorder=$!
    started_pids+=("$recorder")
    sleep 0.5
    JACK_PLAY_CONNECT_TO="$inputs" timeout 60 jack-play -c 3 -u -n player "$input" >"$scratch/play.log" 2>&1
    wait "$recorder"
}

# A client that misses its cycle drops audio, which no comparison survives;
# it says nothing about the plug-in, so such a run is repeated (a busy
# machine, not a fault). A late driver wake-up alone loses nothing.
play_and_record() {
    local attempt xruns_before
    for attempt in 1 2 3; do
        xruns_before=$(grep -c "was not finished" "$scratch/jackd.log" || true)
        play_and_record_once "$@"
        [ "$(grep -c "was not finished" "$scratch/jackd.log" || true)" -eq "$xruns_before" ] && return 0
        echo "attempt $attempt: JACK reported xruns while recording; again" >&2
    done
    echo "every attempt had xruns: the machine is too busy to record without gaps" >&2
    return 1
}

# Whether the display shows the editor: a window named $1 (a full-screen
# window manager may enlarge it) or, with no name given, a plug-in's own
# window inside its host's, at least 760 x 650.
editor_window_shown() {
    # The tree changes while xwininfo walks it, which it may report as an error.
    local tree
    tree=$(xwininfo -root -tree 2>/dev/null || true)
    printf '%s\n' "$tree" | grep -F -- "$1" | grep -Eo ' [0-9]+x[0-9]+\+' | tr 'x+' '  ' |
        awk '$1 >= 760 && $2 >= 650 { found = 1 } END { exit !found }'
}

expect_editor_window() {
    wait_for 20 editor_window_shown "${1:-}" || { xwininfo -root -tree >&2; return 1; }
}

# The test material: 2 s of noise and tones between 0.5 s of silence each side.
make_input() {
    "$HOST_CHECK" signal "$1" "$rate" 2 0.5
}

#!/usr/bin/env bash
# The output device as a listener runs it: a private PipeWire instance (its
# own runtime and config folders, nothing of the machine's session touched)
# loads the shipped filter-chain configuration, with a null sink as the only
# driver and the graph's block size fixed. pw-play plays into "Sorvane",
# pw-record records what reaches the sink; once aligned the recording must
# equal sorvane-render of the same file at the same block size: with the
# shipped settings, with settings changed in the file, with a factory preset
# chosen in it, and for a stream that starts again after another one stopped
# mid-signal.
source "$(dirname "$0")/host_test_lib.sh"

[ -d "${OUTPUT_DEVICE_BUNDLE:-}" ] || { echo "OUTPUT_DEVICE_BUNDLE is not set to the bundle" >&2; exit 1; }
[ -f "${OUTPUT_DEVICE_CONF:-}" ] || { echo "OUTPUT_DEVICE_CONF is not set to the configuration" >&2; exit 1; }

readonly quantum=1024
readonly tolerance=1e-6
export PIPEWIRE_RUNTIME_DIR="$XDG_RUNTIME_DIR" PIPEWIRE_CONFIG_DIR="$scratch/pipewire"
export LV2_PATH="$(dirname "$OUTPUT_DEVICE_BUNDLE")"

# The daemon's own configuration: the modules the streams and the
# filter-chain need, and one null sink that drives the graph at a fixed
# quantum. The device itself comes from the shipped file, as a drop-in.
write_daemon_config() {
    mkdir -p "$PIPEWIRE_CONFIG_DIR/pipewire.conf.d"
    # The clients (pw-link, pw-play, pw-record) read theirs from here too.
    cp /usr/share/pipewire/client.conf /usr/share/pipewire/client-rt.conf "$PIPEWIRE_CONFIG_DIR/"
    cat >"$PIPEWIRE_CONFIG_DIR/pipewire.conf" <<CONF
context.properties = {
    core.daemon = true
    core.name = pipewire-0
    support.dbus = false
    default.clock.rate = $rate
    default.clock.allowed-rates = [ $rate ]
    default.clock.quantum = $quantum
    default.clock.min-quantum = $quantum
    default.clock.max-quantum = $quantum
}
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.*       = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-client-node }
    # Gives each client the permissions to see and link the nodes.
    { name = libpipewire-module-access }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-link-factory }
    { name = libpipewire-module-metadata }
]
context.objects = [
    { factory = adapter
        args = {
            factory.name   = support.null-audio-sink
            node.name      = test-sink
            media.class    = Audio/Sink
            audio.rate     = $rate
            audio.position = [ FL FR ]
            monitor.channel-volumes = false
            priority.driver = 1000
            adapter.auto-port-config = { mode = dsp monitor = true position = preserve }
        }
    }
]
CONF
}

# Without a session manager nobody gives the streams their ports or links
# them: the test does both, as a session manager would.
dsp_ports() {
    local node=$1 direction=$2
    pw-cli set-param "$node" PortConfig "{ \"direction\": \"$direction\", \"mode\": \"dsp\", \"monitor\": false,
        \"format\": { \"mediaType\": \"audio\", \"mediaSubtype\": \"raw\", \"format\": \"F32P\", \"rate\": $rate,
                      \"channels\": 2, \"position\": [ \"FL\", \"FR\" ] } }" >/dev/null
    wait_for 10 bash -c 'pw-link -io | grep -q "^$1:[a-z]*_FR$"' _ "$node"
}

link_pair() {
    pw-link "$1:$2_FL" "$3:$4_FL"
    pw-link "$1:$2_FR" "$3:$4_FR"
}

daemon_pid=
start_pipewire() {
    local device_conf=$1
    cp "$device_conf" "$PIPEWIRE_CONFIG_DIR/pipewire.conf.d/sorvane-output-device.conf"
    PIPEWIRE_DEBUG=2 background pipewire >"$scratch/pipewire.log" 2>&1
    daemon_pid=${started_pids[-1]}
    wait_for 20 bash -c 'pw-cli ls Node | grep -q "node.name = \"sorvane.output\""'
    dsp_ports sorvane Input
    dsp_ports sorvane.output Output
}

stop_pipewire() {
    kill "$daemon_pid"
    wait "$daemon_pid" 2>/dev/null || true
}

# Plays $1 into the device and records what reaches the sink into $2. The
# device's output is linked to the sink for the player's run only, so that
# between two streams the device falls idle, as a session manager lets it.
play_through_device() {
    local input=$1 output=$2
    pw-record -P node.name=recorder --format f32 --channels 2 --rate "$rate" "$output" 2>"$scratch/record.log" &
    local recorder=$!
    started_pids+=("$recorder")
    wait_for 10 bash -c 'pw-cli ls Node | grep -q "node.name = \"recorder\""'
    dsp_ports recorder Input
    link_pair test-sink monitor recorder input

    pw-play -P node.name=player "$input" 2>"$scratch/play.log" &
    local player=$!
    started_pids+=("$player")
    wait_for 10 bash -c 'pw-cli ls Node | grep -q "node.name = \"player\""'
    dsp_ports player Output
    link_pair player output sorvane playback
    link_pair sorvane.output output test-sink playback
    timeout 60 tail --pid "$player" -f /dev/null
    wait "$player"
    # The device's latency reaches the sink a little after the player's end.
    sleep 0.3
    pw-link -d sorvane.output:output_FL test-sink:playback_FL
    pw-link -d sorvane.output:output_FR test-sink:playback_FR
    kill -INT "$recorder"
    wait "$recorder" || true
}

# Runs "$@" up to three times: a cycle PipeWire misses on a busy machine
# leaves a gap in the recording, which is the machine's fault, not the
# device's; a real difference fails all three.
up_to_three_times() {
    local attempt
    for attempt in 1 2 3; do
        "$@" && return 0
        echo "attempt $attempt: the recording differs; again" >&2
    done
    return 1
}

play_and_compare() {
    local name=$1 conf=$2 input=$3
    start_pipewire "$conf"
    play_through_device "$input" "$scratch/$name.wav"
    stop_pipewire
    "$HOST_CHECK" compare "$scratch/$name-reference.wav" "$scratch/$name.wav" "$quantum" "$tolerance"
}

check_device() {
    local name=$1 conf=$2 input=$3
    shift 3
    echo "== $name"
    "$RENDER" "$input" "$scratch/$name-reference.wav" --block "$quantum" --bits 32f --quiet "$@"
    up_to_three_times play_and_compare "$name" "$conf" "$input"
}

write_daemon_config
# The device runs on silence for as long as PipeWire schedules it before the
# music, and the level regulation drifts to rest on silence (by a factor 0.9
# per block): 3 s of it, 140 blocks, bring the device and the render to the
# same resting state within far less than the tolerance.
"$HOST_CHECK" signal "$scratch/in.wav" "$rate" 2 3

check_device shipped "$OUTPUT_DEVICE_CONF" "$scratch/in.wav"

# Settings changed in the file, as the manual tells a listener to do.
changed=(cutoff=1500 feedback_param_db=11 boost_db=4 width=2 wetdry=80 Regulate=0)
sed_script=()
render_options=()
for setting in "${changed[@]}"; do
    sed_script+=(-e "s/^\\( *\"${setting%%=*}\" *= *\\)[^ ]*/\\1${setting#*=}/")
    render_options+=(--set "$setting")
done
sed "${sed_script[@]}" "$OUTPUT_DEVICE_CONF" >"$scratch/changed.conf"
for setting in "${changed[@]}"; do
    grep -q "^ *\"${setting%%=*}\" *= *${setting#*=}\$" "$scratch/changed.conf" || { echo "the configuration has no line for ${setting%%=*}" >&2; exit 1; }
done
check_device changed "$scratch/changed.conf" "$scratch/in.wav" "${render_options[@]}"
if "$HOST_CHECK" compare "$scratch/shipped-reference.wav" "$scratch/changed-reference.wav" 0 1e-3 >/dev/null; then
    echo "the changed settings do not change the output; the comparison would prove nothing" >&2
    exit 1
fi

# A factory preset chosen in the file sounds as the app's preset does.
sed 's/^\( *"preset" *= *\)0$/\12/' "$OUTPUT_DEVICE_CONF" >"$scratch/preset.conf"
grep -q '^ *"preset" *= *2$' "$scratch/preset.conf" || { echo "the configuration has no preset line" >&2; exit 1; }
check_device preset "$scratch/preset.conf" "$scratch/in.wav" --preset NATURAL

# A stream cut off mid-signal, then a new one: the second must sound as if
# it were the first. (That activate() itself starts the engine from silence
# is checked directly in the output device's tests.)
echo "== restarted"
"$HOST_CHECK" signal "$scratch/cut.wav" "$rate" 1.3 0
restart_and_compare() {
    start_pipewire "$OUTPUT_DEVICE_CONF"
    play_through_device "$scratch/cut.wav" "$scratch/first.wav"
    play_through_device "$scratch/in.wav" "$scratch/restarted.wav"
    stop_pipewire
    "$HOST_CHECK" compare "$scratch/shipped-reference.wav" "$scratch/restarted.wav" "$quantum" "$tolerance"
}
up_to_three_times restart_and_compare

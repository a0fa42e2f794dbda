#!/usr/bin/env bash
# PipeWire's filter-chain hosts the LV2 as on a Debian 12 desktop: through
# lilv, connecting its audio and control ports and leaving its atom ports
# unconnected. A private PipeWire instance, with a null sink as its only
# driver and no session manager, plays the test material through the
# plug-in into the sink; its monitor is recorded. PipeWire must survive, and
# the recording must match what sorvane-render makes of the same input.
source "$(dirname "$0")/host_test_lib.sh"

# The level regulation works per block, and PipeWire's blocks do not fall
# exactly where the renderer's do (the same input in blocks of 2048 and 512
# frames differs by 0.09); the tolerance allows for that and stays far below
# what the cross-feed changes (0.66 against the dry input).
readonly quantum=2048 tolerance=0.05
export PIPEWIRE_RUNTIME_DIR="$XDG_RUNTIME_DIR" PIPEWIRE_CONFIG_DIR="$scratch/pipewire" LV2_PATH
LV2_PATH="$(dirname "$LV2_BUNDLE")"
mkdir -p "$PIPEWIRE_CONFIG_DIR"
cp /usr/share/pipewire/client.conf "$PIPEWIRE_CONFIG_DIR/"
lv2_uri=$(lv2ls)

cat >"$PIPEWIRE_CONFIG_DIR/pipewire.conf" <<EOF
context.properties = {
    core.daemon = true
    core.name = pipewire-0
    default.clock.rate = $rate
    default.clock.quantum = $quantum
    default.clock.min-quantum = $quantum
    default.clock.max-quantum = $quantum
}
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-spa-node-factory }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-access args = { } }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-link-factory }
    { name = libpipewire-module-filter-chain
        args = {
            node.description = "Sorvane"
            filter.graph = { nodes = [ { type = lv2 name = sorvane plugin = "$lv2_uri" } ] }
            audio.channels = 2
            audio.position = [ FL FR ]
            capture.props = { node.name = "sorvane_in" media.class = Audio/Sink }
            playback.props = { node.name = "sorvane_out" node.passive = true }
        }
    }
]
context.objects = [
    { factory = adapter
        args = {
            factory.name = support.null-audio-sink
            node.name = null_sink
            media.class = Audio/Sink
            audio.position = [ FL FR ]
            node.driver = true
            priority.driver = 20000
            adapter.auto-port-config = { mode = dsp monitor = true position = preserve }
        }
    }
]
EOF


node_id() { pw-cli ls Node 2>/dev/null | awk -v name="\"$1\"" '/^\tid /{ id = $2; sub(",", "", id) } $1 == "node.name" && $3 == name { print id }'; }

# With no session manager, each stream's ports are set up here: planar
# float, one port per channel.
dsp_ports() {
    local id
    wait_for 10 bash -c "[ -n \"\$(pw-cli ls Node 2>/dev/null | grep -F '\"$1\"')\" ]"
    id=$(node_id "$1")
    pw-cli set-param "$id" PortConfig "{ direction: $2, mode: dsp, format: { mediaType: audio, mediaSubtype: raw, format: F32P, rate: $rate, channels: 2, position: [ FL, FR ] } }" >/dev/null
}

# Links every output of one node to the matching input of another in one
# call, so that both channels start in the same cycle. pw-link reports the
# ports it finds no partner for, so the links are counted instead.
link_nodes() {
    wait_for 10 bash -c "pw-link -o 2>/dev/null | grep -q '^$1:'"
    pw-link "$1" "$2" >/dev/null 2>&1 || true
    [ "$(pw-link -l 2>/dev/null | grep -c "|<- $1:")" -eq 2 ] || { echo "could not link $1 to $2" >&2; exit 1; }
}

make_input "$scratch/in.wav"
"$RENDER" "$scratch/in.wav" "$scratch/reference.wav" --block "$quantum" --bits 32f --quiet
# Guard against a comparison that would pass on the dry input.
if "$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/in.wav" 0 "$tolerance" >/dev/null; then
    echo "the processed and the dry input are within the tolerance; the comparison would prove nothing" >&2
    exit 1
fi

# A fresh PipeWire each time, so the plug-in starts from silence as the
# renderer does; everything downstream linked first, so the recording holds
# the player's first frame.
play_through_pipewire() {
    background pipewire >"$scratch/pipewire.log" 2>&1
    local pipewire_pid=${started_pids[-1]}
    wait_for 20 pw-cli info 0
    dsp_ports sorvane_in Input
    dsp_ports sorvane_out Output

    background pw-record -P '{ node.name = recorder }' --format f32 "$scratch/out.wav"
    local recorder=${started_pids[-1]}
    dsp_ports recorder Input
    pw-play -P '{ node.name = player }' "$scratch/in.wav" >"$scratch/play.log" 2>&1 &
    local player=$!
    dsp_ports player Output

    link_nodes sorvane_out null_sink
    link_nodes null_sink recorder
    link_nodes player sorvane_in

    wait "$player"
    sleep 0.5
    kill -INT "$recorder"
    wait "$recorder" || true
    kill -0 "$pipewire_pid" || { echo "PipeWire did not survive the plug-in" >&2; exit 1; }
    kill "$pipewire_pid"
    wait "$pipewire_pid" || true
}

# A cycle PipeWire misses on a machine busy with builds leaves a block of
# silence, which no comparison survives; such a run is repeated.
for attempt in 1 2 3; do
    play_through_pipewire
    "$HOST_CHECK" compare "$scratch/reference.wav" "$scratch/out.wav" "$quantum" "$tolerance" && exit 0
    echo "attempt $attempt: the recording differs (a cycle missed on a busy machine leaves silence); again" >&2
done
exit 1

#!/usr/bin/env bash
# Draws the manual's and the README's pictures (docs/images/) with
# sorvane-snapshot, from the demo piece three seconds in: the whole window
# once, then the parts the pages describe, cut from the compact window; each
# view at the largest size for the README; and the app's input-mute
# notice, from the app itself on a virtual display. Needs ImageMagick, xvfb
# and matchbox-window-manager, and a build of the tools and the app:
#   cmake --build --preset release --target sorvane-snapshot demo-signal Sorvane_Standalone
#   scripts/manual-pictures.sh [BUILD-DIR]        (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
snapshot=$build/tools/snapshot/sorvane-snapshot
demo=$build/tools/demo-signal/demo-signal
app=$build/Source/Sorvane_artefacts/Release/Standalone/Sorvane
images=docs/images

for tool in "$snapshot" "$demo" "$app"; do
    [[ -x $tool ]] || { echo "manual-pictures: build $(basename "$tool") first" >&2; exit 1; }
done
for tool in convert import xvfb-run matchbox-window-manager; do
    command -v $tool > /dev/null || { echo "manual-pictures: needs $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$demo" "$work/demo.wav"

window() { # view picture [more snapshot options]
    local view=$1 picture=$2
    shift 2
    "$snapshot" "$work/demo.wav" "$picture" --view "$view" --size 760x650 --at 3.1 --force "$@"
}

# A part of the compact window: name, view, then WIDTHxHEIGHT+X+Y.
part() {
    window "$2" "$work/$2.png"
    convert "$work/$2.png" -crop "$3" +repage -strip "$images/$1.png"
}

window vectorscope "$work/window.png"
convert "$work/window.png" -strip "$images/window.png"

part top-left vectorscope 118x150+16+20
part top-right vectorscope 118x150+628+20
part meters vectorscope 96x252+20+172
part knobs vectorscope 690x180+36+462

for view in vectorscope polar-sample polar-level spectrum settings info; do
    part "view-$view" "$view" 510x352+125+115
done

# The same window with Sorvane bypassed: the stereo picture it starts from.
window vectorscope "$work/bypassed.png" --set bypass=1
convert "$work/bypassed.png" -crop 510x352+125+115 +repage -strip "$images/view-vectorscope-bypassed.png"

# The README's pictures: every view at the largest window size, and the
# compact window, as JPEG to keep the repository small.
for view in vectorscope polar-sample polar-level spectrum settings info; do
    "$snapshot" "$work/demo.wav" "$work/large-$view.png" --view "$view" --size 1400x900 --at 3.1 --force
    convert "$work/large-$view.png" -strip -quality 88 "$images/readme-$view.jpg"
done
convert "$work/window.png" -strip -quality 88 "$images/readme-compact.jpg"

# The top of the app's window on its first start, with the notice: a screen
# just the window's compact size, which the window manager fills. The app
# writes its settings into a throw-away home.
mkdir "$work/home"
HOME=$work/home xvfb-run -a -s "-screen 0 760x706x24" bash -c '
    matchbox-window-manager -use_titlebar no & manager=$!
    "$1" > /dev/null 2>&1 & app=$!
    sleep 6
    import -window root -crop 760x58+0+0 +repage -strip "$2"
    kill -INT $app; wait $app; kill $manager' _ "$app" "$images/input-muted.png"

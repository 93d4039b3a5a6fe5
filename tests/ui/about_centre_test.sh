#!/usr/bin/env bash
# About opens centred on the screen by its outer size, title bar included, under
# a window manager that draws frames (twm). Usage: about_centre_test.sh PROGRAM
# (run inside xvfb-run with an 800x600 screen). Exit 77 (skipped) without twm.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_window.sh"
command -v twm >/dev/null || { echo "twm is not installed: skipped"; exit 77; }
export XDG_CONFIG_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb
rc=$XDG_CONFIG_HOME/twmrc
printf 'UsePPosition "on"\nRandomPlacement\nNoGrabServer\nDecorateTransients\n' > "$rc"
twm -f "$rc" >/dev/null 2>&1 &
wm=$!
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
sleep 0.5
"$program" >/dev/null 2>&1 &
pid=$!

field() { xwininfo -id "$1" | awk -v key="$2" '$0 ~ key {print $NF}'; }
main=$(wait_for_window "Vetrana calculation")
sleep 0.5
# The About picture, inside the circuit panel.
xdotool mousemove $(($(field "$main" "Absolute upper-left X") + 452)) \
                  $(($(field "$main" "Absolute upper-left Y") + 76))
sleep 0.2
xdotool click 1
about=$(wait_for_window "^About$" 5)
sleep 1
# The frame is the ancestor just below the root.
root=$(xwininfo -root | awk '/Window id/ {print $4}')
frame=$about
while :; do
  parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id/ {print $4}')
  [ "$parent" = "$root" ] && break
  frame=$parent
done
[ "$frame" != "$about" ] || { echo "twm drew no frame round About" >&2; exit 1; }
border=$(field "$frame" "Border width")
top=$(($(field "$frame" "Absolute upper-left Y") - border))
left=$(($(field "$frame" "Absolute upper-left X") - border))
height=$(($(field "$frame" "Height:") + 2 * border))
width=$(($(field "$frame" "Width:") + 2 * border))
want_top=$(((600 - height) / 2))
want_left=$(((800 - width) / 2))
echo "About's frame: ${width}x${height} at $left,$top; centred: $want_left,$want_top"
# twm's frame border is outside what it reports to the program as the frame.
slack=$((border + 1))
if [ $((top - want_top)) -gt $slack ] || [ $((want_top - top)) -gt $slack ] ||
   [ $((left - want_left)) -gt $slack ] || [ $((want_left - left)) -gt $slack ]; then
  echo "About is not centred on its outer size" >&2
  exit 1
fi

#!/usr/bin/env bash
# Starts the real program under a real X server, waits for its window, checks
# its size and saves a screenshot. Usage: smoke_test.sh PROGRAM OUTPUT.png
# (run inside xvfb-run).
set -euo pipefail
program=$1
shot=$2
export XDG_CONFIG_HOME=$(mktemp -d)
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller inherited
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name "Vetrana calculation" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "the program ended before its window appeared (status $status)" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "the window did not appear" >&2
  exit 1
fi
sleep 0.5  # let it paint
geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
if [ "$width" != 491 ] || [ "$height" != 421 ]; then
  echo "window is ${width}x${height}, expected 491x421" >&2
  exit 1
fi
# The title is exactly the caption, with nothing appended by the toolkit.
title=$(xdotool getwindowname "$window")
if [ "$title" != "Vetrana calculation. Ver.1.00" ]; then
  echo "window title is '$title'" >&2
  exit 1
fi
import -window "$window" "$shot"
echo "window ${width}x${height}, screenshot in $shot"

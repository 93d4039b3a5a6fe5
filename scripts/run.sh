#!/usr/bin/env bash
# Starts the calculator window; until it exists, or without a display, prints
# the command-line designer's report for the default inputs.
set -euo pipefail
build=${1:-build}
if [ -x "$build/ui/vetrana" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/ui/vetrana"
fi
"$build/cli/vetrana-cli"
echo
if [ -x "$build/ui/vetrana" ]; then
  echo "No display: this is vetrana-cli's report. Start the window on a desktop with: $build/ui/vetrana"
else
  echo "The window is not built yet: this is vetrana-cli's report for the default inputs."
  echo "Try: $build/cli/vetrana-cli --freq 7.1 --cap 100 (see --help)."
fi

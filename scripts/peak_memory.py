#!/usr/bin/env python3
"""Runs a command and prints its peak resident memory in MiB (the largest of a few runs)."""
import resource
import subprocess
import sys

peak = 0
for _ in range(3):
    # Each run in its own process, so the children's peak is this run's alone.
    out = subprocess.run(
        [sys.executable, "-c",
         "import resource, subprocess, sys; subprocess.run(sys.argv[1:]); "
         "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)"] + sys.argv[1:],
        capture_output=True, text=True, check=True)
    peak = max(peak, int(out.stdout.strip().splitlines()[-1]))
print(f"{peak / 1024:.1f}")

#!/usr/bin/env python3
"""Start-up of the window against a Qt window of the same size with one line of text.

  startup_compare.py BUILD [RUNS]     (run under an X server, e.g. inside xvfb-run)

Both programs quit at their first paint. They run alternately on the same X
server, each run timed from exec to exit and its peak resident memory read
from the kernel; the medians and their ratios are printed.
"""
import os
import statistics
import sys
import tempfile
import time


def run(argv, env):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        os.execve(argv[0], argv, env)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return elapsed, usage.ru_maxrss / 1024.0


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    window = [os.path.join(build, "ui", "vetrana")]
    text = [os.path.join(build, "bench", "vetrana_empty_window"), "Frecuency"]
    with tempfile.TemporaryDirectory() as config:
        env = dict(os.environ, VETRANA_QUIT_AFTER_FIRST_PAINT="1", XDG_CONFIG_HOME=config)
        for _ in range(3):  # warm the file cache
            run(window, env)
            run(text, env)
        results = {"window": [], "text": []}
        for _ in range(runs):
            results["window"].append(run(window, env))
            results["text"].append(run(text, env))
    med = {k: (statistics.median(t for t, _ in v), statistics.median(m for _, m in v))
           for k, v in results.items()}
    print(f"| {'start-up (' + str(runs) + ' alternating runs each)':42} | {'time, ms':>9} | {'memory, MiB':>11} |")
    print(f"|{'-' * 44}|{'-' * 11}|{'-' * 13}|")
    print(f"| {'Vetrana window':42} | {med['window'][0] * 1000:9.1f} | {med['window'][1]:11.1f} |")
    print(f"| {'same-size Qt window, one line of text':42} | {med['text'][0] * 1000:9.1f} | {med['text'][1]:11.1f} |")
    print(f"| {'ratio':42} | {med['window'][0] / med['text'][0]:8.2f}x | {med['window'][1] / med['text'][1]:10.2f}x |")


if __name__ == "__main__":
    main()

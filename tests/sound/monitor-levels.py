#!/usr/bin/env python3
"""Records a PulseAudio monitor source with parec and writes what it hears, block by block:
one line "TIME PEAK_DBFS" for every 5 ms of sound (16-bit mono at 44.1 kHz), where TIME is
the wall-clock time (time.time()) at which that block's last sample was played into the
sink, worked out from when parec handed it over. The recording runs until parec ends or this
program is stopped; every line is flushed at once, so that the test reads it as it goes.
Usage: monitor-levels.py SOURCE OUTPUT_FILE"""
import math
import subprocess
import sys
import time

RATE = 44100
BLOCK = RATE // 200  # 5 ms


def main():
    source, output = sys.argv[1], sys.argv[2]
    # A short latency, so that what was played arrives here within a few milliseconds.
    recorder = subprocess.Popen(
        ["parec", "--device", source, "--format=s16le", "--rate", str(RATE), "--channels=1",
         "--latency-msec=5", "--raw"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    pending = b""
    with open(output, "w") as levels:
        while True:
            chunk = recorder.stdout.read1(65536)
            arrived = time.time()
            if not chunk:
                break
            pending += chunk
            whole = len(pending) // (2 * BLOCK) * (2 * BLOCK)
            blocks = whole // (2 * BLOCK)
            for index in range(blocks):
                start = index * 2 * BLOCK
                samples = memoryview(pending[start:start + 2 * BLOCK]).cast("h")
                peak = max(abs(sample) for sample in samples) / 32768
                level = 20 * math.log10(peak) if peak > 0 else -120.0
                # The newest block ended as the chunk arrived; each older one 5 ms before.
                played = arrived - (blocks - 1 - index) * BLOCK / RATE \
                    - (len(pending) - whole) / 2 / RATE
                levels.write(f"{played:.4f} {level:.1f}\n")
            levels.flush()
            pending = pending[whole:]


if __name__ == "__main__":
    main()

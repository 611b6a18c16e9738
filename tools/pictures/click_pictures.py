#!/usr/bin/env python3
"""The counter's sound as pictures: for each recording (a 16-bit mono WAV
file of 48 kHz) its waveform, and the histogram of the times between its
clicks beside the exponential a random process gives at the same rate;
prints each recording's click count, rate and peak level in dBFS.

  click_pictures.py WAV TITLE [WAV TITLE ...] OUT_DIR
"""
import math
import os
import struct
import sys
import wave

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# The clicks are found as the recorded sound test finds them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "sound"))
from check_clicks import CLICK_FRAMES, onsets  # noqa: E402

RATE = 48000


def read(path):
    with wave.open(path) as recording:
        frames = recording.readframes(recording.getnframes())
    return struct.unpack(f"<{len(frames) // 2}h", frames)


def draw(path, title, out_dir):
    samples = read(path)
    # The recording begins before the program plays and ends after: the
    # picture shows from the first click to the last.
    peak = max(abs(s) for s in samples)
    clicks = onsets(samples, peak * 0.1)
    first, last = clicks[0], clicks[-1]
    shown = samples[first:last + CLICK_FRAMES]
    seconds = (last - first) / RATE
    gaps_ms = [(b - a) * 1000 / RATE for a, b in zip(clicks, clicks[1:])]
    rate = (len(clicks) - 1) / seconds
    peak_dbfs = 20 * math.log10(peak / 32768)
    name = os.path.splitext(os.path.basename(path))[0]
    print(f"{name}: {len(clicks)} clicks in {seconds:.2f} s, {rate:.1f} a second; "
          f"peak {peak_dbfs:.1f} dBFS; gaps: shortest {min(gaps_ms):.2f} ms, "
          f"mean {sum(gaps_ms) / len(gaps_ms):.2f} ms")

    figure, (wave_axes, gap_axes) = plt.subplots(2, 1, figsize=(10, 7))
    wave_axes.plot([i / RATE for i in range(len(shown))], [s / 32768 for s in shown], linewidth=0.4)
    wave_axes.set_xlabel("time [s]")
    wave_axes.set_ylabel("sample [full scale]")
    wave_axes.set_ylim(-1, 1)
    wave_axes.set_title(f"{title}: {len(clicks)} clicks, peak {peak_dbfs:.1f} dBFS")

    longest = sorted(gaps_ms)[int(0.99 * (len(gaps_ms) - 1))]
    bins = 40
    width = longest / bins
    gap_axes.hist(gaps_ms, bins=bins, range=(0, longest), label="times between clicks")
    # A random process at the same rate spreads its gaps exponentially; the
    # dead time of 1 ms takes away the shortest.
    mean = sum(gaps_ms) / len(gaps_ms)
    xs = [i * longest / 200 for i in range(201)]
    gap_axes.plot(xs, [len(gaps_ms) * width / mean * math.exp(-x / mean) for x in xs],
                  color="red", label=f"exponential, mean {mean:.2f} ms")
    gap_axes.set_xlabel("time between clicks [ms]")
    gap_axes.set_ylabel("clicks")
    gap_axes.legend()
    figure.tight_layout()
    figure.savefig(os.path.join(out_dir, f"{name}.png"), dpi=100)


def main(arguments):
    out_dir = arguments[-1]
    pairs = arguments[:-1]
    for path, title in zip(pairs[0::2], pairs[1::2]):
        draw(path, title, out_dir)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/python3
"""The clicks heard in a recording of the counter's sound, against those the
program placed.

  check_clicks.py RECORDING LOG

RECORDING is the sink's monitor as raw 16-bit mono at 48 kHz; LOG is what
click_run wrote. The dead time is applied here again, to every click placed:
a click that starts less than 48 frames (1 ms) after the start of the last
click heard is lost. What is left must be heard, each at its own frame (one
offset for the whole recording), no other sound with it, every tick's
stretch holding that tick's clicks, and no sample above -12 dBFS.
"""
import math
import struct
import sys

DEAD_FRAMES = 48
STRETCH_FRAMES = 480
CLICK_FRAMES = 40
PEAK_LIMIT_DBFS = -12.0
# The gaps a busy machine may leave in two seconds of sound, and the clicks
# around a gap that the server may drop as the stream starts again.
MOST_GAPS = 5
MOST_LOST_IN_A_GAP = 3
MOST_TICKS_LOST = 0.2


def read_log(path):
    stretches, clicks, decays = [], [], None
    with open(path) as log:
        for line in log:
            fields = line.split()
            if fields[0] == "S":
                stretches.append(tuple(int(f) for f in fields[1:]))
            elif fields[0] == "C":
                clicks.append(tuple(int(f) for f in fields[1:]))
            elif fields[0] == "decays":
                decays = int(fields[1])
    return stretches, clicks, decays


def onsets(samples, threshold):
    """The first sample of each click above the threshold; a click is over
    before the dead time is, so the next one starts after it."""
    found, quiet_until = [], -1
    for frame, value in enumerate(samples):
        if frame >= quiet_until and abs(value) > threshold:
            found.append(frame)
            quiet_until = frame + CLICK_FRAMES + 4
    return found


def align(found, placed):
    """Matches the clicks found to those placed, in order, with one offset
    between stream and recording but for the silence a stream that ran dry
    on a busy machine (or a late recorder) puts between two clicks, where
    clicks at the gap's edge may be lost. Returns {placed index: offset}, the
    placed indices where a gap begins, the clicks lost in gaps and the
    pieces of clicks heard there."""
    matched, gaps, lost, pieces = {}, [], 0, 0
    i = j = 0
    offset = found[0] - placed[0] if found and placed else 0
    while i < len(placed) and j < len(found):
        if abs(found[j] - placed[i] - offset) <= 1:
            matched[i] = offset
            i += 1
            j += 1
            continue
        # A gap: the new offset holds if the next spacing is the placed one.
        spacing_holds = (j + 1 >= len(found) or i + 1 >= len(placed)
                         or abs((found[j + 1] - found[j]) - (placed[i + 1] - placed[i])) <= 1)
        if not gaps or gaps[-1] < i - 1:
            gaps.append(i)
        if spacing_holds:
            offset = found[j] - placed[i]
            continue
        # A piece of a click cut by the gap, heard as a click of its own.
        if j + 1 < len(found) and abs(found[j + 1] - placed[i] - offset) <= 1:
            pieces += 1
            j += 1
            continue
        lost += 1
        i += 1
    lost += len(placed) - i
    return matched, gaps, lost, pieces + len(found) - j


def main(recording_path, log_path):
    stretches, clicks, decays = read_log(log_path)
    failures = []

    # Every tick handed over, in order; a tick the stream was too late to
    # take (its ring full, on a busy machine) is lost, never waited for.
    ticks = [s[0] for s in stretches]
    missing = (ticks[-1] + 1 - len(ticks)) if ticks else 0
    if ticks != sorted(set(ticks)):
        failures.append("the stretches are not in tick order")
    if missing > MOST_TICKS_LOST * len(ticks):
        failures.append(f"{missing} ticks lost of {ticks[-1] + 1}")
    elif missing:
        print(f"{missing} ticks lost to a full ring")
    placed_decays = sum(s[1] for s in stretches)
    if placed_decays > decays or (not missing and placed_decays != decays):
        failures.append(f"the stretches hold {placed_decays} decays, the run counted {decays}")
    first_frame = {s[0]: s[2] for s in stretches}
    for earlier, later in zip(stretches, stretches[1:]):
        if later[2] < earlier[2] + STRETCH_FRAMES:
            failures.append(f"tick {later[0]}'s stretch starts inside tick {earlier[0]}'s")
    placed_per_tick = {}
    for tick, frame, _ in clicks:
        placed_per_tick[tick] = placed_per_tick.get(tick, 0) + 1
        if not first_frame[tick] <= frame < first_frame[tick] + STRETCH_FRAMES:
            failures.append(f"a click of tick {tick} lies outside its stretch")
    for tick, count, _ in stretches:
        if placed_per_tick.get(tick, 0) != count:
            failures.append(f"tick {tick} counted {count} decays and placed {placed_per_tick.get(tick, 0)} clicks")

    # The dead time, applied again.
    heard, last = [], None
    for tick, frame, audible in sorted(clicks, key=lambda c: c[1]):
        keep = last is None or frame - last >= DEAD_FRAMES
        if keep:
            heard.append((tick, frame))
            last = frame
        if keep != bool(audible):
            failures.append(f"the click at frame {frame} was {'kept' if audible else 'lost'} against the dead time")

    with open(recording_path, "rb") as recording:
        raw = recording.read()
    samples = struct.unpack(f"<{len(raw) // 2}h", raw[: len(raw) // 2 * 2])
    peak = max((abs(s) for s in samples), default=0)
    peak_dbfs = 20 * math.log10(peak / 32768) if peak else -math.inf
    found = onsets(samples, peak * 0.1)

    if not heard:
        failures.append("no click was placed")
    else:
        matched, gaps, lost_in_gaps, pieces = align(found, [frame for _, frame in heard])
        if len(gaps) > MOST_GAPS or lost_in_gaps > MOST_LOST_IN_A_GAP * len(gaps) or pieces > len(gaps) \
                or len(matched) + lost_in_gaps != len(heard) or len(matched) + pieces != len(found):
            failures.append(f"{len(found)} clicks heard, {len(heard)} expected: "
                            f"{len(matched)} where they were placed, {len(gaps)} gaps, {lost_in_gaps} lost in them, "
                            f"{pieces} pieces of clicks")
        elif gaps:
            print(f"gaps in the sound before clicks {gaps}, {lost_in_gaps} clicks lost in them, "
                  f"{pieces} pieces of clicks")
        # Each tick's stretch, where its first click heard puts it.
        offset_of_tick, ticks_at_gaps = {}, set()
        for i, offset in matched.items():
            offset_of_tick.setdefault(heard[i][0], offset)
        for i in range(len(heard)):
            if i not in matched:
                ticks_at_gaps.add(heard[i][0])
        for tick, _, first in stretches:
            if tick not in offset_of_tick or tick in ticks_at_gaps:
                continue
            start = first + offset_of_tick[tick]
            inside = sum(1 for f in found if start <= f < start + STRETCH_FRAMES)
            expected = sum(1 for t, _ in heard if t == tick)
            if inside != expected:
                failures.append(f"tick {tick}'s stretch holds {inside} clicks, {expected} expected")
                break
    if peak_dbfs > PEAK_LIMIT_DBFS:
        failures.append(f"peak {peak_dbfs:.1f} dBFS above {PEAK_LIMIT_DBFS}")

    lost = len(clicks) - len(heard)
    print(f"{len(stretches)} ticks, {decays} decays, {len(clicks)} clicks placed, {len(heard)} heard, "
          f"{lost} lost to the dead time ({100 * lost / max(len(clicks), 1):.1f} %), "
          f"{len(found)} found in {len(samples) / 48000:.2f} s of recording; peak {peak_dbfs:.1f} dBFS")
    for failure in failures[:20]:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

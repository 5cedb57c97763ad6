#!/usr/bin/env python3
"""What the sound device was given, checked against what the game asked for.

The game runs in an offscreen window with SDL's disk audio driver, so every sample it sends to the
device lands in a raw file (44.1 kHz, 16-bit, stereo), and --sound-log lists each sound it started
with the output frame it starts at. Three runs, one per switch setting the player can choose:

- music and sound on, on the menu: music is heard;
- music off, a level played to its win: every effect the game raised is heard where it was raised
  (the output's loudness there holds at least half of the clip's own), and nothing else is heard
  (the music plays silently);
- music and sound off: the device gets nothing but silence, though the game still raised sounds.

Usage: sound_check.py GAME REPLAY
"""

import array
import json
import math
import os
import subprocess
import sys
import tempfile
import wave

RATE = 44100
CHANNELS = 2
BIN = RATE // 100  # loudness in 10 ms bins
# The log's frame can be up to one device buffer (1024 frames) late and the clip may start softly.
LAG_BINS = range(-4, 6)
AUDIO = os.path.join("assets", "resources", "Audio")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(game, work, name, settings, extra):
    data = os.path.join(work, name)
    os.makedirs(data)
    with open(os.path.join(data, "SettingsData.json"), "w") as f:
        json.dump(settings, f, separators=(",", ":"))
    raw = os.path.join(work, name + ".raw")
    log = os.path.join(work, name + ".tsv")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
    result = subprocess.run([game, "--data-dir", data, "--sound-log", log] + extra, env=env,
                            capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        fail(f"{name}: the game exited with {result.returncode}: {result.stderr[-2000:]}")
    with open(raw, "rb") as f:
        samples = array.array("h", f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    starts = []
    with open(log) as f:
        for line in f:
            frame, clip, gain = line.rstrip("\n").split("\t")
            starts.append((int(frame), clip, float(gain)))
    return loudness(samples, CHANNELS, BIN), starts, len(samples) // CHANNELS


def loudness(samples, channels, bin_frames):
    """Root-mean-square of the channels' mean, per bin, in sample units."""
    bins = []
    step = channels * bin_frames
    for start in range(0, len(samples) - step + 1, step):
        total = 0.0
        for i in range(start, start + step, channels):
            v = sum(samples[i:i + channels]) / channels
            total += v * v
        bins.append(math.sqrt(total / bin_frames))
    return bins


def clip_loudness(name):
    for folder in ("Sfx", "Music"):
        path = os.path.join(AUDIO, folder, name + ".wav")
        if os.path.exists(path):
            break
    else:
        fail(f"the game started '{name}', which is no clip under {AUDIO}")
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            fail(f"{path}: expected 16-bit samples")
        channels, rate = w.getnchannels(), w.getframerate()
        # Long clips (music) are judged on their first seconds.
        frames = w.readframes(min(w.getnframes(), rate * 3))
    samples = array.array("h", frames)
    if sys.byteorder != "little":
        samples.byteswap()
    return loudness(samples, channels, rate // 100)


def main():
    game, replay = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        # 1. Music on, on the menu.
        bins, starts, _ = run(game, work, "menu", {"Music": True, "Sound": True, "Vibration": True},
                              ["--frames", "240"])
        music = [s for s in starts if os.path.exists(os.path.join(AUDIO, "Music", s[1] + ".wav"))]
        if not music:
            fail(f"menu: no music was started (started: {starts})")
        if max(g for _, _, g in music) <= 0:
            fail("menu: the music plays at gain 0 with music switched on")
        heard = [b for b in bins[music[0][0] // BIN + 5:] if b > 0]
        if len(heard) < 50 or sorted(heard)[len(heard) // 2] < 300:
            fail(f"menu: the music is not heard ({len(heard)} loud bins)")

        # 2. Music off, sound on, a level played through.
        bins, starts, frames = run(game, work, "level", {"Music": False, "Sound": True, "Vibration": True},
                                   ["--replay", replay])
        effects = [s for s in starts if s[2] > 0]
        if not effects:
            fail(f"level: no effect was started with sound on (started: {starts})")
        covered = set()
        for frame, clip, gain in effects:
            expected = clip_loudness(clip)[:30]
            first = frame // BIN
            best = 0.0
            for lag in LAG_BINS:
                window = bins[max(0, first + lag):first + lag + len(expected)]
                if len(window) < len(expected):
                    continue
                best = max(best, sum(window) / (gain * sum(expected) + 1e-9))
            if best < 0.5:
                fail(f"level: '{clip}' started at frame {frame} is not heard there "
                     f"(output loudness {best:.2f} of the clip's)")
            length = len(clip_loudness(clip))
            covered.update(range(first - 5, first + length + 10))
        loud_elsewhere = [i for i, b in enumerate(bins) if b > 30 and i not in covered]
        if loud_elsewhere:
            fail(f"level: sound heard where no effect was started, from {loud_elsewhere[0] * 10} ms "
                 f"({len(loud_elsewhere)} bins): the music is not silent when switched off?")
        if frames < RATE:
            fail(f"level: only {frames} frames of sound were written")

        # 3. Both off: silence, though the game still asks for its sounds.
        bins, starts, _ = run(game, work, "silent", {"Music": False, "Sound": False, "Vibration": True},
                              ["--replay", replay])
        if not starts:
            fail("silent: the game started no sound at all")
        if any(g > 0 for _, _, g in starts):
            fail(f"silent: sounds started at a gain above 0 with both switched off: {starts}")
        if max(bins, default=0) > 0:
            fail(f"silent: the device got sound with music and sound off (loudest bin {max(bins):.0f})")
    print(f"sound check: {len(effects)} effects heard where raised, music on and off as switched")


if __name__ == "__main__":
    main()

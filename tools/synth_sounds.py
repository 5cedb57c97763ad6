#!/usr/bin/env python3
"""Writes the game's sound effects and music loops as WAV files under assets/resources/Audio.

Everything is synthesised from sine, triangle and noise voices with soft envelopes, so the sounds
need no samples and regenerate identically: noise comes from a generator with a fixed seed.
Output: mono, 22050 Hz, 16-bit PCM. Music loops wrap their note tails around to the start, so
they repeat without a seam.

Usage: tools/synth_sounds.py [assets folder]   (default: the assets folder beside this script)
"""

import array
import math
import os
import random
import struct
import sys
import wave

# Every sound written here names this generator in a chunk of its own (see sign); the
# generated-assets test checks it.
GENERATOR = "tools/synth_sounds.py"

RATE = 22050
TAU = 2.0 * math.pi
# Headroom under full scale, so the mixer can add several sounds before clipping.
PEAK = 0.7


def note(name):
    """Frequency of a note name such as 'A4', 'C#5' or 'Bb3' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Track:
    """A mono buffer that voices are added into; `wrap` makes writes past the end land at the start."""

    def __init__(self, seconds, wrap=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.wrap = wrap

    def add(self, start, values):
        n = len(self.samples)
        i = int(round(start * RATE))
        for v in values:
            if i >= n:
                if not self.wrap:
                    return
                i -= n
            self.samples[i] += v
            i += 1

    def normalised(self, peak=PEAK):
        top = max(1e-9, max(abs(v) for v in self.samples))
        return [v * peak / top for v in self.samples]


def envelope(count, attack, decay, sustain=0.0, release=None):
    """Per-sample gains: linear attack, then exponential fall towards `sustain` with time constant
    `decay`, then (if given) a linear release over the last `release` seconds."""
    a = max(1, int(attack * RATE))
    r = int(release * RATE) if release else 0
    out = []
    for i in range(count):
        if i < a:
            g = i / a
        else:
            t = (i - a) / RATE
            g = sustain + (1.0 - sustain) * math.exp(-t / decay)
        if r and i >= count - r:
            g *= (count - i) / r
        out.append(g)
    return out


def tone(freq, seconds, harmonics=((1, 1.0),), attack=0.005, decay=0.3, sustain=0.0, release=0.05,
         vibrato=0.0, glide_to=None, volume=1.0):
    """A pitched voice: a sum of sine harmonics (multiple, level) under an envelope. `glide_to`
    slides the pitch exponentially to that frequency over the note."""
    count = int(seconds * RATE)
    env = envelope(count, attack, decay, sustain, release)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq
        if glide_to:
            f = freq * (glide_to / freq) ** (i / count)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 5.0 * t)
        phase += TAU * f / RATE
        v = 0.0
        for multiple, level in harmonics:
            v += level * math.sin(phase * multiple)
        out.append(v * env[i] * volume)
    return out


def noise(seconds, rng, attack=0.002, decay=0.05, lowpass=None, highpass=None, volume=1.0):
    """Noise through one-pole filters: `lowpass` (Hz) dulls it to a rush, `highpass` (Hz) thins it
    to a hiss."""
    count = int(seconds * RATE)
    env = envelope(count, attack, decay, 0.0, min(0.02, seconds / 2))
    lp = 1.0 - math.exp(-TAU * lowpass / RATE) if lowpass else 1.0
    hp = 1.0 - math.exp(-TAU * highpass / RATE) if highpass else 0.0
    out = []
    low = slow = 0.0
    for i in range(count):
        low += lp * (rng.uniform(-1.0, 1.0) - low)
        slow += hp * (low - slow)
        out.append((low - slow) * env[i] * volume)
    return out


def sweep_noise(seconds, rng, start, end, volume=1.0):
    """Noise through a resonant band moving from `start` to `end` Hz: a whoosh."""
    count = int(seconds * RATE)
    env = envelope(count, seconds * 0.3, seconds * 0.35, 0.0, seconds * 0.3)
    out = []
    low = band = 0.0
    for i in range(count):
        f = start * (end / start) ** (i / count)
        k = 2.0 * math.sin(math.pi * min(f, RATE / 6) / RATE)
        white = rng.uniform(-1.0, 1.0)
        # Chamberlin state-variable filter, band-pass output.
        low += k * band
        high = white - low - 0.35 * band
        band += k * high
        out.append(band * env[i] * volume)
    return out


# Timbres: (multiple, level) pairs.
PLUCK = ((1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05))
BELL = ((1, 1.0), (2.76, 0.25), (5.4, 0.08))
PAD = ((1, 1.0), (2, 0.18), (3, 0.06))
BASS = ((1, 1.0), (2, 0.3))


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    if sys.byteorder != "little":
        data.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())
    sign(path)


def sign(path):
    """Appends a RIFF "LIST" chunk of kind "INFO" whose "ISFT" (software) entry names this generator:
    the file says which tool owns it, and WAV readers skip chunks they don't use."""
    text = GENERATOR.encode("ascii") + b"\0"
    if len(text) % 2:
        text += b"\0"
    info = b"INFO" + b"ISFT" + struct.pack("<I", len(text)) + text
    with open(path, "r+b") as f:
        f.seek(0, os.SEEK_END)
        f.write(b"LIST" + struct.pack("<I", len(info)) + info)
        size = f.tell() - 8
        f.seek(4)
        f.write(struct.pack("<I", size))


# ---------------------------------------------------------------------------------------------------
# Effects.

def sfx_click(rng):
    t = Track(0.08)
    t.add(0.0, tone(1760, 0.06, PLUCK, attack=0.001, decay=0.012, release=0.01))
    t.add(0.0, noise(0.015, rng, decay=0.004, highpass=3000, volume=0.3))
    return t.normalised(0.6)


def sfx_toggle(rng):
    t = Track(0.2)
    t.add(0.0, tone(note("E6"), 0.08, PLUCK, attack=0.002, decay=0.03, release=0.02))
    t.add(0.06, tone(note("B6"), 0.12, PLUCK, attack=0.002, decay=0.04, release=0.03))
    return t.normalised(0.6)


def sfx_attack(rng):
    t = Track(0.32)
    t.add(0.0, sweep_noise(0.3, rng, 600, 3500))
    t.add(0.05, tone(180, 0.12, BASS, attack=0.004, decay=0.04, glide_to=90, volume=0.5))
    return t.normalised()


def sfx_hit(rng):
    t = Track(0.3)
    t.add(0.0, tone(150, 0.28, BASS, attack=0.001, decay=0.07, glide_to=55))
    t.add(0.0, noise(0.12, rng, decay=0.025, lowpass=900, volume=0.8))
    t.add(0.0, noise(0.04, rng, decay=0.008, highpass=2500, volume=0.4))
    return t.normalised()


def sfx_pickup(rng):
    t = Track(0.45)
    for i, name in enumerate(["C6", "E6", "G6", "C7"]):
        t.add(i * 0.055, tone(note(name), 0.25, BELL, attack=0.002, decay=0.08, release=0.05))
    return t.normalised(0.6)


def sfx_arrow(rng):
    t = Track(0.35)
    t.add(0.0, sweep_noise(0.3, rng, 4000, 1200, volume=0.8))
    t.add(0.0, tone(1400, 0.25, ((1, 1.0),), attack=0.01, decay=0.1, glide_to=700, volume=0.15))
    t.add(0.27, noise(0.06, rng, decay=0.015, lowpass=1500, volume=0.5))
    return t.normalised()


def sfx_warning(rng):
    t = Track(0.42)
    buzz = ((1, 1.0), (3, 0.3), (5, 0.12))
    t.add(0.0, tone(note("A4"), 0.17, buzz, attack=0.005, decay=0.3, sustain=0.6, release=0.04))
    t.add(0.2, tone(note("F4"), 0.2, buzz, attack=0.005, decay=0.3, sustain=0.6, release=0.06))
    return t.normalised(0.55)


def sfx_draw(rng):
    t = Track(0.5)
    t.add(0.0, tone(note("E5"), 0.45, PAD, attack=0.15, decay=0.2, release=0.2, glide_to=note("B5"), volume=0.6))
    t.add(0.0, tone(note("B5"), 0.45, PAD, attack=0.2, decay=0.2, release=0.2, glide_to=note("E6"), volume=0.3))
    t.add(0.0, sweep_noise(0.45, rng, 1500, 6000, volume=0.25))
    return t.normalised(0.5)


EFFECTS = {
    "Click": sfx_click,
    "Toggle": sfx_toggle,
    "Attack": sfx_attack,
    "Hit": sfx_hit,
    "Pickup": sfx_pickup,
    "Arrow": sfx_arrow,
    "Warning": sfx_warning,
    "Draw": sfx_draw,
}


# ---------------------------------------------------------------------------------------------------
# Music: four bars of chords, each bar one chord given as note names (lowest first).

def chord_loop(chords, bpm, arpeggio, pattern, bass_rhythm, drums, rng, pad_volume=0.25,
               arp_volume=0.35, bass_volume=0.5, beats_per_bar=4):
    beat = 60.0 / bpm
    bar = beat * beats_per_bar
    track = Track(bar * len(chords), wrap=True)
    for b, chord in enumerate(chords):
        start = b * bar
        freqs = [note(n) for n in chord]
        for f in freqs[1:]:
            # A slow pad, detuned in pairs so it breathes.
            for detune in (0.998, 1.002):
                track.add(start, tone(f * detune, bar * 1.05, PAD, attack=bar * 0.3, decay=bar, sustain=0.6,
                                      release=bar * 0.3, volume=pad_volume / 2))
        root = freqs[0]
        for beat_at, length in bass_rhythm:
            track.add(start + beat_at * beat, tone(root, length * beat, BASS, attack=0.01, decay=length * beat * 0.6,
                                                   sustain=0.3, release=0.05, volume=bass_volume))
        steps = int(beats_per_bar / arpeggio)
        upper = freqs[1:] + [f * 2 for f in freqs[1:]]
        for s in range(steps):
            f = upper[pattern[s % len(pattern)] % len(upper)]
            track.add(start + s * arpeggio * beat,
                      tone(f, arpeggio * beat * 3, PLUCK, attack=0.004, decay=arpeggio * beat * 0.8, release=0.05,
                           volume=arp_volume))
        if drums:
            for k in range(beats_per_bar):
                if k % 2 == 0:
                    track.add(start + k * beat, tone(110, 0.2, BASS, attack=0.002, decay=0.06, glide_to=45, volume=0.5))
                track.add(start + (k + 0.5) * beat, noise(0.06, rng, decay=0.015, highpass=6000, volume=0.12))
    return track.normalised()


def music_menu_1(rng):
    chords = [["C3", "E4", "G4", "C5"], ["A2", "E4", "A4", "C5"], ["F2", "F4", "A4", "C5"], ["G2", "D4", "G4", "B4"]]
    return chord_loop(chords, 100, 0.5, [0, 1, 2, 3, 2, 1, 0, 1], [(0, 2), (2, 2)], False, rng)


def music_menu_2(rng):
    chords = [["F2", "E4", "A4", "C5"], ["E2", "D4", "G4", "B4"], ["D2", "C4", "F4", "A4"], ["C3", "B3", "E4", "G4"]]
    return chord_loop(chords, 90, 0.5, [0, 2, 1, 3, 4, 3, 1, 2], [(0, 3), (3, 1)], False, rng, pad_volume=0.3)


def music_game_1(rng):
    chords = [["A2", "C4", "E4", "A4"], ["F2", "C4", "F4", "A4"], ["C3", "C4", "E4", "G4"], ["G2", "B3", "D4", "G4"]]
    return chord_loop(chords, 120, 0.25, [0, 1, 2, 3, 4, 3, 2, 1], [(0, 0.5), (1, 0.5), (2, 0.5), (2.5, 0.5), (3, 0.5)],
                      True, rng, pad_volume=0.18, arp_volume=0.28)


def music_game_2(rng):
    chords = [["D3", "D4", "F4", "A4"], ["Bb2", "D4", "F4", "Bb4"], ["F2", "C4", "F4", "A4"], ["C3", "C4", "E4", "G4"]]
    return chord_loop(chords, 120, 0.25, [0, 2, 1, 3, 2, 4, 3, 5], [(0, 0.75), (1.5, 0.5), (2, 0.75), (3.5, 0.5)],
                      True, rng, pad_volume=0.18, arp_volume=0.28)


def music_win(rng):
    chords = [["C3", "E4", "G4", "C5"], ["F2", "F4", "A4", "C5"], ["G2", "G4", "B4", "D5"], ["C3", "E4", "G4", "C5"]]
    return chord_loop(chords, 120, 0.5, [0, 1, 2, 3, 4, 5, 4, 3], [(0, 1), (1, 1), (2, 1), (3, 1)], True, rng,
                      arp_volume=0.3)


def music_defeat(rng):
    chords = [["A2", "C4", "E4", "A4"], ["D3", "D4", "F4", "A4"], ["F2", "C4", "F4", "A4"], ["E2", "B3", "E4", "G#4"]]
    return chord_loop(chords, 120, 1.0, [3, 2, 1, 0], [(0, 4)], False, rng, pad_volume=0.3, arp_volume=0.25)


MUSIC = {
    "Menu1": music_menu_1,
    "Menu2": music_menu_2,
    "Game1": music_game_1,
    "Game2": music_game_2,
    "Win1": music_win,
    "Defeat1": music_defeat,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    audio = os.path.join(assets, "resources", "Audio")
    for group, folder in ((EFFECTS, "Sfx"), (MUSIC, "Music")):
        for name, make in group.items():
            # One generator per sound, so changing one sound leaves the others' bytes alone.
            rng = random.Random("inkstride/" + folder + "/" + name)
            path = os.path.join(audio, folder, name + ".wav")
            write(path, make(rng))
            print(path)


if __name__ == "__main__":
    main()

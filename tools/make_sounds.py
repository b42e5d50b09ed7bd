#!/usr/bin/python3
"""Synthesises the game's sound effects and music loops into Resources/sound_ogg/.

Every sound is built from a few enveloped oscillators so that the output is the
same bytes on every run (oggenc is given a fixed stream serial).
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(__file__))

import output  # noqa: E402

RATE = 22050
OUT_DIR = os.path.join(output.resources_root(), "sound_ogg")


def tone(freq, seconds, wave_kind="sine", volume=0.5, attack=0.005, release=0.05, slide=0.0):
    """One note; `slide` bends the pitch by that many Hz over the note."""
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq + slide * (i / max(1, n - 1))
        phase += 2 * math.pi * f / RATE
        if wave_kind == "sine":
            s = math.sin(phase)
        elif wave_kind == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
        elif wave_kind == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:
            raise ValueError(wave_kind)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(s * env * volume)
    return out


def noise(seconds, volume=0.4, seed=1, decay=8.0):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    return [rng.uniform(-1, 1) * volume * math.exp(-decay * i / RATE) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def silence(seconds):
    return [0.0] * int(RATE * seconds)


NOTE = {name: 440.0 * 2 ** ((i - 9) / 12) for i, name in enumerate(
    ["C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4"])}
for name, f in list(NOTE.items()):
    NOTE[name.replace("4", "5")] = f * 2
    NOTE[name.replace("4", "3")] = f / 2


def melody(notes, beat, kind, volume):
    return concat(*[tone(NOTE[n], beat * d, kind, volume) if n != "-" else silence(beat * d) for n, d in notes])


def music(lead, bass, beat, repeats):
    lead_line = melody(lead, beat, "square", 0.12)
    bass_line = melody(bass, beat, "triangle", 0.25)
    bar = mix(lead_line, bass_line)
    return bar * repeats


LOBBY_LEAD = [("E5", 1), ("G5", 1), ("C5", 2), ("D5", 1), ("E5", 1), ("G4", 2),
              ("A4", 1), ("C5", 1), ("E5", 1), ("D5", 1), ("C5", 4)]
LOBBY_BASS = [("C3", 4), ("G3", 4), ("A3", 4), ("F3", 2), ("G3", 2)]
STAGE_LEAD = [("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1),
              ("F5", 0.5), ("E5", 0.5), ("D5", 0.5), ("E5", 0.5), ("C5", 2),
              ("D5", 0.5), ("F5", 0.5), ("A5", 0.5), ("F5", 0.5), ("G5", 1), ("E5", 1), ("C5", 2)]
STAGE_BASS = [("C3", 1), ("G3", 1), ("C3", 1), ("G3", 1), ("F3", 1), ("C3", 1), ("G3", 2),
              ("D3", 1), ("A3", 1), ("G3", 2)]

SOUNDS = {
    "coin_1": lambda: concat(tone(NOTE["B5"], 0.06, "square", 0.3), tone(NOTE["E5"] * 2, 0.18, "square", 0.3)),
    "coin_2": lambda: concat(tone(NOTE["G5"], 0.05, "square", 0.25), tone(NOTE["C5"] * 2, 0.14, "square", 0.25)),
    "item": lambda: concat(*[tone(NOTE[n], 0.07, "triangle", 0.4) for n in ("C5", "E5", "G5", "C5")]),
    "spring": lambda: tone(220, 0.35, "sine", 0.5, slide=660),
    "stamp": lambda: mix(tone(120, 0.15, "sine", 0.6, slide=-60), noise(0.15, 0.3, seed=2, decay=30)),
    "fly": lambda: mix(noise(1.0, 0.15, seed=3, decay=0.5), tone(300, 1.0, "triangle", 0.15, release=0.01)),
    "flyover": lambda: tone(600, 0.4, "triangle", 0.35, slide=-400),
    "death": lambda: concat(*[tone(NOTE[n], 0.18, "square", 0.3) for n in ("G4", "F#4", "F4")],
                            tone(NOTE["E4"], 0.5, "square", 0.3, slide=-80)),
    "btn": lambda: tone(880, 0.06, "square", 0.25),
    "result": lambda: concat(*[tone(NOTE[n], 0.12, "triangle", 0.4) for n in ("C5", "E5", "G5")],
                             tone(NOTE["C5"] * 2, 0.4, "triangle", 0.4)),
    "choose": lambda: tone(660, 0.08, "triangle", 0.35, slide=220),
    "lobby": lambda: music(LOBBY_LEAD, LOBBY_BASS, 0.3, 3),
    "stage_bg1": lambda: music(STAGE_LEAD, STAGE_BASS, 0.18, 4),
}


def write_ogg(name, samples):
    path = os.path.join(OUT_DIR, name + ".OGG")
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, name + ".wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            peak = max(1e-9, max(abs(s) for s in samples))
            gain = min(1.0, 0.9 / peak)
            w.writeframes(b"".join(struct.pack("<h", int(s * gain * 32767)) for s in samples))
        subprocess.run(["oggenc", "-Q", "--serial", "1", "-q", "3", "-o", path, wav_path], check=True)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, make in SOUNDS.items():
        write_ogg(name, make())
    print("wrote %d sounds to %s" % (len(SOUNDS), os.path.normpath(OUT_DIR)), file=sys.stderr)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The placeholder sounds of the game, synthesized from the names it plays.

  tools/placeholder_sound.py OUTPUT_DIR                 # every package clip as OUTPUT_DIR/NAME.wav, then .complete
  tools/placeholder_sound.py --built-in DATA_DIR SOURCE_DATA_DIR
                                                        # the clips built into the app, as DATA_DIR/Sounds/NAME.wav

The packer (tools/packer/pack.py) adds the package clips under the asset kind AudioClip; a file of the same
name in data/assets/AudioClip replaces its placeholder. The clips built into the app ("Sounds/Sound_Click",
"Sounds/Sound_Login") are written beside the program's data, except where the data folder has a file of
that name in any format.

The names come from clip_names(): the names the code plays, and those it makes from the charts (each
unit's attack and skill sound, each main stage's music). Effects are short and differ by family (click,
hit, critical, miss, coin, reward, upgrade, card flip, heal, clap, wave start, victory, defeat, a unit's
attack and skill); music is a quiet tune that loops without a seam. Every clip is 8-bit mono PCM at
8000 Hz, so the package stays small. The samples are computed with integer noise and rounded once, so
the bytes, and the package digest in chart AssetBundle, come out the same on every machine; only the
standard library is used.
"""
import io
import json
import math
import os
import sys
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHARTS = os.path.join(ROOT, "data", "charts")
RATE = 8000

# The effect sounds the code plays by a fixed name, and their family. The package asset of a name is
# "Sound_{name}".
EFFECTS = {
    "Hit_0": "hit", "Hit_1": "hit", "Hit_2": "hit", "Hit_3": "hit", "Hit_Critical": "critical", "Hit_Miss": "miss",
    "CoinCount": "coin", "Upgrade_Gold": "coin", "Reward_1": "reward", "Reward_2": "reward",
    "Upgrade": "upgrade", "Compose": "upgrade", "Rune_Equip": "upgrade", "Flip": "flip", "Heal": "heal",
    "Clap": "clap", "Battle_Start": "wave_start", "Victory": "victory", "Defeat": "defeat",
}
# The music the code plays by a fixed name; each main stage adds "Stage_{n}".
MUSIC = ["Lobby"]
# The clips built into the app: the click of buttons and toggles, and the start-up music.
BUILT_IN = {"Sounds/Sound_Click": "click", "Sounds/Sound_Login": "music"}


def rows(chart):
    path = os.path.join(CHARTS, chart + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [{k: v.get("S", "") for k, v in r.items()} for r in json.load(f)["rows"]]


def clip_names():
    """Every package clip the game plays: {asset name: family}."""
    out = {"Sound_" + name: family for name, family in EFFECTS.items()}
    out.update({"Sound_" + name: "music" for name in MUSIC})
    main = 0
    while os.path.exists(os.path.join(CHARTS, f"Stage_{main}_Info.json")):
        out[f"Sound_Stage_{main}"] = "music"
        main += 1
    # A unit's animation events "Sound" (its attack) and "Sound_1" (its skill) play these, unprefixed.
    for r in rows("Ant_Info"):
        out[f"Ant_{r['Code']}_Sound"] = "attack"
        out[f"Ant_{r['Code']}_Sound_1"] = "skill"
    for r in rows("Boss_Info"):  # the two codes of a pair share the even code's sounds
        stem = f"Boss_{int(r['Code']) // 2 * 2}_Sound"
        out[stem] = "attack"
        out[stem + "_1"] = "skill"
    return out


# ---------------- Synthesis ----------------

class Noise:
    """A 32-bit xorshift: the same white noise everywhere, in [-1, 1)."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def tone(out, start, length, freq, amp, wave_kind="sine", attack=0.005, glide=1.0):
    """Adds a note with a short attack and an exponential decay to nothing at its end; glide is the ratio
    of its last frequency to its first."""
    first, count = int(start * RATE), int(length * RATE)
    phase = 0.0
    for i in range(count):
        j = first + i
        if j >= len(out):
            break
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= (1.0 - i / count) ** 2
        f = freq * (glide ** (i / count))
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave_kind == "square":
            v = 0.6 if p < 0.5 else -0.6
        else:  # triangle
            v = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        out[j] += amp * env * v


def noise(out, start, length, amp, seed, smooth=0.0):
    """Adds a burst of noise that decays to nothing; smooth (0..1) takes off its highs."""
    rng = Noise(seed)
    first, count = int(start * RATE), int(length * RATE)
    last = 0.0
    for i in range(count):
        j = first + i
        if j >= len(out):
            break
        last = last * smooth + rng.next() * (1 - smooth)
        out[j] += amp * (1.0 - i / count) ** 2 * last


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


C5, E5, G5, C6 = note(3), note(7), note(10), note(15)


def effect(family, name):
    seed = seed_of(name)
    variant = seed % 5  # units and the numbered hits differ a little among themselves
    if family == "click":
        out = buffer(0.05)
        tone(out, 0, 0.05, 1800, 0.6, "square", attack=0.001)
    elif family == "hit":
        out = buffer(0.12)
        noise(out, 0, 0.09, 0.6, seed, smooth=0.5)
        tone(out, 0, 0.12, 150 + 25 * variant, 0.6, glide=0.5)
    elif family == "critical":
        out = buffer(0.3)
        noise(out, 0, 0.12, 0.6, seed, smooth=0.3)
        tone(out, 0, 0.15, 120, 0.7, glide=0.4)
        tone(out, 0.03, 0.27, 1320, 0.35, "triangle")
    elif family == "miss":
        out = buffer(0.18)
        noise(out, 0, 0.18, 0.5, seed, smooth=0.85)
    elif family == "coin":
        out = buffer(0.22)
        tone(out, 0, 0.08, 1975, 0.7, "square", attack=0.001)
        tone(out, 0.07, 0.15, 2637, 0.7, "square", attack=0.001)
    elif family == "reward":
        out = buffer(0.6 if name.endswith("2") else 0.45)
        steps = [C5, E5, G5, C6] if name.endswith("2") else [E5, G5, C6]
        for i, f in enumerate(steps):
            tone(out, i * 0.09, 0.3, f, 0.35, "triangle")
    elif family == "upgrade":
        out = buffer(0.35)
        tone(out, 0, 0.35, 330 + 40 * variant, 0.5, "triangle", glide=2.5)
        tone(out, 0.05, 0.3, 660 + 80 * variant, 0.2, glide=2.5)
    elif family == "flip":
        out = buffer(0.09)
        noise(out, 0, 0.09, 0.5, seed, smooth=0.6)
    elif family == "heal":
        out = buffer(0.5)
        for i, f in enumerate([C5, E5, G5]):
            tone(out, i * 0.06, 0.4, f * 2, 0.2, attack=0.05)
    elif family == "clap":
        out = buffer(0.45)
        for i in range(3):
            noise(out, i * 0.14, 0.08, 0.7, seed + i, smooth=0.2)
    elif family == "wave_start":
        out = buffer(0.7)
        tone(out, 0, 0.2, note(-2), 0.9, "square", attack=0.01)
        tone(out, 0.18, 0.5, note(3), 0.9, "square", attack=0.01)
    elif family == "victory":
        out = buffer(1.3)
        for i, f in enumerate([C5, E5, G5]):
            tone(out, i * 0.15, 0.25, f, 0.4, "square", attack=0.005)
        for f in (C5, E5, G5, C6):
            tone(out, 0.45, 0.85, f, 0.16, "triangle", attack=0.01)
    elif family == "defeat":
        out = buffer(1.3)
        for i, f in enumerate([note(-2), note(-5), note(-9)]):
            tone(out, i * 0.25, 0.35, f, 0.4, "triangle", attack=0.01)
        tone(out, 0.75, 0.55, note(-14), 0.45, "triangle", attack=0.01, glide=0.94)
    elif family == "attack":  # a swing: a thud pitched by the unit, over a brush of noise
        boss = name.startswith("Boss")
        out = buffer(0.25 if boss else 0.16)
        noise(out, 0, 0.1, 0.35, seed, smooth=0.7)
        tone(out, 0.01, len(out) / RATE - 0.01, (90 if boss else 180) * (1 + 0.12 * variant), 0.6, glide=0.6)
    elif family == "skill":  # a zap, rising for units and falling for bosses
        boss = name.startswith("Boss")
        out = buffer(0.4 if boss else 0.3)
        base = (220 if boss else 440) * (1 + 0.1 * variant)
        tone(out, 0, len(out) / RATE, base, 0.45, "square", glide=0.5 if boss else 2.0)
        noise(out, 0, 0.12, 0.2, seed, smooth=0.4)
    else:
        raise SystemExit(f"placeholder_sound.py: no sound for the family {family} of {name}")
    return out


# A loop of four chords, one bar each: their roots in semitones above the key (minor or major by the name).
PROGRESSIONS = [[0, 5, 7, 3], [0, 8, 3, 7], [0, 3, 5, 7], [0, 5, 8, 7], [0, 7, 8, 5]]


def music(name):
    """A quiet arpeggio over soft chords, 4 bars, whose every note ends before the loop starts again."""
    seed = seed_of(name)
    beat = 60.0 / (100 + seed % 4 * 8)
    progression = PROGRESSIONS[seed % len(PROGRESSIONS)]
    minor = seed >> 8 & 1
    key = -12 + (seed >> 4 & 7)
    out = buffer(beat * 4 * len(progression))
    third = 3 if minor else 4
    for bar, root in enumerate(progression):
        at = bar * beat * 4
        chord = [key + root, key + root + third, key + root + 7]
        for f in chord:  # a pad for the whole bar
            tone(out, at, beat * 4, note(f - 12), 0.08, "sine", attack=beat)
        for step in range(8):  # an arpeggio of eighths, up and down
            pitch = chord[[0, 1, 2, 1, 0, 1, 2, 1][step]] + (12 if step in (2, 6) else 0)
            tone(out, at + step * beat / 2, beat / 2, note(pitch), 0.16, "triangle", attack=0.01)
        tone(out, at, beat * 2, note(key + root - 24), 0.2, "sine", attack=0.02)
        tone(out, at + beat * 2, beat * 2, note(key + root - 24), 0.15, "sine", attack=0.02)
    return out


def clip(family, name):
    return music(name) if family == "music" else effect(family, name)


def wav(samples):
    """8-bit unsigned mono PCM of samples in [-1, 1] (beyond that, clipped)."""
    frames = bytes(max(0, min(255, int(math.floor(128 + 127 * s + 0.5)))) for s in samples)
    data = io.BytesIO()
    with wave.open(data, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(frames)
    return data.getvalue()


def wavs():
    """Every package clip as WAV bytes: {asset name: bytes}."""
    return {name: wav(clip(family, name)) for name, family in clip_names().items()}


def write(folder, clips):
    os.makedirs(folder, exist_ok=True)
    for name, data in sorted(clips.items()):
        with open(os.path.join(folder, name + ".wav"), "wb") as f:
            f.write(data)


def main(argv):
    if len(argv) == 4 and argv[1] == "--built-in":
        data, source = argv[2], argv[3]
        for name, family in BUILT_IN.items():
            base = os.path.join(source, name)
            folder = os.path.dirname(base)
            os.makedirs(os.path.join(data, os.path.dirname(name)), exist_ok=True)
            if os.path.isdir(folder) and any(os.path.splitext(e)[0] == os.path.basename(base) for e in os.listdir(folder)):
                continue  # a real clip ships in the data folder
            write(os.path.join(data, os.path.dirname(name)), {os.path.basename(name): wav(clip(family, name))})
        with open(os.path.join(data, "Sounds", ".complete"), "w") as f:
            f.write("")
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for old in os.listdir(argv[1]):  # a clip no name asks for any more goes
        if old.endswith(".wav") or old == ".complete":
            os.unlink(os.path.join(argv[1], old))
    write(argv[1], wavs())
    with open(os.path.join(argv[1], ".complete"), "w") as f:
        f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

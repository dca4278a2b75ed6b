#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesise the feedback sounds of the game.

Writes data/Geluid/goed.wav (a short rising bell/marimba jingle for a train
built right), data/Geluid/fout.wav (a soft, friendly "uh-oh") and
data/Geluid/feest.wav (a quick happy flourish while the little train drives by).
Both are 16-bit PCM mono WAVE at 44100 Hz with a plain 44-byte header,
faded in/out so they never click. They are levelled by loudness (RMS), not by
peak: the bell jingle is peaky and the uh-oh sustained, so equal peaks made the
reproach about 5 dB louder than the praise. Now the praise is a dB louder, and
no peak comes within 1 dB of full scale.

The output is fully deterministic. Rerun from the project root with:

    /usr/bin/python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import sys

RATE = 44100

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, os.pardir, "data", "Geluid")


def midi_freq(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def write_wav(path, samples):
    """Write mono float samples (-1..1) as canonical 16-bit PCM WAVE."""
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767))
        frames += struct.pack("<h", v)
    header = b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    header += b"data" + struct.pack("<I", len(frames))
    assert len(header) == 44
    with open(path, "wb") as f:
        f.write(header)
        f.write(frames)


GOED_RMS_DB = -15.5
FOUT_RMS_DB = GOED_RMS_DB - 1.0  # the praise never quieter than the reproach
PEAK_LIMIT_DB = -1.0


def finish(buf, rms_db, fade_in=0.004, fade_out=0.06):
    """Apply raised-cosine fades at both ends, then level to rms_db (dBFS RMS)."""
    n = len(buf)
    fi = int(fade_in * RATE)
    fo = int(fade_out * RATE)
    out = []
    for i, s in enumerate(buf):
        w = 1.0
        if i < fi:
            w *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
        if i >= n - fo:
            w *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / fo)
        out.append(s * w)
    out[0] = 0.0
    out[-1] = 0.0
    rms = math.sqrt(sum(s * s for s in out) / n)
    g = 10 ** (rms_db / 20.0) / rms
    out = [s * g for s in out]
    peak_db = 20 * math.log10(max(abs(s) for s in out))
    assert peak_db <= PEAK_LIMIT_DB, "peak %.2f dBFS too close to clipping" % peak_db
    return out


def add_bell(buf, start, note, amp, decay):
    """Marimba/bell-like strike: fundamental plus the bar's upper partials."""
    f = midi_freq(note)
    # (ratio, relative level, decay factor): bars ring mostly at 1x, 4x and 10x
    partials = ((1.0, 1.0, 1.0), (2.0, 0.12, 0.6), (3.98, 0.30, 0.35), (9.9, 0.06, 0.12))
    attack = 0.006
    i0 = int(start * RATE)
    for i in range(i0, len(buf)):
        t = (i - i0) / RATE
        env_a = 0.5 - 0.5 * math.cos(math.pi * t / attack) if t < attack else 1.0
        s = 0.0
        for ratio, lvl, dk in partials:
            if f * ratio > RATE / 2.2:
                continue
            s += lvl * math.exp(-t / (decay * dk)) * math.sin(2 * math.pi * f * ratio * t)
        buf[i] += amp * env_a * s


def make_goed():
    dur = 1.05
    buf = [0.0] * int(dur * RATE)
    # C major arpeggio C5 E5 G5 C6, the top note landing on a small chord
    notes = ((0.00, 72, 0.75, 0.30), (0.10, 76, 0.75, 0.30), (0.20, 79, 0.80, 0.32),
             (0.30, 84, 1.00, 0.42))
    for start, note, amp, decay in notes:
        add_bell(buf, start, note, amp, decay)
    add_bell(buf, 0.30, 76, 0.35, 0.40)
    add_bell(buf, 0.30, 79, 0.35, 0.40)
    add_bell(buf, 0.42, 91, 0.18, 0.25)  # little sparkle on top
    return finish(buf, GOED_RMS_DB, fade_out=0.12)


def make_fout():
    """Two soft falling woodwind-ish tones, 'uh-oh', with a slight pitch slide."""
    dur = 1.0
    n = int(dur * RATE)
    buf = [0.0] * n
    rng = random.Random(1234)
    # (start, length, start note, end note): a falling minor third, the
    # second tone sagging a little further like a slide whistle
    tones = ((0.02, 0.32, 67.0, 67.0), (0.40, 0.56, 64.0, 62.6))
    for start, length, n0, n1 in tones:
        i0 = int(start * RATE)
        m = int(length * RATE)
        phase = 0.0
        noise_lp = 0.0
        for k in range(m):
            t = k / RATE
            x = k / m
            # small scoop up into the note, then the glide
            note = n0 + (n1 - n0) * (x ** 1.5) - 0.5 * math.exp(-t / 0.025)
            vib = 0.06 * math.sin(2 * math.pi * 5.2 * t) * min(1.0, t / 0.15)
            f = midi_freq(note + vib)
            phase += 2 * math.pi * f / RATE
            s = math.sin(phase) + 0.18 * math.sin(2 * phase) + 0.07 * math.sin(3 * phase)
            noise_lp += 0.08 * (rng.uniform(-1, 1) - noise_lp)
            s += 0.25 * noise_lp
            att = min(1.0, t / 0.045)
            rel = min(1.0, (length - t) / 0.12)
            env = (0.5 - 0.5 * math.cos(math.pi * att)) * (0.5 - 0.5 * math.cos(math.pi * rel))
            env *= math.exp(-t / 0.5)  # soft diminuendo, keeps it gentle
            buf[i0 + k] += env * s
    return finish(buf, FOUT_RMS_DB, fade_out=0.03)


def make_feest():
    """Two toots of a little whistle, then a fast bell run up to a bright chord."""
    dur = 0.95
    buf = [0.0] * int(dur * RATE)
    for start, length in ((0.0, 0.11), (0.14, 0.16)):
        i0 = int(start * RATE)
        m = int(length * RATE)
        phase = 0.0
        for k in range(m):
            t = k / RATE
            f = midi_freq(81 + 0.3 * math.sin(2 * math.pi * 9 * t))
            phase += 2 * math.pi * f / RATE
            env = min(1.0, t / 0.015) * min(1.0, (length - t) / 0.03)
            buf[i0 + k] += 0.45 * env * (math.sin(phase) + 0.25 * math.sin(2 * phase))
    for n, note in enumerate((79, 84, 88, 91)):
        add_bell(buf, 0.34 + 0.06 * n, note, 0.7, 0.25)
    add_bell(buf, 0.58, 84, 0.35, 0.35)
    add_bell(buf, 0.58, 88, 0.35, 0.35)
    add_bell(buf, 0.58, 96, 0.15, 0.2)
    return finish(buf, GOED_RMS_DB, fade_out=0.1)


def main(out_dir=OUT_DIR):
    os.makedirs(out_dir, exist_ok=True)
    write_wav(os.path.join(out_dir, "goed.wav"), make_goed())
    write_wav(os.path.join(out_dir, "fout.wav"), make_fout())
    write_wav(os.path.join(out_dir, "feest.wav"), make_feest())


if __name__ == "__main__":
    # --out DIR: the repository's root to write under (the tests compare the result).
    if sys.argv[1:2] == ["--out"]:
        main(os.path.join(sys.argv[2], "data", "Geluid"))
    else:
        main()

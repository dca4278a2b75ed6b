#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Write the background tunes of the game as General MIDI files.

Makes eight Standard MIDI Files (format 1, tempo track first) in
data/Geluid/:

    cooleys.mid     Cooley's (Irish reel, E dorian), AABB twice
    wilucome.mid    The Kesh (Irish jig, G), AABB twice
    pipeswed.mid    Morrison's (Irish jig, E dorian), gently, with a drone
    highreel.mid    Drowsy Maggie (Irish reel), AABB three times
    ballet.mid      Minuet in G (Petzold, 1725), flute and strings
    furelise2.mid   Fur Elise (Beethoven): main theme, middle part, F major episode
    duits.mid       Ach du lieber Augustin as a Laendler, with a trio of our own
    singingrain.mid our own rain-dance tune: marimba, music box, pizzicato, celesta

The melodies are traditional or old classical pieces, written down here from
memory in ABC-like notation and arranged by us; the trio in duits.mid and the
whole of singingrain.mid are our own. Every bar is checked for its length.
Output is deterministic (fixed seeds). Rerun from the project root with:

    /usr/bin/python3 tools/make_tunes.py

Inputs: none but this file. The committed files were made with Debian 12's python3 3.11
and python3-mido 1.2.10.
"""

import os
import random
import re
import sys
from fractions import Fraction as Fr

import mido

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, os.pardir, "data", "Geluid")
TPQ = 480

# ---------------------------------------------------------------- notation

KEYS = {
    "C": {}, "Am": {}, "G": {"F": 1}, "Em": {"F": 1},
    "D": {"F": 1, "C": 1}, "Edor": {"F": 1, "C": 1}, "Bm": {"F": 1, "C": 1},
    "F": {"B": -1}, "Dm": {"B": -1},
}
STEP = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_RE = re.compile(r"([_^=]*)([A-Ga-gz])([,']*)")
DUR_RE = re.compile(r"(\d*)(/?)(\d*)")


class Score:
    """A melody line: list of (start, length, [pitches]) in quarter notes."""

    def __init__(self):
        self.events = []
        self.length = Fr(0)


def parse(text, key, unit, bar_len, name, pickup=Fr(0), start=Fr(0)):
    """Parse a small ABC dialect.

    Notes A-G/a-g with ' and , for octaves, ^ _ = accidentals (kept for the
    rest of the bar), z for rests, [..] for chords, durations like 2, /2, 3/2.
    `unit` and `bar_len` are in quarter notes. Bar lines are checked: every
    bar must be exactly bar_len long, except a leading pickup of `pickup`.
    """
    sig = KEYS[key]
    sc = Score()
    t = start
    bar_start = start
    bar_acc = {}
    i = 0
    first = True
    errors = []

    def close_bar():
        nonlocal bar_start, first
        got = t - bar_start
        want = pickup if (first and pickup) else bar_len
        if got != want:
            errors.append("%s: bar ending at %s is %s long, want %s" % (name, t, got, want))
        bar_start = t
        first = False

    def pitch_of(acc, letter, octs):
        up = letter.upper()
        octave = 4 if letter.isupper() else 5
        octave += octs.count("'") - octs.count(",")
        k = (up, octave)
        if acc:
            shift = acc.count("^") - acc.count("_")
            bar_acc[k] = shift
        else:
            shift = bar_acc.get(k, sig.get(up, 0))
        return 12 * (octave + 1) + STEP[up] + shift

    while i < len(text):
        c = text[i]
        if c in " \n\t:":
            i += 1
            continue
        if c == "|":
            close_bar()
            bar_acc = {}
            i += 1
            continue
        pitches = []
        if c == "[":
            j = text.index("]", i)
            for m in NOTE_RE.finditer(text[i + 1:j]):
                pitches.append(pitch_of(*m.groups()))
            i = j + 1
        else:
            m = NOTE_RE.match(text, i)
            if not m:
                raise ValueError("%s: cannot read %r" % (name, text[i:i + 10]))
            if m.group(2) != "z":
                pitches.append(pitch_of(*m.groups()))
            i = m.end()
        d = DUR_RE.match(text, i)
        num, slash, den = d.groups()
        i = d.end()
        length = Fr(int(num) if num else 1)
        if slash:
            length /= int(den) if den else 2
        length *= unit
        if pitches:
            sc.events.append((t, length, pitches))
        t += length
    if t != bar_start:
        close_bar()
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        raise SystemExit(1)
    sc.length = t - start
    return sc


CHORD_Q = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7), "6": (0, 4, 7, 9)}


def chord_pcs(sym):
    m = re.match(r"([A-G])([#b]?)(.*)$", sym)
    root = STEP[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return root % 12, [(root + iv) % 12 for iv in CHORD_Q[m.group(3)]]


def chords(text, bar_len, start=Fr(0)):
    """'G | D7 G | ...' -> list of (start, length, symbol); bars split evenly."""
    out = []
    t = start
    for bar in text.split("|"):
        syms = bar.split()
        if not syms:
            continue
        part = bar_len / len(syms)
        for s in syms:
            if out and s == "-":
                st, ln, sy = out[-1]
                out[-1] = (st, ln + part, sy)
            else:
                out.append((t, part, s))
            t += part
    return out


def voicing(sym, low, count=3):
    """Close chord voicing with every note >= low (root position not forced)."""
    _, pcs = chord_pcs(sym)
    notes = []
    p = low
    while len(notes) < count:
        if p % 12 in pcs:
            notes.append(p)
        p += 1
    return notes


def bass_note(sym, low=40):
    root, _ = chord_pcs(sym)
    p = low
    while p % 12 != root:
        p += 1
    return p


def fifth_of(sym, low=40):
    root, _ = chord_pcs(sym)
    p = low
    while p % 12 != (root + 7) % 12:
        p += 1
    return p


# ---------------------------------------------------------------- midi song

class Track:
    def __init__(self, name, program, channel, volume=100, pan=64, reverb=40, chorus=0):
        self.name = name
        self.program = program
        self.channel = channel
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.chorus = chorus
        self.notes = []  # (start_q, end_q, pitch, velocity)
        self.ctrl = []   # (time_q, controller, value)

    def add(self, start, length, pitch, vel):
        self.notes.append((Fr(start), Fr(start) + Fr(length), int(pitch), int(vel)))


class Song:
    def __init__(self, name, bpm, meter, key, swing=Fr(0), seed=1):
        self.name = name
        self.bpm = bpm
        self.meter = meter
        self.key = key
        self.swing = swing
        self.tracks = []
        self.tempos = [(Fr(0), bpm)]
        self.rng = random.Random(seed)
        self.gain = 1.0

    def track(self, *a, **kw):
        tr = Track(*a, **kw)
        self.tracks.append(tr)
        return tr

    def ritardando(self, start, end, final_bpm, steps=8):
        for k in range(steps):
            t = Fr(start) + (Fr(end) - Fr(start)) * k / steps
            self.tempos.append((t, self.bpm + (final_bpm - self.bpm) * (k + 1) / steps))

    def tick(self, q):
        """Quarter-note time to ticks, with an optional gentle swing of eighths."""
        if self.swing:
            whole = q.numerator // q.denominator
            p = q - whole
            s = self.swing
            if p < Fr(1, 2):
                p = p * (Fr(1, 2) + s) / Fr(1, 2)
            else:
                p = Fr(1, 2) + s + (p - Fr(1, 2)) * (Fr(1, 2) - s) / Fr(1, 2)
            q = whole + p
        return int(round(q * TPQ))

    def save(self, path):
        mf = mido.MidiFile(type=1, ticks_per_beat=TPQ)
        end_q = max(n[1] for tr in self.tracks for n in tr.notes) + Fr(1, 2)
        end_tick = self.tick(end_q)

        t0 = mido.MidiTrack()
        num, den = self.meter
        evs = [(0, mido.MetaMessage("track_name", name=self.name, time=0)),
               (0, mido.MetaMessage("time_signature", numerator=num, denominator=den,
                                    clocks_per_click=24, notated_32nd_notes_per_beat=8, time=0)),
               (0, mido.MetaMessage("key_signature", key=self.key, time=0))]
        for q, bpm in sorted(self.tempos):
            evs.append((self.tick(q), mido.MetaMessage("set_tempo",
                                                       tempo=mido.bpm2tempo(bpm), time=0)))
        t0.extend(delta(evs, end_tick))
        mf.tracks.append(t0)

        for tr in self.tracks:
            ch = tr.channel
            vol = max(1, min(127, int(round(tr.volume * self.gain))))
            evs = [(0, mido.MetaMessage("track_name", name=tr.name, time=0)),
                   (0, mido.Message("program_change", channel=ch, program=tr.program, time=0)),
                   (0, mido.Message("control_change", channel=ch, control=7, value=vol, time=0)),
                   (0, mido.Message("control_change", channel=ch, control=10, value=tr.pan, time=0)),
                   (0, mido.Message("control_change", channel=ch, control=91, value=tr.reverb, time=0)),
                   (0, mido.Message("control_change", channel=ch, control=93, value=tr.chorus, time=0))]
            for q, cc, val in tr.ctrl:
                evs.append((self.tick(q), mido.Message("control_change", channel=ch,
                                                       control=cc, value=val, time=0)))
            for s, e, p, v in trimmed(tr.notes):
                a, b = self.tick(s), self.tick(e)
                if b <= a:
                    b = a + 1
                v = max(1, min(127, v))
                evs.append((a, mido.Message("note_on", channel=ch, note=p, velocity=v, time=0)))
                evs.append((b, mido.Message("note_off", channel=ch, note=p, velocity=0, time=0)))
            # all notes off for good measure at the very end
            evs.append((end_tick, mido.Message("control_change", channel=ch, control=123,
                                               value=0, time=0)))
            mt = mido.MidiTrack()
            mt.extend(delta(evs, end_tick))
            mf.tracks.append(mt)
        mf.save(path)
        return mf


def trimmed(notes):
    """Cut a note short where the same key is struck again before it ends."""
    out = []
    by_key = {}
    for n in sorted(notes):
        by_key.setdefault(n[2], []).append(n)
    for p, ns in by_key.items():
        for k, (s, e, _, v) in enumerate(ns):
            if k + 1 < len(ns) and ns[k + 1][0] < e:
                e = ns[k + 1][0]
            if e > s:
                out.append((s, e, p, v))
    return sorted(out)


def delta(evs, end_tick):
    """Sort absolute-time events (note-offs before note-ons) and add End of Track."""
    def order(e):
        t, msg = e
        if msg.is_meta:
            rank = 0
        elif msg.type == "note_off":
            rank = 1
        elif msg.type == "control_change":
            rank = 2
        else:
            rank = 3
        return (t, rank)
    evs = sorted(evs, key=order)
    out = []
    last = 0
    for t, msg in evs:
        out.append(msg.copy(time=t - last))
        last = t
    out.append(mido.MetaMessage("end_of_track", time=max(0, end_tick - last)))
    return out


# ---------------------------------------------------------------- helpers

def play(track, score, base_vel, accents, bar_len, rng, legato=Fr(9, 10),
         offset=Fr(0), transpose=0, jitter=3, min_gap=Fr(1, 16)):
    """Put a melody on a track; accents: per-position velocity factors."""
    step = bar_len / len(accents)
    for s, ln, ps in score.events:
        pos = ((s - offset) % bar_len) / step
        f = accents[int(pos)] if pos == int(pos) else accents[int(pos)] * 0.95
        vel = int(round(base_vel * f)) + rng.randint(-jitter, jitter)
        dur = ln * legato if ln * (1 - legato) >= min_gap else max(ln - min_gap, ln / 2)
        for p in ps:
            track.add(s, dur, p + transpose, vel)


def score_slice(score, t0, t1, shift=Fr(0)):
    out = Score()
    out.events = [(s + shift, ln, ps) for s, ln, ps in score.events if t0 <= s < t1]
    out.length = t1 - t0
    return out


def join(*parts):
    """Concatenate scores in time."""
    out = Score()
    t = Fr(0)
    for sc in parts:
        out.events += [(s + t, ln, ps) for s, ln, ps in sc.events]
        t += sc.length
    out.length = t
    return out


def shifted(score, dt):
    out = Score()
    out.events = [(s + dt, ln, ps) for s, ln, ps in score.events]
    out.length = score.length
    return out


# ================================================================ the tunes

def cooleys():
    """Cooley's, reel in E dorian. Cut time, AABB played twice."""
    E8 = Fr(1, 2)
    bar = Fr(4)
    a_body = ("EBBA B2EB|B2AB dBAG|FDAD BDAD|FDAD dAFA|"
              "EBBA B2EB|B2AB defg|afge dBAF|")
    b_body = ("eB B2 efge|eB B2 gedB|A2FA DAFA|A2FA defg|"
              "eB B2 eBgB|eB B2 defg|afge dBAF|")
    text = "D2|"
    for rnd in range(2):
        text += a_body + "DEFD E2D2|" + a_body + "DEFD E2gf|"
        text += b_body + "DEFD E2gf|" + b_body + ("DEFD E2D2|" if rnd == 0 else "DEFD E2z2|")
    text += "E8|"
    mel = parse(text, "Edor", E8, bar, "cooleys", pickup=Fr(1))
    pick = Fr(1)
    a_ch = "Em - | Em - | D - | D - | Em - | Em - | D Bm | D Em | "
    b_ch = "Em - | Em - | D - | D - | Em - | Em - | D Bm | D Em | "
    prog = (a_ch * 2 + b_ch * 2) * 2 + "Em"
    chs = chords(prog, bar, start=pick)

    song = Song("Cooley's", 208, (2, 2), "Em", swing=Fr(1, 25), seed=11)
    flute = song.track("Flute", 73, 0, volume=96, pan=50, reverb=50)
    fiddle = song.track("Fiddle", 40, 1, volume=92, pan=78, reverb=50)
    guitar = song.track("Guitar", 25, 2, volume=88, pan=40, reverb=45)
    bass = song.track("Bass", 32, 3, volume=88, pan=64, reverb=20)
    acc = [1.0, 0.8, 0.9, 0.8, 0.95, 0.8, 0.9, 0.8]
    half = pick + 32 * bar
    first = score_slice(mel, 0, half)
    second = score_slice(mel, half, mel.length + 1)
    play(flute, first, 82, acc, bar, song.rng, offset=pick)
    play(fiddle, second, 80, acc, bar, song.rng, offset=pick)
    play(flute, second, 58, acc, bar, song.rng, offset=pick, transpose=12)
    reel_backing(song, chs, guitar, bass, end=mel.length)
    song.ritardando(mel.length - 6, mel.length - 1, 170)
    return song


def reel_backing(song, chs, guitar, bass, end, gvel=58, bvel=62):
    """Boom-chick backing for a 2/2 reel: bass on the beats, strums between."""
    last = chs[-1][0]
    for st, ln, sym in chs:
        if st == last:
            for k, p in enumerate(voicing(sym, 52, 4)):
                guitar.add(st + Fr(k, 48), 6, p, gvel)
            bass.add(st, 6, bass_note(sym), bvel)
            continue
        q = Fr(0)
        while q < ln:
            beat = st + q
            if q % 2 == 0:
                bn = bass_note(sym) if (beat // 2) % 2 == 0 else fifth_of(sym, 36)
                bass.add(beat, Fr(9, 10), bn, bvel + song.rng.randint(-2, 2))
            else:
                # off-beat strum, spread by a few milliseconds
                for k, p in enumerate(voicing(sym, 52, 4)):
                    guitar.add(beat + Fr(k, 96), Fr(7, 10), p, gvel + song.rng.randint(-3, 2))
            q += 1


def kesh():
    """The Kesh, jig in G. 6/8, AABB twice."""
    E8 = Fr(1, 2)
    bar = Fr(3)
    a1 = "GFG GAB|ABA ABd|edd gdd|edB dBA|GFG GAB|ABA ABd|edd gdB|AGF G3|"
    b1 = "BAB dBd|ege dBA|BAB dBG|ABA AGA|BAB dBd|ege dBd|gfg aga|bgf g3|"
    text = (a1 * 2 + b1 * 2) * 2 + "G6|"
    mel = parse(text, "G", E8, bar, "kesh")
    a_ch = "G | D | G | Em D | G | D | C G | D G | "
    b_ch = "G | C D | G | D | G | C G | Em D | G - | "
    chs = chords((a_ch * 2 + b_ch * 2) * 2 + "G", bar)

    song = Song("The Kesh", 112, (6, 8), "G", seed=22)
    song.tempos = [(Fr(0), 112 * 3 // 2)]  # dotted quarter = 112
    song.bpm = 168
    fiddle = song.track("Fiddle", 40, 0, volume=94, pan=72, reverb=50)
    whistle = song.track("Recorder", 74, 1, volume=80, pan=50, reverb=55)
    piano = song.track("Piano", 0, 2, volume=84, pan=44, reverb=40)
    bass = song.track("Bass", 32, 3, volume=84, pan=64, reverb=20)
    acc = [1.0, 0.78, 0.86, 0.94, 0.78, 0.86]
    half = 32 * bar
    play(fiddle, mel, 80, acc, bar, song.rng)
    play(whistle, score_slice(mel, half, mel.length + 1), 60, acc, bar, song.rng, transpose=12)
    jig_backing(song, chs, piano, bass, mel.length)
    song.ritardando(mel.length - 4, mel.length - 1, 130)
    return song


def jig_backing(song, chs, keys, bass, end, kvel=56, bvel=60, low=55):
    """Jig 'boom-chick': bass on each dotted beat, chord on the third eighth."""
    last = chs[-1][0]
    for st, ln, sym in chs:
        if st == last:
            for p in voicing(sym, low, 3):
                keys.add(st, Fr(9, 2), p, kvel)
            bass.add(st, Fr(9, 2), bass_note(sym), bvel)
            continue
        q = Fr(0)
        while q < ln:
            beat = st + q
            bn = bass_note(sym) if q % 3 == 0 else fifth_of(sym, 36)
            bass.add(beat, Fr(4, 5), bn, bvel + song.rng.randint(-2, 2))
            for p in voicing(sym, low, 3):
                keys.add(beat + 1, Fr(9, 20), p, kvel + song.rng.randint(-3, 2))
            q += Fr(3, 2)


def morrisons():
    """Morrison's jig, E dorian, played gently with a pipes-like drone."""
    E8 = Fr(1, 2)
    bar = Fr(3)
    a1 = "E3 B3|EBE AFD|EDE B3|dcB AFD|E3 B3|EBE AFD|G3 FGA|dAG FED|"
    b1 = "Bee fee|aee fee|Bee fee|a2g fed|Bee fee|aee fee|gfe d2A|BAG FED|"
    text = (a1 * 2 + b1 * 2) * 2 + "E6|"
    mel = parse(text, "Edor", E8, bar, "morrisons")
    a_ch = "Em | Em D | Em | Bm D | Em | Em D | G | D - | "
    b_ch = "Em | A | Em | D | Em | A | Em D | G D | "
    chs = chords((a_ch * 2 + b_ch * 2) * 2 + "Em", bar)

    song = Song("Morrison's", 138, (6, 8), "Em", seed=33)
    rec = song.track("Recorder", 74, 0, volume=96, pan=60, reverb=60)
    harp = song.track("Harp", 46, 1, volume=92, pan=40, reverb=60)
    drone = song.track("Drone", 48, 2, volume=70, pan=84, reverb=60)
    flute = song.track("Flute", 73, 3, volume=80, pan=80, reverb=60)
    acc = [1.0, 0.8, 0.86, 0.94, 0.8, 0.86]
    half = 32 * bar
    play(rec, mel, 80, acc, bar, song.rng)
    play(flute, score_slice(mel, half, mel.length + 1), 56, acc, bar, song.rng, transpose=-12)
    # harp: a broken chord per dotted beat, rising
    last = chs[-1][0]
    for st, ln, sym in chs:
        if st == last:
            for k, p in enumerate([bass_note(sym, 40)] + voicing(sym, 55, 3)):
                harp.add(st + Fr(k, 8), 5, p, 58)
            continue
        q = Fr(0)
        while q < ln:
            notes = [bass_note(sym, 40)] + voicing(sym, 52, 2)
            for k, p in enumerate(notes):
                harp.add(st + q + k * Fr(1, 2), Fr(3, 2) - k * Fr(1, 2) + Fr(1, 4), p,
                         (60 if k == 0 else 52) + song.rng.randint(-3, 2))
            q += Fr(3, 2)
    # drone on E and B, breathing once per eight bars
    t = Fr(0)
    while t < mel.length - bar:
        ln = min(8 * bar, mel.length - bar - t)
        for p in (40, 47):
            drone.add(t, ln - Fr(1, 4), p, 46)
        t += 8 * bar
    for p in (40, 47, 52):
        drone.add(mel.length - bar, 5, p, 46)
    song.ritardando(mel.length - 4, mel.length - 1, 100)
    return song


def drowsy_maggie():
    """Drowsy Maggie, reel (E dorian / D). Cut time, AABB three times."""
    E8 = Fr(1, 2)
    bar = Fr(4)
    a1 = "E2BE dEBE|E2BE AFDF|E2BE dEBE|BABc dAFD|"
    b1 = "d2fd c2ec|defg afge|d2fd c2ec|BABc dAFA|"
    b_last = "d2fd c2ec|defg afge|d2fd c2ec|BABc dAFD|"
    text = (a1 * 2 + b1 + b1) * 2 + a1 * 2 + b1 + b_last + "D8|"
    mel = parse(text, "Edor", E8, bar, "drowsy")
    a_ch = "Em - | Em D | Em - | A D | "
    b_ch = "D A | D A | D A | A D | "
    chs = chords((a_ch * 2 + b_ch * 2) * 3 + "D", bar)

    song = Song("Drowsy Maggie", 200, (2, 2), "D", swing=Fr(1, 25), seed=44)
    banjo = song.track("Banjo", 105, 0, volume=84, pan=44, reverb=40)
    rec = song.track("Recorder", 74, 1, volume=92, pan=80, reverb=55)
    guitar = song.track("Guitar", 24, 2, volume=92, pan=30, reverb=45)
    bass = song.track("Bass", 32, 3, volume=88, pan=64, reverb=20)
    acc = [1.0, 0.8, 0.9, 0.8, 0.95, 0.8, 0.9, 0.8]
    part = 16 * bar
    play(banjo, score_slice(mel, 0, part), 80, acc, bar, song.rng)
    play(rec, score_slice(mel, part, mel.length + 1), 80, acc, bar, song.rng)
    play(banjo, score_slice(mel, part, 2 * part), 54, acc, bar, song.rng, transpose=-12)
    play(banjo, score_slice(mel, 2 * part, mel.length + 1), 62, acc, bar, song.rng)
    reel_backing(song, chs, guitar, bass, end=mel.length)
    song.ritardando(mel.length - 6, mel.length - 1, 160)
    return song


def minuet():
    """Minuet in G (Anna Magdalena notebook, Petzold). Flute, violin and strings."""
    E8 = Fr(1, 2)
    bar = Fr(3)
    a = ("d2 GABc|d2 G2 G2|e2 cdef|g2 G2 G2|c2 dcBA|B2 cBAG|F2 GABG|A6|"
         "d2 GABc|d2 G2 G2|e2 cdef|g2 G2 G2|c2 dcBA|B2 cBAG|A2 BAGF|G6|")
    b = ("b2 gabg|a2 defd|g2 efgd|^c2 B^c A2|AB^cdef|g2 f2 e2|f2 A2 ^c2|d6|"
         "d2 GFG2|e2 GFG2|d2 c2 B2|AGFG A2|DEFGAB|c2 B2 A2|Bd G2 F2|G6|")
    text = a + a + b + b
    mel = parse(text, "G", E8, bar, "minuet")
    a_ch = "G | G | C | G | Am | G | D | D | G | G | C | G | Am | G | D7 | G | "
    b_ch = ("G | D | Em | A | A | A7 | D D A7 | D | "
            "G | C | G | D7 | G | Am | G D7 | G | ")
    chs = chords(a_ch * 2 + b_ch * 2, bar)

    song = Song("Minuet in G", 116, (3, 4), "G", seed=55)
    flute = song.track("Flute", 73, 0, volume=96, pan=56, reverb=60)
    violin = song.track("Violins", 48, 1, volume=84, pan=76, reverb=60)
    harp = song.track("Harp", 46, 2, volume=86, pan=40, reverb=55)
    cello = song.track("Cello", 42, 3, volume=88, pan=70, reverb=50)
    pad = song.track("Strings", 49, 4, volume=70, pan=90, reverb=70)
    acc = [1.0, 0.85, 0.9, 0.85, 0.92, 0.85]
    sec = 16 * bar
    # A (flute), A again (violins), B (flute), B again (flute + violins)
    play(flute, score_slice(mel, 0, sec), 80, acc, bar, song.rng, legato=Fr(17, 20))
    play(violin, score_slice(mel, sec, 2 * sec), 76, acc, bar, song.rng, legato=Fr(19, 20))
    play(flute, score_slice(mel, 2 * sec, 3 * sec), 80, acc, bar, song.rng, legato=Fr(17, 20))
    play(flute, score_slice(mel, 3 * sec, 4 * sec), 78, acc, bar, song.rng, legato=Fr(17, 20))
    play(violin, score_slice(mel, 3 * sec, 4 * sec), 60, acc, bar, song.rng,
         legato=Fr(19, 20), transpose=-12)
    last = chs[-1][0]
    for st, ln, sym in chs:
        bl = bass_note(sym, 36)
        if st == last:
            cello.add(st, 4, bl, 62)
            for p in voicing(sym, 55, 3):
                harp.add(st, 4, p, 54)
                pad.add(st, 4, p, 44)
            continue
        # cello on the downbeat, harp on two and three, soft string pad
        if (st % bar) == 0:
            cello.add(st, Fr(3, 2) if ln == bar else ln * Fr(9, 10), bl, 60 + song.rng.randint(-2, 2))
        q = Fr(0)
        while q < ln:
            if (st + q) % bar != 0:
                for p in voicing(sym, 55, 3):
                    harp.add(st + q, Fr(4, 5), p, 50 + song.rng.randint(-3, 2))
            q += 1
        for p in voicing(sym, 55, 3):
            pad.add(st, ln - Fr(1, 8), p, 40)
    song.ritardando(mel.length - 3, mel.length, 90, steps=6)
    return song


def fur_elise():
    """Fur Elise: A part, middle part, the F major episode, A part again."""
    S16 = Fr(1, 4)
    bar = Fr(3, 2)
    # right hand
    pick = "e^d|"
    a_body = ("e^de B=dc|A2z CEA|B2z E^GB|c2z Ee^d|"
              "e^de B=dc|A2z CEA|B2z EcB|")
    a_rep = a_body + "A2z2 e^d|"
    a_end = a_body + "A2z Bcd|"
    b_body = ("e3 Gfe|d3 Fed|c3 Edc|B2z Eez|zee' zz^d|ez z^de^d|"
              "e^de B=dc|A2z CEA|B2z E^GB|c2z Ee^d|"
              "e^de B=dc|A2z CEA|B2z EcB|")
    b_rep = b_body + "A2z Bcd|"
    b_end = b_body + "A2z2 z2|"
    ep = ("c2 f3e|e2 d2 _ba|agfedc|_B2A2 A/G/A/_B/|c4 d^d|e3 efA|c4 dB|"
          "c/g/G/g/A/g/B/g/c/g/d/g/|e/g/c'/b/a/g/f/e/d/g/f/d/|"
          "c/g/G/g/A/g/B/g/c/g/d/g/|e/g/c'/b/a/g/f/e/d/g/f/d/|"
          "e/f/e/^d/e/B/e/^d/e/B/e/^d/|e3Be^d|e3Bez|z^dezz^d|ezz^de^d|")
    a_last = a_body + "A2z2z2|"
    rh_text = pick + a_rep + a_end + b_rep + b_end + ep + a_last + "[CEA]6|[CEA]6|"
    # left hand, bar for bar
    lh_a = ("z6|A,,E,A,z3|E,,E,^G,z3|A,,E,A,z3|z6|A,,E,A,z3|E,,E,^G,z3|A,,E,A,z3|")
    lh_b = ("C,G,Cz3|G,,G,B,z3|A,,E,A,z3|E,,E,Ez3|z6|z6|"
            "z6|A,,E,A,z3|E,,E,^G,z3|A,,E,A,z3|z6|A,,E,A,z3|E,,E,^G,z3|A,,E,A,z3|")
    lh_ep = ("F,A,CA,CA,|C,G,_B,G,_B,G,|F,A,CA,CA,|F,A,CA,CA,|F,A,CA,CA,|C,G,CG,CG,|"
             "G,,D,G,B,G,D,|[C,G,]6|[C,G,]4G,,2|[C,G,]6|[C,G,]4G,,2|[E,,B,,E,]6|z6|z6|z6|z6|")
    lh_text = "z2|" + lh_a * 2 + lh_b * 2 + lh_ep + lh_a + "[A,,,A,,]6|[A,,,A,,]6|"
    rh = parse(rh_text, "Am", S16, bar, "elise-rh", pickup=Fr(1, 2))
    lh = parse(lh_text, "Am", S16, bar, "elise-lh", pickup=Fr(1, 2))
    assert rh.length == lh.length, (rh.length, lh.length)

    song = Song("Fur Elise", 66, (3, 8), "Am", seed=66)
    right = song.track("Piano RH", 0, 0, volume=100, pan=58, reverb=45)
    left = song.track("Piano LH", 0, 1, volume=100, pan=70, reverb=45)
    acc = [1.0, 0.86, 0.92, 0.86, 0.92, 0.86]
    play(right, rh, 80, acc, bar, song.rng, offset=Fr(1, 2), legato=Fr(19, 20), jitter=2)
    # left hand arpeggios ring on to the end of their bar, as with the pedal
    for s, ln, ps in lh.events:
        bar_end = Fr(1, 2) + ((s - Fr(1, 2)) // bar + 1) * bar
        end = max(s + ln, bar_end - Fr(1, 16))
        for p in ps:
            left.add(s, end - s, p, 60 + song.rng.randint(-2, 2))
    # final chord: rolled a little and held
    fin = rh.length - 2 * bar
    right.notes = [n for n in right.notes if n[0] < fin]
    left.notes = [n for n in left.notes if n[0] < fin]
    for k, p in enumerate((33, 45, 52, 57, 60, 64, 69)):
        (left if p < 57 else right).add(fin + Fr(k, 24), 2 * bar + Fr(1, 2) - Fr(k, 24), p,
                                       60 if p < 57 else 68)
    song.ritardando(fin - 2 * bar, fin + bar, 48, steps=6)
    return song


def augustin():
    """Ach du lieber Augustin as a lively Laendler in G, with our own trio in C."""
    E8 = Fr(1, 2)
    bar = Fr(3)
    aug = ("d3 edc|B2 G2 G2|A2 D2 D2|B2 G2 G2|d3 edc|B2 G2 G2|A2 D2 D2|G6|"
           "A2 D2 D2|B2 G2 G2|A2 D2 D2|B2 G2 G2|d3 edc|B2 G2 G2|A2 D2 D2|G6|")
    # second time round with a little fill-in on the long notes
    aug2 = ("d3 edc|B2 G2 G2|A2 D2 D2|B2 G2 G2|d3 edc|B2 G2 G2|A2 D2 D2|G2 Bdg2|"
            "A2 D2 D2|B2 G2 G2|A2 D2 D2|B2 G2 G2|d3 edc|B2 G2 G2|A2 D2 D2|G2 DEF2|")
    trio = ("G2 c2 e2|g4 fe|d2 f2 a2|a4 g2|B2 d2 g2|f2 ed e2|d2 G2 B2|c6|"
            "efe dcd|e4 c2|fgf ede|f4 d2|gag fed|c2 e2 a2|g2 d2 B2|c4 d2|")
    intro = "z6|z6|z6|z4 D2|"
    text = intro + aug + aug2 + trio + aug + "z6|"
    mel = parse(text, "G", E8, bar, "augustin")
    intro_ch = "G | G | D7 | D7 | "
    aug_ch = "G | G | D7 | G | G | G | D7 | G | D7 | G | D7 | G | G | G | D7 | G | "
    trio_ch = "C | C | Dm | G7 | G | G7 | G7 | C | C | C | Dm | G7 | C | Am | G7 | C D7 | "
    chs = chords(intro_ch + aug_ch * 2 + trio_ch + aug_ch + "G", bar)

    song = Song("Ach du lieber Augustin", 168, (3, 4), "G", seed=77)
    violin = song.track("Violin", 40, 0, volume=92, pan=70, reverb=45)
    clar = song.track("Clarinet", 71, 1, volume=90, pan=54, reverb=45)
    accord = song.track("Accordion", 21, 2, volume=74, pan=40, reverb=40)
    tuba = song.track("Tuba", 58, 3, volume=82, pan=64, reverb=25)
    acc = [1.0, 0.85, 0.9, 0.85, 0.92, 0.85]
    s_intro = 4 * bar
    s_aug = 16 * bar
    play(violin, score_slice(mel, 0, s_intro + s_aug), 80, acc, bar, song.rng, legato=Fr(4, 5))
    play(clar, score_slice(mel, s_intro + s_aug, s_intro + 2 * s_aug), 80, acc, bar, song.rng,
         legato=Fr(4, 5))
    play(violin, score_slice(mel, s_intro + s_aug, s_intro + 2 * s_aug), 56, acc, bar, song.rng,
         legato=Fr(4, 5), transpose=12)
    play(clar, score_slice(mel, s_intro + 2 * s_aug, s_intro + 3 * s_aug), 80, acc, bar,
         song.rng, legato=Fr(9, 10))
    play(violin, score_slice(mel, s_intro + 3 * s_aug, mel.length + 1), 80, acc, bar, song.rng,
         legato=Fr(4, 5))
    play(clar, score_slice(mel, s_intro + 3 * s_aug, mel.length + 1), 58, acc, bar, song.rng,
         legato=Fr(4, 5), transpose=-12)
    last = chs[-1][0]
    for st, ln, sym in chs:
        if st == last:
            tuba.add(st, 3, bass_note(sym, 31), 62)
            for p in voicing(sym, 55, 3):
                accord.add(st, 3, p, 52)
            continue
        # oom-pah-pah, the tuba alternating root and fifth from bar to bar
        n_bar = int(st // bar)
        bn = bass_note(sym, 31) if n_bar % 2 == 0 else fifth_of(sym, 28)
        q = Fr(0)
        while q < ln:
            if (st + q) % bar == 0:
                tuba.add(st + q, Fr(4, 5), bn, 64 + song.rng.randint(-2, 2))
            else:
                for p in voicing(sym, 55, 3):
                    accord.add(st + q, Fr(11, 20), p, 50 + song.rng.randint(-3, 2))
            q += 1
    song.ritardando(mel.length - 2 * bar, mel.length, 120, steps=6)
    return song


def rain_dance():
    """Our own cheerful rain tune in F: marimba and music box, pizzicato, celesta drops."""
    E8 = Fr(1, 2)
    bar = Fr(4)
    a = "fac'a g2f2|egc'g f2e2|dfad' c'af2|g3a g2z2|fac'a g2f2|d'c'ba g2b2|agfe g2c2|"
    b = "b2ba g2f2|a2ag f2c2|gabg d'2b2|c'3b a2g2|b2ba g2f2|a2ag f2d2|gfed c2e2|g4 z4|"
    text = ("z8|z8|" + a + "f4 z4|" + a + "f2cf z4|" + b + a + "f2 z2 z4|"
            "fac'f' z4|")
    mel = parse(text, "F", E8, bar, "rain")
    intro_ch = "F | C7 | "
    a_ch = "F | C7 | Dm | C | F | Bb Gm | C7 | F | "
    b_ch = "Bb | F | Gm | C7 | Bb | F Dm | Gm C7 | C7 | "
    chs = chords(intro_ch + a_ch * 2 + b_ch + a_ch + "F | F", bar)

    song = Song("Regendansje", 116, (4, 4), "F", seed=88)
    marimba = song.track("Marimba", 12, 0, volume=110, pan=56, reverb=50)
    celesta = song.track("Celesta", 8, 1, volume=88, pan=88, reverb=70)
    glock = song.track("Glockenspiel", 9, 2, volume=100, pan=30, reverb=70)
    pizz = song.track("Pizzicato", 45, 3, volume=96, pan=40, reverb=45)
    vib = song.track("Vibraphone", 11, 4, volume=70, pan=80, reverb=60)
    box = song.track("Music box", 10, 5, volume=84, pan=70, reverb=65)
    acc = [1.0, 0.8, 0.9, 0.8, 0.95, 0.8, 0.9, 0.8]
    play(marimba, mel, 84, acc, bar, song.rng, legato=Fr(1))
    play(box, mel, 64, acc, bar, song.rng, legato=Fr(1))
    rng = song.rng
    last = chs[-1][0]
    for st, ln, sym in chs:
        n_bar = int(st // bar)
        if st == last:
            pizz.add(st, 2, bass_note(sym, 41), 62)
            for p in voicing(sym, 60, 3):
                pizz.add(st, 2, p, 54)
                vib.add(st, 4, p + 12, 46)
            glock.add(st, 3, 89, 66)
            continue
        q = Fr(0)
        while q < ln:
            beat = st + q
            b_in = int(beat % bar)
            if b_in in (0, 2):
                p = bass_note(sym, 41) if b_in == 0 else fifth_of(sym, 36)
                pizz.add(beat, Fr(1, 2), p, 62 + rng.randint(-2, 2))
            else:
                for p in voicing(sym, 60, 3):
                    pizz.add(beat, Fr(1, 2), p, 52 + rng.randint(-3, 2))
            q += 1
        # raindrops: a few high chord notes at random eighths
        _, pcs = chord_pcs(sym)
        drops = rng.sample(range(1, int(ln * 2)), min(2, int(ln * 2) - 1))
        for d in sorted(drops):
            p = rng.choice([x for x in range(84, 98) if x % 12 in pcs])
            celesta.add(st + Fr(d, 2), Fr(1, 2), p, 44 + rng.randint(-4, 4))
        if st % (4 * bar) == 0 and st > 0:
            glock.add(st, 1, bass_note(sym, 84), 66)
        # a soft vibraphone chord under every other bar
        if n_bar % 2 == 0 and st % bar == 0:
            for p in voicing(sym, 65, 3):
                vib.add(st, ln * 2 - Fr(1, 4) if ln == bar else ln, p, 38)
    song.ritardando(mel.length - bar, mel.length, 96, steps=4)
    return song


TUNES = [
    ("cooleys.mid", cooleys),
    ("wilucome.mid", kesh),
    ("pipeswed.mid", morrisons),
    ("highreel.mid", drowsy_maggie),
    ("ballet.mid", minuet),
    ("furelise2.mid", fur_elise),
    ("duits.mid", augustin),
    ("singingrain.mid", rain_dance),
]

# per-tune channel volume scale, set so the tunes sound about equally loud
# (balanced over renderings with both FluidR3_GM and TimGM6mb)
GAIN = {
    "cooleys.mid": 0.99, "wilucome.mid": 1.11, "pipeswed.mid": 0.88, "highreel.mid": 1.03,
    "ballet.mid": 0.88, "furelise2.mid": 1.27, "duits.mid": 1.08, "singingrain.mid": 1.02,
}


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    only = set(sys.argv[1:])
    for fname, make in TUNES:
        if only and fname not in only:
            continue
        song = make()
        song.gain = GAIN.get(fname, 1.0)
        mf = song.save(os.path.join(OUT_DIR, fname))
        print("%-16s %6.1f s" % (fname, mf.length))


if __name__ == "__main__":
    main()

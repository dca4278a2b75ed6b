// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Keeps any tune at most as loud as the shipped ones, which it leaves alone: a slow leveller
/// holds the loudness (a running mean power over some 0.2 s) under LoudnessCeiling, and a
/// limiter with instant attack keeps every sample under PeakCeiling. The shipped tunes peak
/// at -7.5 dBFS and reach -16.9 dBFS over their loudest 0.4 s, so a dense General MIDI file
/// neither clips nor drowns the effects.
class MusicLimiter {
public:
    static constexpr float PeakCeiling = 0.5f;       // -6 dBFS
    static constexpr float LoudnessCeiling = 0.145f; // -16.8 dBFS
    explicit MusicLimiter(int sampleRate);

    /// Lowers `frames` interleaved stereo frames (full scale is 1) in place where needed.
    void process(float* stereo, int frames);
    /// Forgets what it heard (a new tune).
    void reset();

private:
    float m_powerCoefficient;
    float m_attack;
    float m_release;
    float m_peakRelease;
    float m_power = 0;
    float m_levelGain = 1;
    float m_peakGain = 1;
};

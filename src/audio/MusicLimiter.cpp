// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/MusicLimiter.h"

#include <algorithm>
#include <cmath>

namespace {
// The step of a one-pole smoother that settles with time constant `seconds`.
float coefficient(int sampleRate, float seconds)
{
    // At 44100 Hz, 0.01 s spans 441 frames, which gives a step of about 0.0023 per frame.
    return 1.0f - std::exp(-1.0f / (seconds * float(std::max(sampleRate, 1))));
}
} // namespace

MusicLimiter::MusicLimiter(int sampleRate)
    : m_powerCoefficient(coefficient(sampleRate, 0.2f)), m_attack(coefficient(sampleRate, 0.01f)),
      m_release(coefficient(sampleRate, 1.0f)), m_peakRelease(coefficient(sampleRate, 0.3f))
{
}

void MusicLimiter::reset()
{
    m_power = 0;
    m_levelGain = 1;
    m_peakGain = 1;
}

void MusicLimiter::process(float* stereo, int frames)
{
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        // Measured before any gain is applied, so the leveller does not react to its own
        // reduction.
        m_power += ((left * left + right * right) / 2 - m_power) * m_powerCoefficient;
        const float loudness = std::sqrt(m_power);
        // A loudness of 0.29 gives a target of 0.5; silence takes the other branch and never
        // divides by zero.
        const float target = loudness > LoudnessCeiling ? LoudnessCeiling / loudness : 1.0f;
        m_levelGain += (target - m_levelGain) * (target < m_levelGain ? m_attack : m_release);
        left *= m_levelGain;
        right *= m_levelGain;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // From a gain of 1, a peak of 0.8 sets 0.625, so this same frame leaves at 0.5.
        if (peak * m_peakGain > PeakCeiling)
            m_peakGain = PeakCeiling / peak;
        left *= m_peakGain;
        right *= m_peakGain;
        // Recovers after the frame is scaled, so the raised gain meets the next peak's check
        // before use.
        m_peakGain += (1.0f - m_peakGain) * m_peakRelease;
    }
}

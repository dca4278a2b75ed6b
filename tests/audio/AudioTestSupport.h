// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <functional>

namespace audiotest {

/// While alive: SDL's disk driver writes what is mixed (s16le stereo 44100 Hz) into a
/// file of its own temporary folder, `delayMs` between buffers (0: as fast as it can,
/// below 0: in real time).
/// Open the AudioService after creating it; the previous driver setting comes back after.
class DiskAudio {
public:
    explicit DiskAudio(int delayMs = 0);
    ~DiskAudio();
    /// Points the driver at a new file (for the next opening of the device).
    QString nextFile();
    QString file() const { return m_file; }
    /// Bytes written to the current file so far.
    qint64 written() const;
    /// Waits (at most `timeoutMs`) until the file holds `bytes` more than `from`.
    bool waitForBytes(qint64 from, qint64 bytes, int timeoutMs = 20000) const;

private:
    QTemporaryDir m_dir;
    QString m_file;
    int m_count = 0;
    QByteArray m_oldDriver, m_oldFile, m_oldDelay;
};

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4; // s16 stereo

/// The 16-bit samples of a raw s16le file.
QVector<qint16> readSamples(const QString& path);
/// Largest absolute sample.
int peak(const QVector<qint16>& samples, int from = 0);
/// Root mean square of the samples from `from` on.
double rms(const QVector<qint16>& samples, int from = 0);
/// Number of separate sounds: runs of 10 ms windows louder than a tenth of the loudest
/// window, split by at least 100 ms of quiet.
int countBursts(const QVector<qint16>& samples);

/// A WAVE image of a square wave: stereo 16-bit 44100 Hz, `frames` frames, never zero.
QByteArray squareWav(int frames, int amplitude = 6000);
/// A MIDI file (format 0, 480 ticks a quarter at 120 bpm): one note of `noteTicks` on
/// channel 1 with `program`, the track ending at `songTicks`.
QByteArray oneNoteMidi(int program, int noteTicks, int songTicks);
/// `beats` beats at 240 a minute of all 16 channels at full volume and velocity, six notes
/// each (drums on channel 10): far louder than any tune of ours.
QByteArray denseMidi(int beats);
/// Writes `bytes` to `path`; true on success.
bool writeFile(const QString& path, const QByteArray& bytes);
/// The bytes of the file `path`; empty when it cannot be read.
QByteArray readFile(const QString& path);

/// Collects warnings of the program while alive.
class WarningCatcher {
public:
    WarningCatcher();
    ~WarningCatcher();
    QStringList warnings() const;
};

/// Polls `done` every millisecond until it holds or `timeoutMs` passed; its last result.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000);

} // namespace audiotest

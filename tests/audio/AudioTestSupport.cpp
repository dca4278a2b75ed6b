// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace audiotest {

namespace {

// Makes sounds for the audio tests, captures what SDL mixes and measures the result. The WAV and
// MIDI builders put their files together byte by byte with the append helpers, DiskAudio sends
// SDL's output to a file through environment variables, and readSamples() turns that file into
// numbers for peak(), rms() and countBursts(). Warnings go through a message handler into one list
// shared by the whole program, guarded by a mutex.
void setEnv(const char* name, const QByteArray& value)
{
    // Null stands for "not set" and is kept apart from an empty value, so restoring a variable
    // that did not exist removes it again.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QByteArray envOrNull(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
}

void appendLE(QByteArray& out, quint32 value, int bytes)
{
    // Lowest byte first, as WAV wants: 44100 is 0xAC44 and gives 44 AC 00 00 in four bytes.
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendBE(QByteArray& out, quint32 value, int bytes)
{
    // Highest byte first, as MIDI wants: 500000 is 0x07A120 and gives 07 A1 20 in three bytes.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendVarLen(QByteArray& out, quint32 value)
{
    // MIDI's variable length number: groups of seven bits, highest first, with the top bit set on
    // all but the last. 480 splits into 3 and 96 and gives 83 60.
    QByteArray bytes;
    bytes.prepend(char(value & 0x7F));
    while ((value >>= 7) != 0)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    out.append(bytes);
}

// Messages may come from other threads, such as an audio thread, while a test reads the list.
QMutex s_warningsMutex;
QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

void catchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings of Qt or other libraries are left out, so the tests count only the program's own
    // categories.
    if (type == QtWarningMsg && QByteArray(context.category).startsWith("wagonella")) {
        QMutexLocker lock(&s_warningsMutex);
        s_warnings << message;
    }
    // Outside the lock, and for caught messages too, so that they still reach the usual output.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

DiskAudio::DiskAudio(int delayMs)
    : m_oldDriver(envOrNull("SDL_AUDIODRIVER")), m_oldFile(envOrNull("SDL_DISKAUDIOFILE")),
      m_oldDelay(envOrNull("SDL_DISKAUDIODELAY"))
{
    qputenv("SDL_AUDIODRIVER", "disk");
    // Below zero the variable is removed, which leaves the pace to SDL's own default.
    setEnv("SDL_DISKAUDIODELAY", delayMs < 0 ? QByteArray() : QByteArray::number(delayMs));
    nextFile();
}

DiskAudio::~DiskAudio()
{
    setEnv("SDL_AUDIODRIVER", m_oldDriver);
    setEnv("SDL_DISKAUDIOFILE", m_oldFile);
    setEnv("SDL_DISKAUDIODELAY", m_oldDelay);
}

QString DiskAudio::nextFile()
{
    // The counter gives out1.raw, out2.raw and so on, so earlier recordings stay readable.
    m_file = m_dir.filePath(QStringLiteral("out%1.raw").arg(++m_count));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_file));
    return m_file;
}

qint64 DiskAudio::written() const
{
    // A new QFileInfo each time avoids a remembered size while SDL is still writing. A file that
    // does not exist yet counts as 0.
    return QFileInfo(m_file).size();
}

bool DiskAudio::waitForBytes(qint64 from, qint64 bytes, int timeoutMs) const
{
    return waitFor([&] { return written() >= from + bytes; }, timeoutMs);
}

QVector<qint16> readSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QVector<qint16> samples(bytes.size() / 2);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return samples;
}

int peak(const QVector<qint16>& samples, int from)
{
    int best = 0;
    // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
    for (int i = std::max(from, 0); i < samples.size(); ++i)
        best = std::max(best, std::abs(int(samples[i])));
    return best;
}

double rms(const QVector<qint16>& samples, int from)
{
    from = std::max(from, 0);
    // Nothing to measure gives 0 and avoids dividing by zero below.
    if (from >= samples.size())
        return 0;
    double sum = 0;
    for (int i = from; i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / (samples.size() - from));
}

int countBursts(const QVector<qint16>& samples)
{
    // 441 frames of two samples make 882. An incomplete window at the end is not measured.
    const int window = kRate / 100 * 2; // 10 ms of stereo samples
    QVector<double> levels;
    for (int i = 0; i + window <= samples.size(); i += window) {
        double sum = 0;
        for (int j = i; j < i + window; ++j)
            sum += double(samples[j]) * samples[j];
        levels << std::sqrt(sum / window);
    }
    const double loudest = levels.isEmpty() ? 0 : *std::max_element(levels.begin(), levels.end());
    if (loudest <= 0)
        return 0;
    int bursts = 0;
    // Starts at the full gap, so that a sound in the very first window counts as a burst. Later,
    // loud windows with 9 quiet ones between them are one burst, and with 10 they are two.
    int quiet = 10; // windows since the last loud one
    for (double level : levels) {
        if (level > loudest / 10) {
            if (quiet >= 10)
                ++bursts;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return bursts;
}

QByteArray squareWav(int frames, int amplitude)
{
    QByteArray data;
    data.reserve(frames * kFrameBytes);
    for (int f = 0; f < frames; ++f) {
        // The sign turns every 50 frames, so a period is 100 frames and the tone is 441 Hz. Both
        // channels get the same value.
        const qint16 value = qint16((f / 50) % 2 ? amplitude : -amplitude);
        appendLE(data, quint16(value), 2);
        appendLE(data, quint16(value), 2);
    }
    QByteArray wav("RIFF");
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's head, then the samples.
    appendLE(wav, quint32(36 + data.size()), 4);
    wav += "WAVEfmt ";
    appendLE(wav, 16, 4);
    appendLE(wav, 1, 2); // PCM
    appendLE(wav, 2, 2);
    appendLE(wav, kRate, 4);
    appendLE(wav, kRate * kFrameBytes, 4);
    appendLE(wav, kFrameBytes, 2);
    appendLE(wav, 16, 2);
    wav += "data";
    appendLE(wav, quint32(data.size()), 4);
    return wav + data;
}

QByteArray oneNoteMidi(int program, int noteTicks, int songTicks)
{
    // Every event is preceded by its distance in ticks from the one before, and the track's length
    // can be written only once it is complete.
    QByteArray track;
    appendVarLen(track, 0);
    track += QByteArray::fromHex("ff5103") ; // tempo: 500000 us a quarter
    appendBE(track, 500000, 3);
    appendVarLen(track, 0);
    track.append(char(0xC0)).append(char(program));
    appendVarLen(track, 0);
    track += QByteArray::fromHex("903c64"); // note on, middle C
    appendVarLen(track, quint32(noteTicks));
    track += QByteArray::fromHex("803c40");
    // The distance from note off to the end of the track, so songTicks must not be below
    // noteTicks: a negative difference would turn into a huge unsigned one. With 480 and 960 the
    // track ends 480 ticks after the note.
    appendVarLen(track, quint32(songTicks - noteTicks));
    track += QByteArray::fromHex("ff2f00");

    QByteArray midi("MThd");
    appendBE(midi, 6, 4);
    appendBE(midi, 0, 2); // format 0
    appendBE(midi, 1, 2); // one track
    appendBE(midi, 480, 2);
    midi += "MTrk";
    appendBE(midi, quint32(track.size()), 4);
    return midi + track;
}

QByteArray denseMidi(int beats)
{
    static const int programs[16] = {0, 16, 19, 24, 30, 33, 40, 48, 52, 0, 61, 62, 65, 73, 80, 81};
    // Channel index 9 is the drum channel, where a note number picks an instrument. The others
    // play a chord shifted by channel % 4, so neighbouring channels sound different notes.
    const auto notes = [](int channel) {
        return channel == 9 ? QVector<int>{36, 38, 42, 49, 51, 57}
                            : QVector<int>{48 + channel % 4, 52 + channel % 4, 56 + channel % 4,
                                           60 + channel % 4, 64 + channel % 4, 68 + channel % 4};
    };
    QByteArray track;
    appendVarLen(track, 0);
    track += QByteArray::fromHex("ff5103");
    appendBE(track, 250000, 3);
    for (int ch = 0; ch < 16; ++ch) {
        appendVarLen(track, 0);
        track.append(char(0xC0 | ch)).append(char(programs[ch]));
        appendVarLen(track, 0);
        // Controller 7 is the channel volume and 11 the expression; both at their maximum of 127.
        track.append(char(0xB0 | ch)).append(char(7)).append(char(127));
        appendVarLen(track, 0);
        track.append(char(0xB0 | ch)).append(char(11)).append(char(127));
    }
    for (int b = 0; b < beats; ++b) {
        for (int ch = 0; ch < 16; ++ch)
            for (int n : notes(ch)) {
                appendVarLen(track, 0);
                track.append(char(0x90 | ch)).append(char(n)).append(char(127));
            }
        // Only the first note off waits 480 ticks. The others follow at distance 0, so all 96
        // notes stop together and the next beat starts at that same moment.
        bool first = true;
        for (int ch = 0; ch < 16; ++ch)
            for (int n : notes(ch)) {
                appendVarLen(track, first ? 480 : 0);
                track.append(char(0x80 | ch)).append(char(n)).append(char(0));
                first = false;
            }
    }
    appendVarLen(track, 0);
    track += QByteArray::fromHex("ff2f00");
    QByteArray midi("MThd");
    appendBE(midi, 6, 4);
    appendBE(midi, 0, 2);
    appendBE(midi, 1, 2);
    appendBE(midi, 480, 2);
    midi += "MTrk";
    appendBE(midi, quint32(track.size()), 4);
    return midi + track;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A partial write counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

WarningCatcher::WarningCatcher()
{
    // One catcher may be alive at a time: the list and the previous handler are shared, and a
    // nested one would record catchMessage as its own predecessor and call it without end.
    QMutexLocker lock(&s_warningsMutex);
    s_warnings.clear();
    s_previousHandler = qInstallMessageHandler(catchMessage);
}

WarningCatcher::~WarningCatcher()
{
    qInstallMessageHandler(s_previousHandler);
}

QStringList WarningCatcher::warnings() const
{
    QMutexLocker lock(&s_warningsMutex);
    return s_warnings;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // Looks once more after the time is up, since the condition may have come true after the
        // last check.
        if (clock.elapsed() > timeoutMs)
            return done();
        QThread::msleep(1);
    }
    return true;
}

} // namespace audiotest

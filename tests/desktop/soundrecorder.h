#pragma once

// What really reaches the default audio device: PulseAudio's null sink, recorded from its
// monitor with parec, and how loud each sound in the recording is.

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace orvane::app::testing {

// The recording's format: 16-bit mono samples at this rate.
inline constexpr int recordedRate = 22050;

// The part of a sound whose loudness is compared: most of it, so that the comparison never
// waits for samples past the sound's end, which the sink may not send.
inline qsizetype measuredPart(qsizetype length) {
    return length * 9 / 10;
}

// One of our sounds as the recording has it: its length in recorded samples and the loudest
// sample of its measured part, 0 to 1.
struct SoundFile {
    qsizetype length = 0;
    double peak = 0;
};

// A 16-bit PCM WAV file, such as our own sound resources; none for any other.
inline std::optional<SoundFile> readSoundFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    int channels = 0, rate = 0, bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char *body = bytes.constData() + at + 8;
        if (at + 8 + size > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(body) != 1) // PCM
                return std::nullopt;
            channels = qFromLittleEndian<quint16>(body + 2);
            rate = int(qFromLittleEndian<quint32>(body + 4));
            bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            if (bits != 16 || channels < 1 || rate <= 0)
                return std::nullopt;
            const qsizetype frames = size / (2 * channels);
            int loudest = 0;
            for (qsizetype i = 0; i < measuredPart(frames) * channels; ++i)
                loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(body + 2 * i))));
            return SoundFile{frames * recordedRate / rate, loudest / 32768.0};
        }
        at += 8 + size + (size % 2);
    }
    return std::nullopt;
}

class SoundRecorder {
public:
    static constexpr int deadlineMs = 15000;

    SoundRecorder() {
        const QString sink = qEnvironmentVariable("ORVANE_TEST_NULL_SINK");
        process_.setProgram(QStringLiteral("parec"));
        process_.setArguments(
            {QStringLiteral("-d"), sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
             QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(recordedRate),
             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        process_.start();
    }
    ~SoundRecorder() {
        process_.kill();
        process_.waitForFinished();
    }
    SoundRecorder(const SoundRecorder &) = delete;
    SoundRecorder &operator=(const SoundRecorder &) = delete;

    bool started() { return process_.waitForStarted(deadlineMs); }

    // The number of samples recorded so far: what plays from now on comes after it.
    qsizetype mark() {
        read();
        return samples();
    }

    // The loudest sample recorded so far, 0 to 1.
    double peak() {
        read();
        return peakOf(0, samples());
    }
    bool hears() {
        return QTest::qWaitFor([&] { return peak() > 0.1; }, deadlineMs);
    }

    // The loudest sample, 0 to 1, from `from` to the end of the measured part of the first
    // sound recorded after it, a sound `length` samples long: none when no sound comes.
    std::optional<double> peakOfSoundAfter(qsizetype from, qsizetype length) {
        std::optional<qsizetype> onset;
        qsizetype next = from;
        const bool heard = QTest::qWaitFor(
            [&] {
                read();
                for (; next < samples() && !onset; ++next)
                    if (std::abs(sample(next)) > onsetLevel)
                        onset = next;
                return onset.has_value();
            },
            deadlineMs);
        if (!heard)
            return std::nullopt;
        const qsizetype end = *onset + measuredPart(length);
        if (!QTest::qWaitFor(
                [&] {
                    read();
                    return samples() >= end;
                },
                deadlineMs))
            return std::nullopt;
        return peakOf(from, end);
    }

    // Waits until what played before has died away: the last tenth of a second recorded is
    // quiet. False when it never is.
    bool waitUntilQuiet() {
        return QTest::qWaitFor(
            [&] {
                read();
                const qsizetype from = std::max<qsizetype>(0, samples() - recordedRate / 10);
                for (qsizetype i = from; i < samples(); ++i)
                    if (std::abs(sample(i)) > onsetLevel)
                        return false;
                return true;
            },
            deadlineMs);
    }

private:
    // A sound begins with its first sample above 1 % of full scale.
    static constexpr int onsetLevel = 328;

    void read() { bytes_ += process_.readAllStandardOutput(); }
    qsizetype samples() const { return bytes_.size() / 2; }
    int sample(qsizetype i) const { return qFromLittleEndian<qint16>(bytes_.constData() + 2 * i); }
    double peakOf(qsizetype from, qsizetype to) const {
        int loudest = 0;
        for (qsizetype i = from; i < std::min(to, samples()); ++i)
            loudest = std::max(loudest, std::abs(sample(i)));
        return loudest / 32768.0;
    }

    QProcess process_;
    QByteArray bytes_;
};

} // namespace orvane::app::testing

// Sounds really reach the default audio device: PulseAudio's null sink, recorded from its
// monitor with parec.

#include "platform/sound/soundoutput_qt.h"
#include "platform/sound/soundplayer.h"
#include "platform/sound/startsound.h"

#include "app/servicestest_support.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane::app;
using orvane::app::test::TestLog;

namespace {

constexpr int deadlineMs = 15000;

// Records what the null sink plays, as 16-bit mono samples.
class Recorder {
public:
    Recorder() {
        const QString sink = qEnvironmentVariable("ORVANE_TEST_NULL_SINK");
        process_.setProgram(QStringLiteral("parec"));
        process_.setArguments({QStringLiteral("-d"), sink + QStringLiteral(".monitor"),
                               QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                               QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                               QStringLiteral("--latency-msec=20")});
        process_.start();
    }
    ~Recorder() {
        process_.kill();
        process_.waitForFinished();
    }
    bool started() { return process_.waitForStarted(deadlineMs); }

    // The loudest sample recorded so far, 0 to 1.
    double peak() {
        bytes_ += process_.readAllStandardOutput();
        int loudest = 0;
        for (qsizetype i = 0; i + 1 < bytes_.size(); i += 2)
            loudest =
                std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(bytes_.constData() + i))));
        return loudest / 32768.0;
    }
    bool hears() {
        return QTest::qWaitFor([&] { return peak() > 0.1; }, deadlineMs);
    }

private:
    QProcess process_;
    QByteArray bytes_;
};

} // namespace

TEST(SoundOnTheDesktop, OurOwnSoundsAreHeard) {
    ASSERT_TRUE(QtSoundOutput::hasDevice());
    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    TestLog log;
    QtSoundOutput output(log.log());
    const std::optional<QUrl> url = StartSound::url(QStringLiteral("start_digital"), QString());
    ASSERT_TRUE(url.has_value());
    auto sound = output.load(*url);
    ASSERT_TRUE(sound);
    EXPECT_LT(recorder.peak(), 0.01);
    sound->play(1.0f);
    EXPECT_TRUE(recorder.hears());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(SoundOnTheDesktop, AUsersOwnFileIsHeard) {
    QTemporaryDir media;
    ASSERT_TRUE(StartSound::url(QStringLiteral("start_bell"), QString()).has_value());
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/start_bell.wav"),
                            media.filePath(QStringLiteral("mine.wav"))));
    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    TestLog log;
    SoundPlayer player(std::make_unique<QtSoundOutput>(log.log()), media.path(),
                       [](const QString &) { return QVariant(); });
    player.playKey(QStringLiteral("file:mine.wav"));
    EXPECT_TRUE(recorder.hears());
}

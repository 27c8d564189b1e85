// Playback where there is no sound device at all. Its own program: the audio system is set up
// once per process, on first use, and must find no sound server.

#include "platform/null/soundoutput_null.h"
#include "platform/sound/soundoutput_qt.h"
#include "platform/sound/soundplayer.h"
#include "platform/sound/startsound.h"

#include "app/servicestest_support.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::app::test::TestLog;

namespace {
void hideTheSoundServer() {
    static const bool done = [] {
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvane-test/native");
        return true;
    }();
    (void)done;
}
const QString noDevice = QStringLiteral("WARN  [sound] No sound device: sounds are not played");
} // namespace

TEST(NoSoundDevice, PlayingFallsBackQuietlyWithOneLogLine) {
    hideTheSoundServer();
    ASSERT_FALSE(QtSoundOutput::hasDevice());
    TestLog log;
    QtSoundOutput output(log.log());
    auto sound = output.load(*StartSound::url(QStringLiteral("work_start"), QString()));
    ASSERT_TRUE(sound);
    sound->play(0.8f);
    sound->play(0.8f);
    sound->stop();
    QTest::qWait(50); // any late complaint of the audio system would be on its way by now
    EXPECT_EQ(log.lines(), QStringList{noDevice});
}

TEST(NoSoundDevice, ThePlayerWithTheNullTwinPlaysNothingAndSaysSoOnce) {
    hideTheSoundServer();
    TestLog log;
    SoundPlayer player(std::make_unique<NullSoundOutput>(log.log()), QString(),
                       [](const QString &) { return QVariant(); });
    player.play(Sound::workStart);
    player.play(Sound::blocked, true);
    player.playKey(QStringLiteral("start_gong"));
    EXPECT_EQ(log.lines(), QStringList{noDevice});
}

// Sounds really reach the default audio device: PulseAudio's null sink, recorded from its
// monitor with parec.

#include "platform/sound/soundoutput_qt.h"
#include "platform/sound/soundplayer.h"
#include "platform/sound/startsound.h"

#include "app/servicestest_support.h"
#include "soundrecorder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::app::test::TestLog;
using Recorder = orvane::app::testing::SoundRecorder;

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
    // peak() covers the whole recording, so silence up to here shows that loading alone plays
    // nothing and that what hears() finds next is this sound.
    EXPECT_LT(recorder.peak(), 0.01);
    sound->play(1.0f);
    EXPECT_TRUE(recorder.hears());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(SoundOnTheDesktop, AUsersOwnFileIsHeard) {
    QTemporaryDir media;
    ASSERT_TRUE(StartSound::url(QStringLiteral("start_bell"), QString()).has_value());
    // The copy makes it an ordinary file in the media directory given to the player, which the
    // "file:" key names by its bare file name.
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

// The same loaded sound, played again and again, is heard every time and as loud as asked:
// both our own sounds and a user's own file.
TEST(SoundOnTheDesktop, ASoundPlayedAgainAndAgainIsHeardEachTimeAtItsVolume) {
    using orvane::app::testing::readSoundFile;
    const QString resource = QStringLiteral(":/sounds/work_start.wav");
    const std::optional<orvane::app::testing::SoundFile> file = readSoundFile(resource);
    // At the lowest volume below, 0.1, a peak above 0.3 still reaches 0.03 of full scale, clear of
    // the recorder's onset level of about 0.01.
    ASSERT_TRUE(file && file->peak > 0.3);
    QTemporaryDir media;
    const QString own = media.filePath(QStringLiteral("mine.wav"));
    ASSERT_TRUE(QFile::copy(resource, own));
    const std::optional<QUrl> ours = StartSound::url(QStringLiteral("work_start"), QString());
    ASSERT_TRUE(ours.has_value());

    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    TestLog log;
    QtSoundOutput output(log.log());
    // Both URLs hold the same samples, so one measured length and peak serve for either.
    for (const QUrl &url : {*ours, QUrl::fromLocalFile(own)}) {
        SCOPED_TRACE(url.toString().toStdString());
        std::unique_ptr<LoadedSound> sound = output.load(url);
        ASSERT_TRUE(sound);
        int play = 0;
        for (const float volume : {1.0f, 0.5f, 0.2f, 1.0f, 0.3f, 0.8f, 0.1f}) {
            SCOPED_TRACE("play " + std::to_string(++play) + " at " + std::to_string(volume));
            // Without the quiet, the tail of the previous play would be taken for the onset of
            // this one. The mark is set before play() so that the onset can't fall ahead of it.
            ASSERT_TRUE(recorder.waitUntilQuiet());
            const qsizetype from = recorder.mark();
            sound->play(volume);
            const std::optional<double> peak = recorder.peakOfSoundAfter(from, file->length);
            ASSERT_TRUE(peak.has_value()) << "heard";
            // Dividing by the file's own peak leaves the volume alone. The fixed 0.03 matters most
            // for quiet plays: 0.1 may be off by 0.04, 1.0 by 0.13.
            EXPECT_NEAR(*peak / file->peak, volume, 0.03 + 0.1 * volume);
        }
    }
    EXPECT_TRUE(log.lines().isEmpty());
}

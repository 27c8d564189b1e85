// Sounds and videos through the media module as the app has it: a file of its own, loaded by
// path. This program does not link the module's code, so it meets the module as the app does;
// its own folder (in the test tree) has no module beside it, as an app installed without one.

#include "platform/servicesfactory.h"
#include "platform/sound/soundoutput.h"
#include "platform/sound/startsound.h"
#include "widgets/loopingvideo.h"
#include "widgets/mediamodule.h"
#include "widgets/stepmediaview.h"

#include "app/panels/avi.h"
#include "app/servicestest_support.h"
#include "soundrecorder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::app::test::TestLog;
using Recorder = orvane::app::testing::SoundRecorder;

namespace {

const QString noDevice = QStringLiteral("WARN  [sound] No sound device: sounds are not played");

QString writeVideo(const QTemporaryDir &dir) {
    const std::vector<QImage> frames = orvane::app::testing::changingColourFrames();
    const QString path = dir.filePath(QStringLiteral("loop.avi"));
    return orvane::app::testing::AviWriter::write(path, frames, 12) ? path : QString();
}

std::unique_ptr<MediaModule> builtModule() {
    QString error;
    std::unique_ptr<MediaModule> module =
        MediaModule::load(QStringLiteral(ORVANE_MEDIA_MODULE_FILE), error);
    EXPECT_TRUE(module) << error.toStdString();
    return module;
}

TEST(MediaModule, TheBuiltModulePlaysOurSoundsOnTheDefaultDevice) {
    const std::unique_ptr<MediaModule> module = builtModule();
    ASSERT_TRUE(module);
    ASSERT_TRUE(module->hasAudioOutput());
    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    QStringList warnings;
    std::unique_ptr<SoundOutput> output(
        module->newSoundOutput([&](const QString &line) { warnings << line; }));
    ASSERT_TRUE(output);
    std::unique_ptr<LoadedSound> sound =
        output->load(*StartSound::url(QStringLiteral("start_digital"), QString()));
    ASSERT_TRUE(sound);
    EXPECT_LT(recorder.peak(), 0.01);
    sound->play(1.0f);
    EXPECT_TRUE(recorder.hears());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST(MediaModule, TheBuiltModulePlaysAVideoInALoopAndItsFramesCome) {
    const std::unique_ptr<MediaModule> module = builtModule();
    ASSERT_TRUE(module);
    QTemporaryDir dir;
    const QString path = writeVideo(dir);
    ASSERT_FALSE(path.isEmpty());
    QObject owner;
    int frames = 0;
    VideoPlayback::Listener listener;
    listener.frameChanged = [&] { ++frames; };
    std::unique_ptr<VideoPlayback> video =
        module->newVideoPlayback(QUrl::fromLocalFile(path), &owner, std::move(listener));
    ASSERT_TRUE(video);
    ASSERT_TRUE(video->player());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !video->currentFrame().isNull(); }, 60000));
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(video->playing());
    video.reset();
    const int seen = frames;
    QTest::qWait(100); // a frame on its way would be in by now
    EXPECT_EQ(frames, seen) << "a frame reached the listener after the playback was gone";
}

TEST(MediaModule, AFileThatIsNotTheModuleIsRefusedWithItsReason) {
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QString path;
        const char *reason;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("orvane-media.so")), "orvane-media.so"},
        // A real shared object, loaded and found to have none of the module's entry points.
        {"another library", QStringLiteral(ORVANE_SOME_LIBRARY), "is not Orvane's media module"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(MediaModule::load(c.path, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

// What the app does with no module beside it: no sound, as with no sound device, and videos
// stay black.
TEST(MediaModule, WithoutTheModuleSoundsFallBackToTheNullOutputAndVideosStayBlack) {
    ASSERT_EQ(MediaModule::ofThisProgram(), nullptr)
        << "this program's folder is to have no module beside it";

    TestLog log;
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
    PlatformServices services = makePlatformServices(dir.path(), settings, log.log());
    services.soundPlayer->play(Sound::workStart);
    services.soundPlayer->play(Sound::blocked, true);
    EXPECT_EQ(log.lines().filter(QStringLiteral("[sound]")), QStringList{noDevice});

    const QString path = writeVideo(dir);
    ASSERT_FALSE(path.isEmpty());
    LoopingVideo video(QUrl::fromLocalFile(path));
    video.resize(64, 48);
    video.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&video));
    EXPECT_EQ(video.player(), nullptr);
    EXPECT_TRUE(video.currentFrame().isNull());
    ASSERT_NE(video.controls(), nullptr);
    video.togglePlay();
    video.toggleMute();
    const QImage shown = video.grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(Qt::black));
}

} // namespace

// The settings form and the sounds the shell plays, in this process on the headless desktop:
// what the form writes is what the shell's own player plays by, heard on PulseAudio's null
// sink.

#include "soundrecorder.h"
#include "trayshell_support.h"

#include "controller/sessioncontroller.h"
#include "shell/appshell.h"
#include "shell/settingsview.h"
#include "shell/shellwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QSlider>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::HeldClaim;
using testing::Home;
using testing::readSoundFile;
using testing::SoundFile;
using testing::SoundRecorder;

constexpr int deadlineMs = 15000;

SettingsView *openSettingsForm(AppShell &shell) {
    shell.windows().openSettings(SettingsSection::sounds);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<SettingsView *>(w))
            return view;
    return nullptr;
}

// The streams playing on the sound server at this moment. Asked without turning the event
// loop, so a sound begun just before is still playing.
int playingStreams() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(deadlineMs) || pactl.exitCode() != 0)
        return -1;
    const QByteArray out = pactl.readAllStandardOutput().trimmed();
    return out.isEmpty() ? 0 : int(out.count('\n')) + 1;
}

TEST(SoundSettingsOnTheDesktop, TheShellsSoundsFollowWhatTheSettingsFormWrites) {
    const std::optional<SoundFile> workStart =
        readSoundFile(QStringLiteral(":/sounds/work_start.wav"));
    const std::optional<SoundFile> sessionEnd =
        readSoundFile(QStringLiteral(":/sounds/session_end.wav"));
    ASSERT_TRUE(workStart && workStart->peak > 0.3 && sessionEnd && sessionEnd->peak > 0.3);
    Home home;
    HeldClaim claim;
    Date clock = systemNow();
    AppShell shell(claim, nullptr, [&] { return clock; });
    SessionController &session = shell.session();
    SettingsView *form = openSettingsForm(shell);
    ASSERT_TRUE(form);
    SoundRecorder recorder;
    ASSERT_TRUE(recorder.started());

    // Moving the slider to 0.3 plays the preview at 0.3.
    qsizetype from = recorder.mark();
    form->volumeSlider()->setValue(300);
    std::optional<double> peak = recorder.peakOfSoundAfter(from, workStart->length);
    ASSERT_TRUE(peak.has_value()) << "the preview is heard";
    EXPECT_NEAR(*peak / workStart->peak, 0.3, 0.06);

    // With sounds off, the player says so, and starting the timeline opens no stream.
    form->soundsToggle()->click();
    EXPECT_FALSE(session.soundsEnabled()) << "what the block editor's note reads";
    ASSERT_TRUE(QTest::qWaitFor([] { return playingStreams() == 0; }, deadlineMs))
        << "the preview has ended";
    session.start();
    ASSERT_FALSE(std::holds_alternative<phase::Idle>(session.state().phase));
    EXPECT_EQ(playingStreams(), 0) << "the block starts in silence";

    // On again, the next event sound of the running timeline plays at the form's 0.3.
    form->soundsToggle()->click();
    EXPECT_TRUE(session.soundsEnabled());
    ASSERT_TRUE(recorder.waitUntilQuiet());
    from = recorder.mark();
    session.send(ev::Stop{});
    peak = recorder.peakOfSoundAfter(from, sessionEnd->length);
    ASSERT_TRUE(peak.has_value()) << "the timeline's end is heard";
    EXPECT_NEAR(*peak / sessionEnd->peak, 0.3, 0.06);
}

} // namespace
} // namespace orvane::app

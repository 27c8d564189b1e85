// The settings form over a controller on fakes, and the readers it shares with the sound
// player and the builder.
#include "app/controller_support.h"

#include "content/translationcatalogue.h"
#include "orvane/store/jsonstore.h"
#include "platform/ai/modelserversettings.h"
#include "platform/ports/loginitem.h"
#include "platform/sound/soundplayer.h"
#include "shell/settingsview.h"
#include "widgets/ovbutton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Opens the settings form over a controller on fakes, works its controls and checks what reaches
// the controller, the stored defaults and the list of recorded calls. Values are put into the
// defaults before the form opens, because it shows what it reads while being built; later changes
// flow both ways between form and controller. The login item here reports itself unregistered and
// accepts changes without doing anything, so no system setting is touched. The model server tests
// need no form and run tables of input through the address check and the settings reader.
class NoLoginItem final : public LoginItem {
public:
    int status() const override { return notRegistered; }
    orvane::Result<void> setEnabled(bool) override { return {}; }
};

struct FormRig {
    // Declared before the view, as is login, because the form is given pointers and a reference to
    // them and must be destroyed first.
    ControllerRig rig;
    NoLoginItem login;
    std::unique_ptr<SettingsView> view;
    int modelServerChanges = 0;

    // Launches a controller only if the test has not done so already, then builds the form. Stored
    // values must be set before this call to be seen.
    void open() {
        if (!rig.controller)
            rig.launch();
        SettingsView::Context context;
        context.settings = rig.defaults.get();
        context.loginItem = &login;
        context.log = rig.log.get();
        context.language.settings = rig.defaults.get();
        context.language.log = rig.log.get();
        // Stands in for starting a program and reports failure, so a change of language cannot
        // launch anything from a test.
        context.language.start = [](const QString &, const QStringList &) { return false; };
        context.modelServerChanged = [this] { ++modelServerChanges; };
        view = std::make_unique<SettingsView>(*rig.controller, context);
    }
    // Picks the sound entries out of the shared list of fake calls and keeps their order, so tests
    // can compare whole sequences without being disturbed by other calls.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const std::string &c : rig.fakes.calls.list)
            if (c.starts_with("sound "))
                out.push_back(c);
        return out;
    }
};

} // namespace

TEST(SettingsView, EmptySettingsShowSoundsOnAtPointEight) {
    FormRig f;
    f.open();
    EXPECT_TRUE(f.view->soundsToggle()->isChecked());
    // The slider counts in thousandths, so the default volume of 0.8 stands at 800.
    EXPECT_EQ(f.view->volumeSlider()->value(), 800);
    EXPECT_TRUE(f.view->volumeRow()->isEnabled());
    EXPECT_EQ(f.view->width(), 440);
    EXPECT_EQ(f.view->goalLabel()->text(), QStringLiteral("Daily goal: 6 blocks"));
}

TEST(SettingsView, StoredVolumesAreReadThroughTheOneReader) {
    // Text that is not a finite number falls back to 0.8, while real numbers are held between 0.1
    // and 1: "0.02" becomes 100 on the slider and "3" becomes 1000. Numbers stored as text and as
    // doubles are both read.
    const std::vector<std::pair<QVariant, int>> cases{
        {QStringLiteral("nan"), 800}, {QStringLiteral("inf"), 800},  {QStringLiteral("0.02"), 100},
        {QStringLiteral("3"), 1000},  {QStringLiteral("loud"), 800}, {0.5, 500}};
    for (const auto &[stored, slider] : cases) {
        SCOPED_TRACE(stored.toString().toStdString());
        FormRig f;
        f.rig.defaults->setValue(QStringLiteral("soundsVolume"), stored);
        f.open();
        EXPECT_EQ(f.view->volumeSlider()->value(), slider);
        EXPECT_TRUE(f.sounds().empty()) << "showing the value plays nothing";
    }
}

TEST(SettingsView, MovingTheSliderWritesTheVolumeAndPreviewsThroughTheController) {
    FormRig f;
    f.open();
    f.view->volumeSlider()->setValue(500);
    EXPECT_DOUBLE_EQ(f.rig.defaults->value(QStringLiteral("soundsVolume")).toDouble(), 0.5);
    // The sound player's own reader must get the same 0.5 out of the stored value that the form
    // wrote.
    EXPECT_FLOAT_EQ(SoundPlayer::volumeFrom(f.rig.defaults->value(QStringLiteral("soundsVolume"))),
                    0.5f);
    // One move gives one preview, and it goes through the controller, whose fake records it.
    EXPECT_EQ(f.sounds(), (std::vector<std::string>{"sound workStart forced"}));
}

TEST(SettingsView, SoundsOffDisablesTheVolumeButNotThePreviews) {
    FormRig f;
    f.open();
    f.view->soundsToggle()->setChecked(false);
    EXPECT_EQ(f.rig.defaults->value(QStringLiteral("soundsEnabled")).toBool(), false);
    EXPECT_FALSE(f.view->volumeRow()->isEnabled());
    ASSERT_EQ(f.view->playButtons().size(), 6u);
    // The buttons are clicked with sounds switched off; the previews still reach the player
    // because they are asked for as forced. The list below also fixes the order of the six
    // buttons.
    for (OVButton *play : f.view->playButtons()) {
        EXPECT_TRUE(play->isEnabled());
        play->click();
    }
    EXPECT_EQ(f.sounds(),
              (std::vector<std::string>{"sound workStart forced", "sound restStart forced",
                                        "sound healthStart forced", "sound healthDone forced",
                                        "sound blocked forced", "sound sessionEnd forced"}));
    EXPECT_EQ(f.view->playButtons()[2]->accessibleName(),
              QStringLiteral("Play Health: time to move"));
}

TEST(SettingsView, TheGoalStopsAtOneAndSixteen) {
    TranslationCatalogue english; // the singular's wording lives in the English catalogue
    ASSERT_TRUE(english.use(QStringLiteral("en")));
    FormRig f;
    f.open();
    QSpinBox *goal = f.view->goalStepper();
    goal->setValue(1);
    // Already at the lower limit, so the step must leave the goal at 1 and not pass 0 on to the
    // controller.
    goal->stepDown();
    EXPECT_EQ(f.rig.controller->dailyGoal(), 1);
    EXPECT_EQ(f.view->goalLabel()->text(), QStringLiteral("Daily goal: 1 block"));
    goal->setValue(16);
    goal->stepUp();
    EXPECT_EQ(f.rig.controller->dailyGoal(), 16);
}

TEST(SettingsView, SessionTogglesSaveAtOnceAndFollowChangesElsewhere) {
    FormRig f;
    f.open();
    auto boxes = f.view->findChildren<QCheckBox *>();
    QCheckBox *keepBlocked = nullptr;
    for (QCheckBox *b : boxes)
        if (b->text() == QStringLiteral("Keep apps blocked during the free part of a break"))
            keepBlocked = b;
    ASSERT_TRUE(keepBlocked);
    keepBlocked->setChecked(true);
    EXPECT_TRUE(f.rig.controller->settings().blockDuringBreak);
    // Saving does not finish inside the toggle, so the file is read only after pending saves are
    // done; otherwise it could still be absent or hold the old value.
    f.rig.controller->waitForPendingSaves();
    const auto saved = JSONStore<SessionSettings>(f.rig.file("settings.json").toStdString()).load();
    // Two layers to check: whether loading succeeded, and whether it found any settings.
    ASSERT_TRUE(saved && *saved);
    EXPECT_TRUE((*saved)->blockDuringBreak);
    SessionSettings off = f.rig.controller->settings();
    off.blockDuringBreak = false;
    // Changed behind the form's back through the controller; the box must follow, or it would show
    // a value no longer in force.
    f.rig.controller->setSettings(off);
    EXPECT_FALSE(keepBlocked->isChecked());
}

TEST(SettingsView, ModelServerWarnsForAnAddressOffThisComputer) {
    FormRig f;
    f.open();
    QLineEdit *address = f.view->addressField();
    // The warning follows the text as it is entered, before anything is stored.
    address->setText(QStringLiteral("http://192.168.1.20:8080"));
    EXPECT_FALSE(f.view->addressWarning()->isHidden());
    EXPECT_FALSE(f.view->addressWarning()->text().isEmpty());
    address->setText(QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_TRUE(f.view->addressWarning()->isHidden());
    EXPECT_EQ(f.modelServerChanges, 0);
    // Setting the text from code does not emit this signal, which Qt sends when the user leaves
    // the field or presses Return, so it is emitted by hand. Storing the address and telling the
    // builder wait for it, which keeps half-typed addresses out.
    Q_EMIT address->editingFinished();
    EXPECT_EQ(f.rig.defaults->value(QStringLiteral("modelServer/address")).toString(),
              QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(f.modelServerChanges, 1) << "the builder's status hears of it at once";
}

TEST(ModelServerSettings, OneAddressCheck) {
    using A = ModelServerSettings::Address;
    // An address without a scheme is read like an http one, and letter case does not matter in
    // "localhost". Other schemes, a user name or a query make it invalid. Names are not looked up:
    // "localhost.example.com" counts as a host name although it begins like the loopback one. An
    // IPv4 address wrapped in IPv6 is judged by the inner address.
    const std::vector<std::pair<const char *, A>> cases{
        {"", A::missing},
        {"   ", A::missing},
        {"http://127.0.0.1:8080", A::loopback},
        {"127.0.0.1:8080", A::loopback},
        {"http://127.8.9.10/v1", A::loopback},
        {"localhost:11434", A::loopback},
        {"http://LOCALHOST", A::loopback},
        {"https://127.0.0.1", A::invalid},
        {"http://user@127.0.0.1:8080", A::invalid},
        {"http://127.0.0.1:8080/?q=1", A::invalid},
        {"http://[::ffff:127.0.0.1]:8080", A::loopback},
        {"http://my-laptop:8080", A::hostName},
        {"http://[::1]:8080", A::loopback},
        {"http://[0:0:0:0:0:0:0:1]:8080", A::loopback},
        {"http://192.168.1.20:8080", A::notLoopback},
        {"http://localhost.example.com", A::hostName},
        {"http://[::ffff:10.0.0.1]", A::notLoopback},
        {"http://0.0.0.0:8080", A::notLoopback},
        {"ftp://127.0.0.1", A::invalid},
        {"http://", A::invalid},
        {"http://exa mple", A::invalid},
    };
    for (const auto &[address, expected] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(ModelServerSettings::check(QString::fromLatin1(address)), expected);
    }
}

TEST(ModelServerSettings, NumericAddressKinds) {
    using L = ModelServerSettings::Literal;
    // Accepts bare numeric addresses alone, so brackets or a trailing space make the text no
    // address. The entry with an embedded null passes its length of 18 (9 + 1 + 8), or the text
    // would end at the null and look like plain 127.0.0.1. It is split into two literals because
    // "\010" would be read as one octal escape.
    const std::vector<std::pair<QString, L>> cases{
        {QStringLiteral("127.0.0.1"), L::loopback},
        {QStringLiteral("127.255.0.9"), L::loopback},
        {QStringLiteral("::1"), L::loopback},
        {QStringLiteral("0:0:0:0:0:0:0:1"), L::loopback},
        {QStringLiteral("::ffff:127.0.0.1"), L::loopback},
        {QStringLiteral("::ffff:10.0.0.1"), L::other},
        {QStringLiteral("10.0.0.1"), L::other},
        {QStringLiteral("0.0.0.0"), L::other},
        {QStringLiteral("::"), L::other},
        {QStringLiteral("2001:db8::1"), L::other},
        {QStringLiteral("localhost"), L::notAnAddress},
        {QStringLiteral("[::1]"), L::notAnAddress},
        {QStringLiteral("127.0.0.1 "), L::notAnAddress},
        {QString::fromUtf8("127.0.0.1\0"
                           "10.0.0.1",
                           18),
         L::notAnAddress},
        {QStringLiteral("12.7.0.0.1"), L::notAnAddress},
        {QStringLiteral("garbage"), L::notAnAddress},
        {QString(), L::notAnAddress},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ModelServerSettings::literal(text), expected);
        // The yes-or-no question must give the same answer as the full classification, for text
        // that is no address as well.
        EXPECT_EQ(ModelServerSettings::isLoopback(text), expected == L::loopback);
    }
}

TEST(ModelServerSettings, ReadStrictly) {
    ControllerRig rig;
    QSettings &s = *rig.defaults;
    // With nothing stored, the reader gives the same values as a default-built object.
    EXPECT_EQ(ModelServerSettings::read(s), ModelServerSettings{});
    s.setValue(QStringLiteral("modelServer/address"), QStringLiteral("http://127.0.0.1:8080"));
    s.setValue(QStringLiteral("modelServer/model"), QStringLiteral("qwen"));
    // Whole numbers are held between 5 and 600 seconds, so "1" becomes 5 and "99999" becomes 600.
    // Text that is not a whole number, such as "30.5", gives the default of 120 and is not
    // rounded.
    const std::vector<std::pair<QVariant, int>> timeouts{
        {QStringLiteral("30"), 30}, {QStringLiteral("30.5"), 120},  {QStringLiteral("soon"), 120},
        {QStringLiteral("1"), 5},   {QStringLiteral("99999"), 600}, {45, 45}};
    for (const auto &[stored, seconds] : timeouts) {
        SCOPED_TRACE(stored.toString().toStdString());
        s.setValue(QStringLiteral("modelServer/timeout"), stored);
        const ModelServerSettings read = ModelServerSettings::read(s);
        EXPECT_EQ(read.timeoutSeconds, seconds);
        // A timeout that cannot be used must not cost the other stored values.
        EXPECT_EQ(read.model, QStringLiteral("qwen"));
    }
}

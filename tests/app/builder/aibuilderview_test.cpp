/*
 * Runs the builder window against a real controller, settings file and saved routines, with a fake
 * model server answering its requests. A window first has to find the server ready; after that a
 * request typed, clicked or passed straight to its model becomes a draft in the editor, and adding
 * it hands a routine to the rig's callback and to the controller. Server replies come through the
 * event loop, so tests wait for a condition and not for a fixed time. The last tests measure the
 * contrast of placeholders and save pictures of the window.
 */
#include "app/controller_support.h"
#include "app/palette_support.h"
#include "builder/aibuilderview.h"
#include "builder/drafteditor.h"
#include "builder/draftrow.h"
#include "fakes/fakemodelserver.h"
#include "fakes/writemodelserversettings.h"
#include "orvane/design/tokens.h"
#include "platform/ai/modelserversettings.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Milliseconds, as an upper limit: each wait ends as soon as its condition holds, so a large value
// slows down only a failing run.
constexpr int patience = 20000;

FakeModelServer::Reply chat(const char *content) {
    return FakeModelServer::answer(content);
}
FakeModelServer::Reply listing() {
    return FakeModelServer::listing();
}
const char *workday = FakeModelServer::workdayPlan;

// A builder window over a real controller and real files, talking to a model server of the
// test's own on the loopback interface.
struct ViewRig {
    // The order matters. The launch creates the controller and log that are dereferenced for the
    // view, and the address is written before the status object and the view are built on the
    // settings. An empty address stands for a server that was not set up.
    ViewRig(const QString &address = QString()) {
        Motion::overrideReduceMotion(true);
        rig.launch();
        writeModelServerSettings(settings, address);
        status = std::make_unique<ModelServerStatus>(settings, timers);
        view = std::make_unique<AIBuilderView>(
            *rig.controller, *status, settings, timers, *rig.log,
            [this](std::optional<Routine> r) { done.push_back(std::move(r)); });
    }
    ~ViewRig() {
        // The view's callback appends to done, which is declared last and so would be destroyed
        // before the view. Dropping the view here keeps done alive for as long as the callback can
        // run, and keeps motion reduced until the window is gone.
        view.reset();
        Motion::overrideReduceMotion(std::nullopt);
    }
    // Shows the window and runs the event loop until the conversation replaces the unavailable
    // panel; false means that the time ran out.
    bool becomesReady() {
        view->show();
        return QTest::qWaitFor([&] { return view->showsConversation(); }, patience);
    }
    QByteArray routinesOnDisk() {
        // Saves may still be under way, so the file is read only after they finish. A file that
        // cannot be opened gives an empty array, which fails a check for its content.
        rig.controller->waitForPendingSaves();
        QFile f(rig.data + QStringLiteral("/routines.json"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ControllerRig rig;
    // Declared before the settings, which take their path from it; being destroyed after them, the
    // folder outlives the file's last write.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    QtTimers timers;
    std::unique_ptr<ModelServerStatus> status;
    std::unique_ptr<AIBuilderView> view;
    std::vector<std::optional<Routine>> done;
};

TEST(AIBuilderView, WithoutAModelServerItSaysWhyAndOffersTheSettings) {
    ViewRig r;
    // Starts as another section, so the later check proves that the click passed on modelServer.
    SettingsSection opened = SettingsSection::general;
    r.rig.controller->openSettings = [&](SettingsSection s) { opened = s; };
    r.view->show();
    EXPECT_FALSE(r.view->showsConversation());
    EXPECT_EQ(r.view->unavailableText(),
              QStringLiteral("Set the address of a model server on this computer in Settings → "
                             "Model server, then open this again."));
    ASSERT_TRUE(r.view->openSettingsButton()->isVisible());
    static_cast<OVButton *>(r.view->openSettingsButton())->click();
    EXPECT_EQ(opened, SettingsSection::modelServer);
    EXPECT_FALSE(r.view->addButton()->isEnabled());
    EXPECT_FALSE(r.view->undoButton()->isEnabled());
    r.view->cancelButton()->click();
    ASSERT_EQ(r.done.size(), 1u);
    // Cancelling calls back once with an empty optional; that is how the owner tells it from an
    // added routine.
    EXPECT_FALSE(r.done[0]);
}

TEST(AIBuilderView, AnAddressOffThisComputerIsRefusedAndNamed) {
    // The address belongs to a range reserved for documentation. The refusal is checked right
    // after show(), with no wait, so it must not depend on a reply from the network.
    ViewRig r(QStringLiteral("http://192.0.2.1:8080"));
    r.view->show();
    EXPECT_FALSE(r.view->showsConversation());
    EXPECT_EQ(r.view->unavailableText(),
              QStringLiteral("The AI builder only talks to a model server on this computer. "
                             "Change the address in Settings → Model server."));
    EXPECT_FALSE(r.view->openSettingsButton()->isVisible());
}

TEST(AIBuilderView, ADescribedDayBecomesADraftThatIsAddedOnce) {
    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    // The queued listing serves the first request, the check that the server is ready. The
    // standing reply serves the requests after it.
    server.queue(listing());
    server.always(chat(workday));
    ViewRig r(server.address());
    ASSERT_TRUE(r.becomesReady());
    ASSERT_EQ(r.view->exampleCards().size(), 4u);
    EXPECT_TRUE(r.view->exampleCards()[0]->isVisible());
    EXPECT_FALSE(r.view->sendButton()->isEnabled()) << "nothing typed";

    QPlainTextEdit *field = r.view->requestField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(r.view->model().turns().empty()) << "white space sends nothing";
    // The rejected spaces are still in the field and would otherwise precede the next text.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("Email then reports"));
    // Shift with Return adds a line and sends nothing; Return alone sends and empties the field.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Email then reports\n")) << "a new line";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->toPlainText().isEmpty());
    ASSERT_EQ(r.view->model().turns().size(), 1u);
    EXPECT_FALSE(r.view->exampleCards()[0]->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return r.view->model().draft().has_value(); }, patience));
    EXPECT_EQ(r.view->model().draft()->name, "Workday");
    EXPECT_TRUE(r.view->editor()->isVisible());
    EXPECT_GT(r.view->editor()->rowCount(), 2);
    ASSERT_TRUE(r.view->addButton()->isEnabled());

    r.view->addButton()->click();
    // The rig's callback only stores the routine and does not close the window, so the button can
    // be clicked again. The window itself has to ignore that second click.
    r.view->addButton()->click(); // acts once
    ASSERT_EQ(r.done.size(), 1u);
    ASSERT_TRUE(r.done[0]);
    EXPECT_EQ(r.done[0]->name, "Workday");
    // Adding also selects the new routine in the controller and saves it, so its name must be
    // found in the file.
    EXPECT_EQ(r.rig.controller->selectedRoutineID(), r.done[0]->id);
    EXPECT_TRUE(r.routinesOnDisk().contains("Workday"));
}

TEST(AIBuilderView, AFailedRequestShowsTheMessageAndTheExamplesStayAway) {
    FakeModelServer server;
    server.queue(listing());
    // A standing reply and not a queued one, so a repeated attempt would fail as well. The
    // server's own message must not reach the window, which shows the general text.
    server.always(FakeModelServer::json(R"({"error":{"message":"boom"}})", 500));
    ViewRig r(server.address());
    ASSERT_TRUE(r.becomesReady());
    // A click on an example sends its text as a request straight away, with no step through the
    // field.
    static_cast<QAbstractButton *>(r.view->exampleCards()[1])->click();
    ASSERT_EQ(r.view->model().turns().size(), 1u);
    EXPECT_EQ(r.view->model().turns()[0].request,
              QStringLiteral("Study for an exam for 3 hours with short quizzes"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.view->model().working(); }, patience));
    EXPECT_EQ(r.view->errorText(), builderFailureText());
    EXPECT_FALSE(r.view->exampleCards()[0]->isVisible());
    EXPECT_FALSE(r.view->addButton()->isEnabled());
    EXPECT_FALSE(r.view->editor()->isVisible());
}

TEST(AIBuilderView, ClosingWhileTheModelWorksDropsTheAnswer) {
    FakeModelServer server;
    server.queue(listing());
    // This reply leaves the request open, so the window is sure to close while the model is still
    // working.
    FakeModelServer::Reply silent;
    silent.kind = FakeModelServer::Reply::Kind::silent;
    server.always(silent);
    ViewRig r(server.address());
    ASSERT_TRUE(r.becomesReady());
    r.view->model().ask(QStringLiteral("Plan my day"));
    // The listing is the first request and the question the second, so at two the question has
    // reached the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() >= 2; }, patience));
    EXPECT_TRUE(r.view->thinkingCard());
    r.view.reset(); // the window closes
    // Runs whatever was posted while the window was torn down, so a late callback would show
    // inside this test. Closing reports nothing, not even the empty optional of a cancel.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(r.done.empty());
}

TEST(AIBuilderView, BlankNamesAreAddedAsTheDefaults) {
    const PlanNames names;
    DraftTimeline d;
    d.name = " \n\t";
    // A name of white space alone counts as blank. This allApps block takes the default for a
    // rest, while the named block below keeps its name.
    d.blocks.push_back({Uuid::random(), "  ", 25, BlockMode::allApps, "cup.and.saucer.fill", ""});
    d.blocks.push_back({Uuid::random(), "Email", 25, BlockMode::blockApps, "envelope.fill", ""});
    const DraftTimeline added = draftForAdding(d, names);
    EXPECT_EQ(added.name, names.myTimeline);
    EXPECT_EQ(added.blocks[0].name, names.rest);
    EXPECT_EQ(added.blocks[1].name, "Email");
}

// Pictures to look at: the first display, an answer in the editor and the unavailable panel,
// in both appearances.
// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            // Undoes the sRGB curve for a channel between 0 and 1: dark values lie on a straight
            // line, the others on a power curve.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A placeholder is the only hint of what a field is for: it must read on the field's own
// background in both appearances, whatever colour the desktop's palette gives placeholders.
TEST(AIBuilderView, EveryFieldsPlaceholderReadsInBothAppearances) {
    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    // Two windows in turn ask this server for its listing, so the reply has to stand; a queued one
    // would serve the first window only.
    server.everyGet(FakeModelServer::listing());
    server.always(chat(workday));
    // The palette belongs to the whole application, so the one found here is put back after both
    // appearances.
    const QPalette saved = QApplication::palette();
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QPalette desktop = paletteFor(a);
        // The worst case: placeholders in the exact colour of the background, a contrast of 1.
        // Only a field that sets its own placeholder colour can pass.
        desktop.setColor(QPalette::PlaceholderText, desktop.color(QPalette::Base));
        QApplication::setPalette(desktop);
        ViewRig r(server.address());
        ASSERT_TRUE(r.becomesReady());
        // The name fields belong to the editor and its rows, so a draft with at least one block is
        // needed before they can be measured.
        r.view->model().ask(QStringLiteral("Workday"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.view->model().draft().has_value(); }, patience));
        ASSERT_GT(r.view->editor()->rowCount(), 0);
        const std::pair<const char *, QWidget *> fields[] = {
            {"request", r.view->requestField()},
            {"timeline name", r.view->editor()->nameField()},
            {"block name", r.view->editor()->row(0)->nameField()},
        };
        for (const auto &[name, field] : fields) {
            const QPalette p = field->palette();
            EXPECT_GE(contrast(p.color(QPalette::PlaceholderText), p.color(QPalette::Base)), 3.0)
                << name << (a == Appearance::dark ? ", dark" : ", light");
        }
    }
    QApplication::setPalette(saved);
}

TEST(AIBuilderViewShots, DrawsTheWindowInItsStates) {
    QDir out(QStringLiteral(ORVANE_BUILDER_SHOTS));
    // Saving does not create folders, so the target has to exist before the first picture.
    out.mkpath(QStringLiteral("."));
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        const QString suffix = QLatin1String(a == Appearance::dark ? "dark" : "light");
        {
            // Lives in a scope of its own because its destructor clears the override for reduced
            // motion. If it ended after the next rig was built, that rig's window would lose the
            // setting.
            ViewRig off;
            off.view->show();
            EXPECT_TRUE(off.view->grab().save(
                out.filePath(QStringLiteral("builder-unavailable-%1.png").arg(suffix))));
        }
        // Made anew for each appearance, so its queued listing is there for this window's first
        // request.
        FakeModelServer server;
        server.queue(listing());
        server.always(chat(workday));
        ViewRig r(server.address());
        ASSERT_TRUE(r.becomesReady());
        EXPECT_TRUE(
            r.view->grab().save(out.filePath(QStringLiteral("builder-first-%1.png").arg(suffix))));
        r.view->model().ask(QStringLiteral("Workday from 9 to 1: email first, then reports"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.view->model().draft().has_value(); }, patience));
        for (int i = 0; i < 3; ++i) // the reply's text and the editor's rows lay out
            QCoreApplication::processEvents();
        EXPECT_TRUE(
            r.view->grab().save(out.filePath(QStringLiteral("builder-answer-%1.png").arg(suffix))));
    }
}

} // namespace

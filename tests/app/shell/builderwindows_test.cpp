// The AI builder as the shell opens it: a window of its own, and a sheet over the setup.
#include "app/controller_support.h"
#include "app/shell/shellwindows_support.h"

#include "builder/aibuilderview.h"
#include "content/personapack.h"
#include "fakes/fakemodelserver.h"
#include "fakes/writemodelserversettings.h"
#include "platform/ai/modelserversettings.h"
#include "platform/ai/modelserverstatus.h"
#include "setup/pickstep.h"
#include "setup/readystep.h"
#include "setup/setupai.h"
#include "setup/setupwindow.h"
#include "setup/whostep.h"
#include "shell/shellwindows.h"
#include "theme/motion.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <type_traits>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Checks the AI builder in its own window, as a sheet over another window, and along the setup's
// whole AI path to a finished timeline. BuilderRig launches the controller, then builds the shell
// from it, and keeps the reduced motion override set until its destructor clears it. The shell is
// the last data member, so it is destroyed before the controller, settings and status it was built
// from. Windows and sheets go away asynchronously, so the tests wait for them to vanish after a
// click.
struct BuilderRig {
    BuilderRig() {
        Motion::overrideReduceMotion(true);
        rig.launch();
        shell = std::make_unique<ShellWindows>(parts.context(rig));
    }
    ~BuilderRig() { Motion::overrideReduceMotion(std::nullopt); }

    ControllerRig rig;
    ShellParts parts;
    QSettings &settings = parts.settings;
    ModelServerStatus &status = parts.status;
    // Made once the controller is there.
    std::unique_ptr<ShellWindows> shell;
    ShellWindows &windows() { return *shell; }
};

} // namespace

// The window is 720 by 660 points and holds the view at its own 700 by 640, in the middle.
TEST(BuilderWindows, TheShellOpensTheBuilderInAWindowThatCancelCloses) {
    BuilderRig r;
    r.windows().showAIBuilder();
    QWidget *window = r.windows().aiWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Build a timeline with AI"));
    EXPECT_EQ(window->size(), QSize(720, 660));
    auto *view = window->findChild<AIBuilderView *>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), AIBuilderView::fixedSize);
    // Both centres come to (359, 329): a view placed at (10, 10) ends at (709, 649), and QRect
    // rounds the halves down for view and window alike. geometry() is in the parent's coordinates,
    // so the parent has to start at the window's corner.
    EXPECT_EQ(view->geometry().center(), window->rect().center());
    view->cancelButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !r.windows().aiWindow(); }, 10000))
        << "closed and gone";
    EXPECT_EQ(r.rig.logLinesContaining(QStringLiteral("Open AI builder")).size(), 1);
}

TEST(BuilderWindows, TheSheetOverTheSetupIsWindowModalAndReportsOnce) {
    BuilderRig r;
    QWidget setup;
    setup.resize(720, 680);
    setup.show();
    // A list rather than a single value, so that a second report would show up in its size.
    std::vector<std::optional<Routine>> done;
    r.windows().openBuilderSheet(&setup, [&](std::optional<Routine> x) { done.push_back(x); });
    auto *sheet = setup.findChild<QDialog *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    auto *view = sheet->findChild<AIBuilderView *>();
    ASSERT_TRUE(view);
    view->cancelButton()->click();
    // Checked with no event loop in between, so the report has to arrive during the click itself,
    // before the sheet is gone.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_FALSE(done[0]);
    // findChild still finds a hidden dialog, so this waits until the dialog is no longer a child
    // of the setup, not merely closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !setup.findChild<QDialog *>(); }, 10000));
}

// The setup's AI path as the shell wires it: the pick step's AI card opens the real builder as
// a sheet, the builder talks to a model server of the test's own, and the timeline it adds
// leads the setup to its strictness and done steps.
TEST(BuilderWindows, TheSetupsAIPathRunsTheRealBuilder) {
    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    server.queue(FakeModelServer::listing());
    server.always(FakeModelServer::answer(
        R"({"totalMinutes": 120, "name": "Essay day", "tasks": [{"name": "Essay", "minutes": 0,)"
        R"( "kind": "focus"}], "workMinutes": 50, "breakKind": "walk", "breakMinutes": 10,)"
        R"( "repeats": false})"));

    BuilderRig r;
    // The address has to be in the settings before the status is told that they changed; the wait
    // below then covers the exchange with the server.
    writeModelServerSettings(r.settings, server.address());
    r.status.settingsChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.status.status() == AIStatus::ready; }, 20000));
    // The hooks capture the rig by reference. The rig is declared earlier and so outlives them.
    SetupAI ai(SetupAIHooks{[&] { return r.status.status() == AIStatus::ready; },
                            [&] { r.status.requestProbe(); },
                            [&](QWidget *parent, std::function<void(std::optional<Routine>)> done) {
                                r.windows().openBuilderSheet(parent, std::move(done));
                            }});
    SetupWindowHost host;
    // An empty list keeps the test independent of the apps on the machine that runs it.
    host.installedApps = [] { return std::vector<InstalledApp>{}; };
    host.ai = &ai;
    SessionController &c = *r.rig.controller;
    QPointer<SetupWindow> window = new SetupWindow(
        c, *r.rig.log, SetupMode::welcome, c.setupDraft(SetupMode::welcome), std::move(host));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Finds a button by its translated label. ASSERT_TRUE leaves just this lambda and not the
    // test, so the page or step is checked after each press.
    const auto press = [&](const char *text) {
        OVButton *b = window->button(QCoreApplication::translate("SetupWindow", text));
        ASSERT_TRUE(b) << text;
        b->click();
    };
    press("Set up my day");
    auto *who = qobject_cast<WhoStep *>(window->page());
    ASSERT_TRUE(who);
    who->cards().front()->click();
    press("Continue");
    auto *pick = qobject_cast<PickStep *>(window->page());
    ASSERT_TRUE(pick);
    // The card has to be enabled before the click, or the builder would not open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pick->aiCard()->isEnabled(); }, 20000));
    pick->aiCard()->click();

    auto *sheet = window->findChild<QDialog *>();
    ASSERT_TRUE(sheet);
    auto *view = sheet->findChild<AIBuilderView *>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->showsConversation(); }, 20000));
    // Asks through the model instead of typing into the view. The answer comes from the server, so
    // the draft has to be waited for before the add button is clicked.
    view->model().ask(QStringLiteral("Two hours on my essay with walks"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model().draft().has_value(); }, 20000));
    view->addButton()->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->findChild<QDialog *>(); }, 20000))
        << "the sheet closes";
    EXPECT_EQ(window->flow().state().step, SetupStep::strictness);
    press("Continue");
    ASSERT_EQ(window->flow().state().step, SetupStep::done);
    auto *ready = qobject_cast<ReadyStep *>(window->page());
    ASSERT_TRUE(ready);
    // Looks the timeline up by the name in the server's answer, since its id is not known in
    // advance. The id found then has to match the selected one.
    const Routine *made = nullptr;
    for (const Routine &routine : c.routines())
        if (routine.name == "Essay day")
            made = &routine;
    ASSERT_TRUE(made) << "the builder's timeline is in the library";
    EXPECT_EQ(c.selectedRoutineID(), made->id);
    EXPECT_EQ(ready->rowTexts().size(), static_cast<qsizetype>(made->steps.size()))
        << "the done step shows the builder's timeline";
    // The window holds a pointer to ai and uses the controller and log, so it is deleted while
    // they still exist. If it had already gone, the QPointer is null and the delete does nothing.
    delete window.data();
}

// The shell's windows cannot be made without what the builder and the settings need, so each
// opens as itself: no window stands in for either.
TEST(BuilderWindows, TheBuilderAndTheSettingsHaveWhatTheyNeedFromTheStart) {
    // These are checked when the test is compiled: giving ShellWindows a constructor from
    // controller and log alone, or either context a default constructor, breaks the build.
    static_assert(!std::is_constructible_v<ShellWindows, SessionController &, AppLog &>);
    static_assert(!std::is_default_constructible_v<ShellWindows::Context>);
    static_assert(!std::is_default_constructible_v<ShellWindows::BuilderContext>);
    BuilderRig r;
    r.windows().showAIBuilder();
    r.windows().openSettings();
    ASSERT_TRUE(r.windows().aiWindow());
    EXPECT_TRUE(r.windows().aiWindow()->findChild<AIBuilderView *>());
    // The settings window is itself the SettingsView, while the builder's view is a child of its
    // window.
    EXPECT_TRUE(qobject_cast<SettingsView *>(r.windows().settingsWindow()));
}

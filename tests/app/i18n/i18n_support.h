#pragma once

// The languages the language checks cover, what their catalogues in the source tree still
// lack, and every window of the app opened in turn over a controller that first launched in
// that language (the starter library is named in the first launch's language).

#include "controller_support.h"
#include "fakes/fakemodelserver.h"
#include "fakes/writemodelserversettings.h"
#include "palette_support.h"

#include "builder/aibuilderview.h"
#include "content/personapack.h"
#include "content/translationcatalogue.h"
#include "library/librarywindow.h"
#include "platform/ai/modelserversettings.h"
#include "platform/ai/modelserverstatus.h"
#include "platform/ports/loginitem.h"
#include "screens/blockednotice.h"
#include "screens/breakview.h"
#include "setup/appsstep.h"
#include "setup/pickstep.h"
#include "setup/setupwindow.h"
#include "setup/whostep.h"
#include "shell/applanguage.h"
#include "shell/popover/popoverview.h"
#include "shell/settingsview.h"
#include "shell/shellwindows.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace orvane::app::testing {

// Every language of the language menu but English. A language is held to the checks once its
// catalogue has no unfinished message; until then its test is skipped, naming the count.
inline const QStringList &checkedLanguages() {
    static const QStringList codes{u"de"_qs,    u"es"_qs, u"fr"_qs, u"ja"_qs, u"ko"_qs,
                                   u"pt-BR"_qs, u"ru"_qs, u"tr"_qs, u"uz"_qs, u"zh-Hans"_qs};
    return codes;
}

inline QString tsPath(const QString &code) {
    QString file = TranslationCatalogue::fileName(code);
    file.replace(u".qm"_qs, u".ts"_qs);
    return QStringLiteral(ORVANE_APP_DIR "/translations/") + file;
}

// One message of a catalogue: its context, source text and whether it still waits for its
// translation. Vanished and obsolete messages are left out.
struct TsMessage {
    QString context;
    QString source;
    bool unfinished = false;
};

inline std::vector<TsMessage> readCatalogue(const QString &path) {
    std::vector<TsMessage> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage current;
    bool dropped = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                current = TsMessage{context, {}, false}, dropped = false;
            else if (name == u"source")
                current.source = xml.readElementText();
            else if (name == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                dropped = type == u"vanished" || type == u"obsolete";
                current.unfinished = type == u"unfinished";
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !dropped) {
            out.push_back(current);
        }
    }
    return out;
}

// -1 when the catalogue cannot be read.
inline int unfinishedMessages(const QString &code) {
    const auto messages = readCatalogue(tsPath(code));
    if (messages.empty())
        return -1;
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [](const TsMessage &m) { return m.unfinished; }));
}

// A text as shown, without its keyboard mnemonics: "&Quit" -> "Quit", "R&&D" -> "R&D".
inline QString withoutMnemonics(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            out += text[i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// The shared palette for an appearance, with the two roles the setup's and settings' fields
// also read.
inline QPalette languagePalette(Appearance a) {
    const Theme theme(a);
    QPalette p = paletteFor(a);
    p.setColor(QPalette::AlternateBase, theme.color(OVColor::bgOverlay));
    p.setColor(QPalette::PlaceholderText, theme.color(OVColor::textSecondary));
    return p;
}

class NoLoginItem final : public LoginItem {
public:
    int status() const override { return notRegistered; }
    orvane::Result<void> setEnabled(bool) override { return {}; }
};

// The app in one language: the catalogue and the locale switched before the controller
// launches on empty data, and back to English afterwards.
struct LanguageRig {
    explicit LanguageRig(const QString &code) : savedLocale_(QLocale()) {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        used = static_cast<bool>(catalogue.use(code));
        AppLanguage::setCurrent(code);
        QLocale::setDefault(QLocale(QString(code).replace(u'-', u'_')));
    }
    ~LanguageRig() {
        windows.reset();
        rig.controller.reset();
        (void)catalogue.use(u"en"_qs);
        AppLanguage::setCurrent(u"en"_qs);
        QLocale::setDefault(savedLocale_);
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }
    LanguageRig(const LanguageRig &) = delete;
    LanguageRig &operator=(const LanguageRig &) = delete;

    SessionController &launch() {
        SessionController &c = rig.launch();
        SettingsView::Context context;
        context.settings = rig.defaults.get();
        context.loginItem = &login;
        context.log = rig.log.get();
        context.language.settings = rig.defaults.get();
        context.language.log = rig.log.get();
        context.language.start = [](const QString &, const QStringList &) { return false; };
        context.modelServerChanged = [] {};
        windows = std::make_unique<ShellWindows>(ShellWindows::Context{
            .session = c,
            .log = *rig.log,
            .settings = context,
            .installedApps = {},
            .builder = {modelServer, aiSettings, timers},
            .setupAI = nullptr,
            .library = {[] { return std::vector<InstalledApp>{}; }, rig.data + u"/Media"_qs},
        });
        c.openLibrary = [this] { windows->openLibrary(); };
        c.openSettings = [this](SettingsSection s) { windows->openSettings(s); };
        return c;
    }

    // Starts the first timeline and lets its steps run out until a movement break waits: the
    // break screen covers only those.
    bool reachBreak() {
        SessionController &c = *rig.controller;
        if (c.routines().empty())
            return false;
        c.select(c.routines().front());
        c.start();
        rig.settle();
        for (int i = 0; i < 12; ++i) {
            const SessionState &s = c.state();
            if (std::holds_alternative<phase::BreakPending>(s.phase))
                return true;
            if (std::holds_alternative<phase::ReadyForNext>(s.phase)) {
                c.start();
                rig.settle();
                continue;
            }
            if (!s.phaseEndsAt)
                return false;
            rig.tickAt(addSeconds(*s.phaseEndsAt, 1));
        }
        return false;
    }

    TranslationCatalogue catalogue;
    bool used = false;
    ControllerRig rig;
    NoLoginItem login;
    QTemporaryDir aiDir;
    QSettings aiSettings{aiDir.filePath(u"ai.conf"_qs), QSettings::IniFormat};
    QtTimers timers;
    // No address until a check points it at a model server of its own.
    ModelServerStatus modelServer{aiSettings, timers};
    std::unique_ptr<ShellWindows> windows;

private:
    QLocale savedLocale_;
};

inline void settleShown(QWidget *w) {
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Every window and page of the app, each shown in turn and handed to `visit` with its name:
// the popover, the settings, the library's tabs, the setup's steps on both of its paths, the
// AI builder without and with a model server, the break screen and the blocked-app notice.
using WindowVisit = std::function<void(const QString &name, QWidget &window)>;

inline void visitSetup(LanguageRig &lr, const WindowVisit &visit) {
    SessionController &c = *lr.rig.controller;
    const auto press = [](SetupWindow &w, const char *text) {
        OVButton *b = w.button(QCoreApplication::translate("SetupWindow", text));
        EXPECT_TRUE(b) << text;
        if (b)
            b->click();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    const auto open = [&](SetupMode mode) {
        SetupWindowHost host;
        host.installedApps = [] {
            return std::vector<InstalledApp>{
                {u"firefox-esr"_qs, u"Firefox"_qs, QIcon(), true},
                {u"org.gnome.Calculator"_qs, u"Calculator"_qs, QIcon(), false}};
        };
        auto w = std::make_unique<SetupWindow>(c, *lr.rig.log, mode, c.setupDraft(mode),
                                               std::move(host));
        settleShown(w.get());
        (void)QTest::qWaitFor([&] { return w->appsLoaded(); }, 10000);
        return w;
    };
    const auto pick = [](SetupWindow &w, const QString &id) {
        if (auto *who = qobject_cast<WhoStep *>(w.page()))
            for (PackCard *card : who->cards())
                if (card->id() == id)
                    card->click();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };

    auto w = open(SetupMode::welcome);
    visit(u"setup: intro"_qs, *w);
    press(*w, "Set up my day");
    visit(u"setup: who"_qs, *w);
    pick(*w, QString::fromStdString(PersonaPack::all()[2].id));
    visit(u"setup: who, a pack picked"_qs, *w);
    press(*w, "Continue");
    visit(u"setup: pick"_qs, *w);
    press(*w, "Continue");
    visit(u"setup: strictness"_qs, *w);
    press(*w, "Continue");
    visit(u"setup: ready"_qs, *w);

    w = open(SetupMode::welcome);
    press(*w, "Set up my day");
    pick(*w, customPackId());
    press(*w, "Continue");
    visit(u"setup: time"_qs, *w);
    press(*w, "Continue");
    visit(u"setup: apps"_qs, *w);
    if (auto *apps = qobject_cast<AppsStep *>(w->page()); apps && apps->list()->count() > 0)
        apps->list()->item(0)->setCheckState(Qt::Checked);
    press(*w, "Continue");
    visit(u"setup: own strictness"_qs, *w);
    press(*w, "Continue");
    visit(u"setup: done"_qs, *w);
    w.reset();

    w = open(SetupMode::newProfile);
    visit(u"setup: new block, time"_qs, *w);
}

// The AI builder first with no model server set, then talking to one of the test's own on the
// loopback interface: its examples, and a plan it answered with.
inline void visitBuilder(LanguageRig &lr, const WindowVisit &visit) {
    const auto builder = [&]() -> AIBuilderView * {
        lr.windows->showAIBuilder();
        QWidget *window = lr.windows->aiWindow();
        auto *view = window ? window->findChild<AIBuilderView *>() : nullptr;
        EXPECT_TRUE(view) << "the AI builder's window";
        if (view)
            settleShown(view);
        return view;
    };
    if (AIBuilderView *view = builder())
        visit(u"AI builder, no model server"_qs, *view);

    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    server.everyGet(FakeModelServer::listing());
    // Names a person might give, in no catalogue: what the model writes is never translated.
    server.always(FakeModelServer::answer(
        R"({"totalMinutes": 150, "name": "Qx", "tasks": [{"name": "Qy", "minutes": 0,)"
        R"( "kind": "focus"}], "workMinutes": 50, "breakKind": "walk", "breakMinutes": 10,)"
        R"( "repeats": false})"));
    writeModelServerSettings(lr.aiSettings, server.address());
    lr.modelServer.settingsChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lr.modelServer.status() == AIStatus::ready; }, 20000));
    AIBuilderView *view = builder();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->showsConversation(); }, 20000));
    visit(u"AI builder"_qs, *view);
    view->model().ask(u"Qz"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model().draft().has_value(); }, 20000));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    visit(u"AI builder with a plan"_qs, *view);
    view->close();
}

inline BlockedNoticeContent noticeContent(SessionController &c) {
    BlockedNoticeContent content;
    content.appName = u"Firefox"_qs;
    content.blockName =
        c.profiles().empty() ? u"?"_qs : QString::fromStdString(c.profiles().front().name);
    content.minutesLeft = 12;
    content.blockDone = 0.4;
    content.tryNumber = 2;
    content.onClose = [] {};
    return content;
}

inline void visitWindows(LanguageRig &lr, const WindowVisit &visit) {
    SessionController &c = *lr.rig.controller;
    {
        PopoverView popover(c, lr.rig.moods);
        popover.resize(popover.sizeHint());
        settleShown(&popover);
        visit(u"popover"_qs, popover);
    }
    lr.windows->openSettings();
    if (QWidget *s = lr.windows->settingsWindow()) {
        settleShown(s);
        visit(u"settings"_qs, *s);
        s->close();
    }
    const std::pair<QString, std::function<void()>> tabs[] = {
        {u"library: timelines"_qs, [&] { c.showRoutines(std::nullopt); }},
        {u"library: blocks"_qs, [&] { c.showBlocks(std::nullopt); }},
        {u"library: weekly report"_qs, [&] { c.showStats(); }},
    };
    for (const auto &[name, show] : tabs) {
        show();
        if (QWidget *l = lr.windows->libraryWindow()) {
            settleShown(l);
            visit(name, *l);
        }
    }
    if (QWidget *l = lr.windows->libraryWindow())
        l->close();
    visitSetup(lr, visit);
    visitBuilder(lr, visit);
    {
        BlockedNoticeView notice(noticeContent(c));
        settleShown(&notice);
        visit(u"blocked-app notice"_qs, notice);
    }
    if (lr.reachBreak()) {
        BreakView view(c, lr.rig.moods, lr.rig.data + u"/Media"_qs, true);
        view.resize(1280, 800);
        settleShown(&view);
        view.finishFadeIn();
        QCoreApplication::processEvents();
        visit(u"break screen"_qs, view);
        PopoverView popover(c, lr.rig.moods);
        popover.resize(popover.sizeHint());
        settleShown(&popover);
        visit(u"popover in a break"_qs, popover);
    } else {
        ADD_FAILURE() << "no break reached in the starter library's first timeline";
    }
}

} // namespace orvane::app::testing

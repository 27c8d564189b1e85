// The desktop-entry reader, the catalogue and app-id resolution, on real files in a temp folder.
#include "platform/apps/appidentity.h"
#include "platform/apps/appofwindows.h"
#include "platform/apps/desktopentry.h"
#include "platform/apps/installedapps.h"
#include "platform/x11/workspace_x11.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane::app;
using ::testing::ElementsAre;

namespace {

// Base fixture: each test gets its own temporary folder, so files written by one test can't be
// seen by another. The paths given to the helpers are relative to that folder.
class Folders : public ::testing::Test {
protected:
    // Writes `text` to <root>/<relative>, making folders on the way.
    QString write(const QString &relative, const QByteArray &text) {
        const QString path = tmp.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        // The file is closed when f goes out of scope on return, which flushes the text before a
        // caller hands the path to the reader.
        QFile f(path);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and so don't compile
        // in a function that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }
    // Creates the folder even when nothing is written to it, and gives back the full path that
    // DesktopEntryIndex takes.
    QString dir(const QString &relative) {
        QDir().mkpath(tmp.filePath(relative));
        return tmp.filePath(relative);
    }
    // The smallest entry the tests list as an app. The extra text lands in the same main group, so
    // it has to be whole lines, each ending in a newline, as in "NoDisplay=true\n".
    static QByteArray app(const QByteArray &name, const QByteArray &extra = {}) {
        return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n" + extra;
    }

    QTemporaryDir tmp;
};

// --- One file ----------------------------------------------------------------------------------

struct LanguageCase {
    const char *language;
    const char *name;
    // GoogleTest finds this by argument-dependent lookup and prints the language in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const LanguageCase &c, std::ostream *os) { *os << c.language; }
};

// WithParamInterface adds only the parameter. Folders is already a Test, and TestWithParam would
// bring in a second Test base.
class NameLanguage : public Folders, public ::testing::WithParamInterface<LanguageCase> {};

// The best match is language with country and modifier, then language with country, then language
// with modifier, then the bare language, then the plain Name. For sr_ME@latin there is no entry
// with the country, so Name[sr@latin] gives Kalkulator and the Cyrillic Name[sr] is not reached.
TEST_P(NameLanguage, PicksTheBestTranslation) {
    // Translations on both sides of the untranslated Name, so order in the file does not matter.
    const QString path = write(QStringLiteral("a.desktop"), "[Desktop Entry]\n"
                                                            "Name[de]=Rechner\n"
                                                            "Type=Application\n"
                                                            "Name=Calculator\n"
                                                            "Name[de_CH]=Taschenrechner\n"
                                                            "Name[sr@latin]=Kalkulator\n"
                                                            "Name[sr_RS@latin]=Digitron\n"
                                                            "Name[sr]=Калкулатор\n");
    const auto entry =
        readDesktopEntry(path, QStringLiteral("a"), QString::fromLatin1(GetParam().language));
    // ASSERT ends the test here, since the next line dereferences the result.
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, QString::fromUtf8(GetParam().name));
}

// The encoding is dropped, so de_CH.UTF-8 finds Name[de_CH]. de_DE has no entry of its own and
// falls back to de. sr_RS has no modifier, so it passes over both Latin names and takes sr.
// French, C and an empty language have no translation and get the plain Name.
INSTANTIATE_TEST_SUITE_P(
    Locales, NameLanguage,
    ::testing::Values(LanguageCase{"de_CH.UTF-8", "Taschenrechner"},
                      LanguageCase{"de_DE", "Rechner"}, LanguageCase{"de", "Rechner"},
                      LanguageCase{"sr_RS@latin", "Digitron"},
                      LanguageCase{"sr_ME@latin", "Kalkulator"},
                      LanguageCase{"sr_RS", "Калкулатор"}, LanguageCase{"fr_FR", "Calculator"},
                      LanguageCase{"C", "Calculator"}, LanguageCase{"", "Calculator"}));

TEST_F(Folders, ReadsTheKeysOfTheMainGroupOnly) {
    const QString path = write(QStringLiteral("b.desktop"), "# a comment first is fine\n\n"
                                                            "[Desktop Entry]\n"
                                                            "Type = Application\n"
                                                            "Name=Two\\sWords \\\\ and\\ttab\n"
                                                            "Icon=org.example.B\n"
                                                            "StartupWMClass=BeeApp\n"
                                                            "NoDisplay=true\n"
                                                            "Hidden=false\n"
                                                            "\n[Desktop Action new]\n"
                                                            "Name=New Window\n"
                                                            "Icon=other\n");
    const auto e = readDesktopEntry(path, QStringLiteral("b"), QStringLiteral("en_GB"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, QStringLiteral("b"));
    EXPECT_EQ(e->type, QStringLiteral("Application"));
    EXPECT_EQ(e->name, QStringLiteral("Two Words \\ and\ttab"));
    EXPECT_EQ(e->icon, QStringLiteral("org.example.B"));
    EXPECT_EQ(e->startupWMClass, QStringLiteral("BeeApp"));
    EXPECT_TRUE(e->noDisplay);
    EXPECT_FALSE(e->hidden);
    // NoDisplay does not make reading fail: the entry comes back whole and is just not counted as
    // a listed app.
    EXPECT_FALSE(e->isListedApp());
}

TEST_F(Folders, RejectsFilesThatAreNotDesktopEntries) {
    // Each text breaks one rule: the main group has to be there and come first, and both Type and
    // an untranslated Name are required, so Name[de] alone is not enough. The binary literal is
    // split because E is a hex digit and would be read as part of \x7f. Its length of 7 (1 + 3 +
    // 3) is passed because the array would otherwise end at the first zero byte.
    const std::pair<const char *, QByteArray> bad[] = {
        {"noGroup", "Type=Application\nName=X\n"},
        {"otherGroupFirst",
         "[Desktop Action x]\nName=X\n[Desktop Entry]\nType=Application\nName=X\n"},
        {"noName", "[Desktop Entry]\nType=Application\n"},
        {"onlyTranslatedName", "[Desktop Entry]\nType=Application\nName[de]=X\n"},
        {"noType", "[Desktop Entry]\nName=X\n"},
        {"binary", QByteArray("\x7f"
                              "ELF\0\0\0",
                              7)},
    };
    for (const auto &[label, text] : bad) {
        // The label doubles as the file name and, below, as the failure message, so a failing case
        // can be told from the others in the loop.
        const QString path = write(QString::fromLatin1(label) + QStringLiteral(".desktop"), text);
        EXPECT_FALSE(readDesktopEntry(path, QStringLiteral("x"), QStringLiteral("en"))) << label;
    }
    // A file that can't be opened gives the same empty result as a malformed one.
    EXPECT_FALSE(readDesktopEntry(tmp.filePath(QStringLiteral("missing.desktop")),
                                  QStringLiteral("x"), QStringLiteral("en")));
    // A deleted entry needs nothing else: it only hides others of its id.
    const QString hidden = write(QStringLiteral("h.desktop"), "[Desktop Entry]\nHidden=true\n");
    const auto e = readDesktopEntry(hidden, QStringLiteral("h"), QStringLiteral("en"));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->hidden);
}

// --- The folders together ----------------------------------------------------------------------

TEST_F(Folders, EarlierFoldersWinAndDeletedEntriesHideLaterOnes) {
    // Precedence comes from the order in which the folders are passed to the index below, home
    // before sys, not from their names.
    const QString home = dir(QStringLiteral("home/applications"));
    const QString sys = dir(QStringLiteral("sys/applications"));
    write(QStringLiteral("home/applications/mine.desktop"), app("Mine (home)"));
    write(QStringLiteral("sys/applications/mine.desktop"), app("Mine (system)"));
    // Has the same id as the system entry on the next line, and must remove it from lookups by id
    // and by window class alike.
    write(QStringLiteral("home/applications/gone.desktop"), "[Desktop Entry]\nHidden=true\n");
    write(QStringLiteral("sys/applications/gone.desktop"), app("Gone", "StartupWMClass=Gone\n"));
    // A subfolder becomes part of the id, joined with a dash: kde/tool.desktop is found as
    // kde-tool.
    write(QStringLiteral("sys/applications/kde/tool.desktop"), app("Tool"));
    write(QStringLiteral("sys/applications/quiet.desktop"),
          app("Quiet", "NoDisplay=true\nStartupWMClass=QuietWin\n"));
    // Has both a Type and a Name, so the reader's rules are met; the type Link is what keeps it
    // out of the app list.
    write(QStringLiteral("sys/applications/link.desktop"),
          "[Desktop Entry]\nType=Link\nName=Web\nURL=x\n");
    // The content is a valid entry, so the file name's ending is what must exclude it.
    write(QStringLiteral("sys/applications/notes.txt"), app("Not a desktop file"));

    const DesktopEntryIndex index({home, sys}, QStringLiteral("en"));
    ASSERT_TRUE(index.byId(QStringLiteral("mine")));
    EXPECT_EQ(index.byId(QStringLiteral("mine"))->name, QStringLiteral("Mine (home)"));
    EXPECT_FALSE(index.byId(QStringLiteral("gone")));
    // Looking up the class must miss as well: the system file's StartupWMClass may not be taken
    // over once its id is marked deleted.
    EXPECT_FALSE(index.byStartupWMClass(QStringLiteral("Gone")));
    ASSERT_TRUE(index.byId(QStringLiteral("kde-tool")));
    // Not offered for choosing, yet still names its windows.
    ASSERT_TRUE(index.byStartupWMClass(QStringLiteral("quietwin")));
    // The entry says QuietWin and the lookup says quietwin, so classes are matched without regard
    // to case.
    EXPECT_EQ(index.byStartupWMClass(QStringLiteral("quietwin"))->id, QStringLiteral("quiet"));
    // The result carries the id as the file spells it, not as the caller typed it.
    EXPECT_EQ(index.byIdIgnoringCase(QStringLiteral("KDE-Tool"))->id, QStringLiteral("kde-tool"));

    QStringList listed;
    for (const InstalledApp &a : index.installedApps())
        listed << a.appId;
    // ElementsAre checks order and completeness: "Mine (home)" sorts before "Tool", and the
    // deleted, NoDisplay, Link and text files are all absent.
    EXPECT_THAT(listed, ElementsAre(QStringLiteral("mine"), QStringLiteral("kde-tool")));
}

TEST_F(Folders, ListsAppsByNameWithTheirRunningStateAndIcons) {
    const QString apps = dir(QStringLiteral("a/applications"));
    // A real image is saved so that the icon of zed can be loaded from an absolute path, while
    // alpha names a path that does not exist.
    QImage png(16, 16, QImage::Format_ARGB32);
    png.fill(Qt::red);
    const QString iconPath = tmp.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(png.save(iconPath));
    write(QStringLiteral("a/applications/zed.desktop"),
          app("zed", "Icon=" + iconPath.toUtf8() + "\n"));
    write(QStringLiteral("a/applications/alpha.desktop"), app("Alpha", "Icon=/no/such/icon.png\n"));
    write(QStringLiteral("a/applications/beta.desktop"), app("beta"));

    const DesktopEntryIndex index({apps}, QStringLiteral("en"));
    // The main id of the running app matches no entry. Its alias is what has to mark beta as
    // running.
    WorkspaceApp running;
    running.pid = 7;
    running.appId = QStringLiteral("other-id");
    running.aliases = {QStringLiteral("beta")};
    const std::vector<InstalledApp> list = index.installedApps({running});
    // The size is asserted before the elements are used, because indexing past the end of the
    // vector would be undefined.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, QStringLiteral("Alpha"));
    EXPECT_EQ(list[1].name, QStringLiteral("beta"));
    EXPECT_EQ(list[2].name, QStringLiteral("zed"));
    EXPECT_FALSE(list[0].isRunning);
    EXPECT_TRUE(list[1].isRunning);
    // A missing icon file leaves the icon null but does not drop the app from the list.
    EXPECT_TRUE(list[0].icon.isNull());
    EXPECT_FALSE(list[2].icon.isNull());
}

TEST_F(Folders, NamesFollowALanguageChange) {
    const QString apps = dir(QStringLiteral("l/applications"));
    write(QStringLiteral("l/applications/calc.desktop"), app("Calculator", "Name[de]=Rechner\n"));
    DesktopEntryIndex index({apps}, QStringLiteral("en_GB"));
    EXPECT_EQ(index.byId(QStringLiteral("calc"))->name, QStringLiteral("Calculator"));
    // No reload is asked for here: setting the language must be enough to change the names. de_AT
    // has no translation of its own and falls back to de.
    index.setLanguage(QStringLiteral("de_AT"));
    EXPECT_EQ(index.byId(QStringLiteral("calc"))->name, QStringLiteral("Rechner"));
}

TEST_F(Folders, ReloadsOnlyWhenAFolderChanged) {
    const QString apps = dir(QStringLiteral("r/applications"));
    // The second folder does not exist yet. The index has to accept it and keep watching for it,
    // not forget it.
    DesktopEntryIndex index({apps, tmp.filePath(QStringLiteral("later/applications"))},
                            QStringLiteral("en"));
    EXPECT_FALSE(index.reloadIfChanged());
    // A folder that did not exist at the first read appears with an app in it.
    write(QStringLiteral("later/applications/new.desktop"), app("New"));
    // A true result also means that the new content has been read, which the lookup on the next
    // line relies on.
    EXPECT_TRUE(index.reloadIfChanged());
    EXPECT_TRUE(index.byId(QStringLiteral("new")));
    // The reload must have recorded the new state of the folders, or each later call would read
    // them again.
    EXPECT_FALSE(index.reloadIfChanged());
}

TEST_F(Folders, ApplicationDirsFollowTheEnvironment) {
    // The environment belongs to the whole process, so the values are kept here and put back at
    // the end. The checks in between are EXPECTs, so a mismatch does not return before that
    // happens.
    const QByteArray home = qgetenv("XDG_DATA_HOME"), dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", "/h");
    // The relative path must be skipped, and the trailing slash of /y/ must not lead to a double
    // slash in the result.
    qputenv("XDG_DATA_DIRS", "/x:relative:/y/");
    // The user's folder comes first. As the index lets earlier folders win, this order is what
    // lets a user's entry override a system one.
    EXPECT_THAT(DesktopEntryIndex::applicationDirs(),
                ElementsAre(QStringLiteral("/h/applications"), QStringLiteral("/x/applications"),
                            QStringLiteral("/y/applications")));
    // Empty variables count as unset, so the default folders are expected.
    qputenv("XDG_DATA_HOME", "");
    qputenv("XDG_DATA_DIRS", "");
    EXPECT_THAT(DesktopEntryIndex::applicationDirs(),
                ElementsAre(QDir::homePath() + QStringLiteral("/.local/share/applications"),
                            QStringLiteral("/usr/local/share/applications"),
                            QStringLiteral("/usr/share/applications")));
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", dirs);
}

// --- Which app a window belongs to -------------------------------------------------------------

struct IdentityCase {
    // Also becomes the end of the test's name through the lambda at the bottom of the table, so it
    // must be unique and made of letters, digits or underscores.
    const char *label;
    // The table fills these by position: Flatpak id, GTK application id, KDE desktop file, then
    // the instance and class names of the window.
    WindowHints hints;
    // Filled by position as well: app id, aliases, name, icon. The order of the aliases matters in
    // the comparison.
    AppIdentity expected;
    friend void PrintTo(const IdentityCase &c, std::ostream *os) { *os << c.label; }
};

class Identity : public Folders, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(Identity, ResolvesTheAppId) {
    const QString apps = dir(QStringLiteral("i/applications"));
    // The class of this entry, its translated name and its icon are all given, so a match through
    // StartupWMClass can be seen in each field of the result.
    write(
        QStringLiteral("i/applications/firefox-esr.desktop"),
        app("Firefox ESR", "Name[de]=Feuerfuchs\nStartupWMClass=Firefox-esr\nIcon=firefox-esr\n"));
    // The icon differs from the id, which shows that it is taken from the entry and not derived
    // from the id.
    write(QStringLiteral("i/applications/code.desktop"),
          app("Visual Studio Code", "Icon=vscode\n"));
    write(QStringLiteral("i/applications/org.gnome.Nautilus.desktop"), app("Files"));
    write(QStringLiteral("i/applications/org.kde.dolphin.desktop"), app("Dolphin"));
    write(QStringLiteral("i/applications/com.spotify.Client.desktop"), app("Spotify"));
    // Even with its id equal to the window's class, a deleted entry may not be matched; the window
    // is then treated as if nothing were installed.
    write(QStringLiteral("i/applications/removed.desktop"), "[Desktop Entry]\nHidden=true\n");
    // A German index, so the name expected for Firefox is the translated one.
    const DesktopEntryIndex index({apps}, QStringLiteral("de_DE"));
    EXPECT_EQ(resolveAppIdentity(GetParam().hints, index), GetParam().expected);
}

QString s(const char *text) {
    return QString::fromUtf8(text);
}

// In the first case the class finds the entry firefox-esr, and the instance name joins the aliases
// in lower case as navigator. The lowered class equals the id, so it is not repeated. A matched
// entry keeps its own spelling, as org.gnome.Nautilus does, with the lower-case form as an alias.
// Without an entry the id is the class in lower case and the name is the class as written: xlogo
// and XLogo. No hints at all give an empty identity.
INSTANTIATE_TEST_SUITE_P(
    Windows, Identity,
    ::testing::Values(
        IdentityCase{"startupWMClass",
                     {{}, {}, {}, s("Navigator"), s("Firefox-esr")},
                     {s("firefox-esr"), {s("navigator")}, s("Feuerfuchs"), s("firefox-esr")}},
        IdentityCase{"classAsEntryId",
                     {{}, {}, {}, s("code"), s("Code")},
                     {s("code"), {}, s("Visual Studio Code"), s("vscode")}},
        IdentityCase{
            "gtkApplicationId",
            {{}, s("org.gnome.Nautilus"), {}, s("org.gnome.Nautilus"), s("Org.gnome.Nautilus")},
            {s("org.gnome.Nautilus"), {s("org.gnome.nautilus")}, s("Files"), {}}},
        IdentityCase{"kdeDesktopFilePath",
                     {{},
                      {},
                      s("/usr/share/applications/org.kde.dolphin.desktop"),
                      s("dolphin"),
                      s("dolphin")},
                     {s("org.kde.dolphin"), {s("dolphin")}, s("Dolphin"), {}}},
        IdentityCase{"flatpak",
                     {s("com.spotify.Client"), {}, {}, s("spotify"), s("Spotify")},
                     {s("com.spotify.Client"), {s("spotify")}, s("Spotify"), {}}},
        // A GTK id without an installed entry gives way to the entry the class names.
        IdentityCase{"installedEntryWins",
                     {{}, s("org.mozilla.firefox"), {}, s("Navigator"), s("Firefox-esr")},
                     {s("firefox-esr"),
                      {s("org.mozilla.firefox"), s("navigator")},
                      s("Feuerfuchs"),
                      s("firefox-esr")}},
        IdentityCase{"nothingInstalled",
                     {{}, {}, {}, s("xlogo"), s("XLogo")},
                     {s("xlogo"), {}, s("XLogo"), {}}},
        IdentityCase{"deletedEntryNotMatched",
                     {{}, {}, {}, s("removed"), s("Removed")},
                     {s("removed"), {}, s("Removed"), {}}},
        IdentityCase{"nameless", {}, {}}),
    [](const auto &p) { return std::string(p.param.label); });

// The id is what stands between app-flatpak- and the last dash, so the instance number is dropped
// along with .scope.
TEST(FlatpakScope, ReadsTheAppIdFromTheCgroup) {
    EXPECT_EQ(flatpakIdFromCgroup(
                  QStringLiteral("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                 "app-flatpak-org.mozilla.firefox-12345.scope\n")),
              QStringLiteral("org.mozilla.firefox"));
    // The same form without a newline at the end must be read too.
    EXPECT_EQ(flatpakIdFromCgroup(
                  QStringLiteral("0::/user.slice/app-flatpak-com.valvesoftware.Steam-9.scope")),
              QStringLiteral("com.valvesoftware.Steam"));
    // A scope that is not a Flatpak one gives an empty string, not part of the session's name.
    EXPECT_EQ(
        flatpakIdFromCgroup(QStringLiteral("0::/user.slice/user-1000.slice/session-2.scope\n")),
        QString());
}

// A window's icon property comes from another program: sizes that do not fit the data end it.
TEST(WindowIcon, ReadsEveryImageThatFitsAndStopsAtOneThatDoesNot) {
    // Pixels are ARGB. The blue is half transparent, so the test would notice if alpha were lost
    // or forced to opaque.
    const quint32 red = 0xffff0000, blue = 0x800000ff;
    // Each image is a width, a height and then width times height pixels, row by row: 2 by 1 with
    // two reds, then 1 by 2 with two blues.
    const std::vector<quint32> good{2, 1, red, red, 1, 2, blue, blue};
    const auto images = netWmIconImages(good);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].size(), QSize(2, 1));
    EXPECT_EQ(images[0].pixel(1, 0), red);
    EXPECT_EQ(images[1].size(), QSize(1, 2));
    EXPECT_EQ(images[1].pixel(0, 1), blue);

    // The second header asks for 4 * 4 = 16 pixels and one follows. The image before it is still
    // kept.
    EXPECT_EQ(netWmIconImages({2, 1, red, red, 4, 4, red}).size(), 1u); // second one cut off
    // In 32 bits this product wraps round to 1, which would seem to fit the single pixel that
    // follows, so the size must be checked without overflow.
    EXPECT_TRUE(netWmIconImages({0xffffffff, 0xffffffff, red}).empty());
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would seem to need no pixels.
    EXPECT_TRUE(netWmIconImages({65536, 65536}).empty());
    // A zero side needs no data, yet must not give an empty image.
    EXPECT_TRUE(netWmIconImages({0, 5}).empty());
    // A width with no height after it must not be read past the end.
    EXPECT_TRUE(netWmIconImages({7}).empty());
}

} // namespace

// --- The apps offered for choosing: running first -----------------------------------------------

namespace {

// A desktop whose running apps the test lists; every window has a red icon.
class ListedWorkspace final : public Workspace {
public:
    std::vector<WorkspaceApp> apps;
    QIcon windowIcon;

    // The reference points into the vector, so it holds only until the next add, which may move
    // the elements.
    WorkspaceApp &add(qint32 pid, const QString &id, const QString &name, bool regular = true) {
        WorkspaceApp a;
        a.pid = pid;
        a.appId = id;
        a.name = name;
        a.regular = regular;
        apps.push_back(a);
        return apps.back();
    }
    std::vector<WorkspaceApp> runningApps() const override { return apps; }
    // Lookups by process id and the frontmost app answer with nothing, and the actions below do
    // nothing; the list of running apps and the shared icon are all that this workspace supplies.
    std::optional<WorkspaceApp> app(qint32) const override { return std::nullopt; }
    std::optional<WorkspaceApp> frontmost() const override { return std::nullopt; }
    void hide(qint32) override {}
    void unhide(qint32) override {}
    void activate(qint32) override {}
    QIcon icon(qint32) const override { return windowIcon; }
};

} // namespace

TEST_F(Folders, RunningAppsComeFirstThenTheInstalledOnesByName) {
    const QString home = dir(QStringLiteral("h/applications"));
    const QString sys = dir(QStringLiteral("s/applications"));
    write(QStringLiteral("s/applications/aardvark.desktop"), app("aardvark"));
    // Named differently from its window below, to show that the entry's name wins for a running
    // app.
    write(QStringLiteral("s/applications/beta.desktop"), app("beta (entry)"));
    write(QStringLiteral("h/applications/twin.desktop"), app("Twin (home)"));
    write(QStringLiteral("s/applications/twin.desktop"), app("Twin (system)"));
    write(QStringLiteral("s/applications/org.gnome.Nautilus.desktop"), app("Files"));
    write(QStringLiteral("s/applications/agent.desktop"), app("Agent"));
    // The two names are equal apart from case, so the id has to decide: same0 comes before same1
    // although it is written second.
    write(QStringLiteral("s/applications/same1.desktop"), app("Same"));
    write(QStringLiteral("s/applications/same0.desktop"), app("same"));
    DesktopEntryIndex index({home, sys}, QStringLiteral("en"));

    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ListedWorkspace ws;
    // QPixmap needs a QGuiApplication to exist before the test runs.
    ws.windowIcon = QIcon(QPixmap::fromImage(red));
    ws.add(1, QStringLiteral("beta"), QStringLiteral("beta (window)"));
    // Added after beta but expected before it: the running apps are sorted by name, not kept in
    // the workspace's order.
    ws.add(2, QStringLiteral("Alpha"), QStringLiteral("Alpha"));
    // An app without an id must be left out, as there is nothing to choose it by.
    ws.add(3, QString(), QStringLiteral("No id"));
    // Running and installed, yet expected in neither half of the list.
    ws.add(4, QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Files"));
    // Not a regular app, so it is not put among the running ones, but its installed entry is still
    // offered, without the running mark.
    ws.add(5, QStringLiteral("agent"), QStringLiteral("Agent"), false); // a background agent
    // With no name and no entry to take one from, the id stands in as the name.
    ws.add(6, QStringLiteral("unnamed"), QString());
    // This program's window, under a class no entry maps to our id, as when it runs uninstalled.
    ws.add(qint32(QCoreApplication::applicationPid()), QStringLiteral("orvane"),
           QStringLiteral("Orvane"));

    // Written after the index was built: the scan reads the folders again.
    write(QStringLiteral("s/applications/zebra.desktop"), app("Zebra"));

    const std::vector<InstalledApp> apps = index.installedApps(ws);
    QStringList listed;
    // Each line reads id, a star when running, a colon and the name, so that one comparison covers
    // order, state and name.
    for (const InstalledApp &a : apps)
        listed << a.appId + (a.isRunning ? QStringLiteral("*") : QString()) + QLatin1Char(':') +
                      a.name;
    // Each half is sorted on its own and an app appears once: beta is running, so its entry is not
    // repeated below. Case is ignored, which puts aardvark before Agent; plain character order
    // would put the capital first.
    EXPECT_THAT(listed,
                ElementsAre(QStringLiteral("Alpha*:Alpha"), QStringLiteral("beta*:beta (entry)"),
                            QStringLiteral("unnamed*:unnamed"), QStringLiteral("aardvark:aardvark"),
                            QStringLiteral("agent:Agent"), QStringLiteral("same0:same"),
                            QStringLiteral("same1:Same"), QStringLiteral("twin:Twin (home)"),
                            QStringLiteral("zebra:Zebra")));
    // Alpha has no entry: its window's icon.
    EXPECT_FALSE(apps[0].icon.isNull());
}

namespace {

// An app's name comes from its first ordinary window even when a helper window came first, and
// every other id its windows give joins the aliases once.
TEST(AppOfWindows, NamedAfterTheFirstOrdinaryWindowWithTheOthersAsAliases) {
    const AppIdentity splash{QStringLiteral("splash"), {}, QStringLiteral("Splash"), {}};
    const AppIdentity main{
        QStringLiteral("org.gimp.GIMP"), {QStringLiteral("gimp")}, QStringLiteral("GIMP"), {}};
    // Swaps the roles of the two ids in main. Neither may be added again: one is already the app's
    // id, the other already an alias.
    const AppIdentity again{QStringLiteral("gimp"), {QStringLiteral("org.gimp.GIMP")}, {}, {}};
    // Each window is an identity, whether it is ordinary and whether it is minimised. The
    // identities are passed by pointer, so they must outlive the call.
    const WorkspaceApp app =
        appOfWindows(42, {{&splash, false, false}, {&main, true, false}, {&again, true, true}});
    EXPECT_EQ(app.pid, 42);
    EXPECT_EQ(app.appId, QStringLiteral("org.gimp.GIMP"));
    EXPECT_EQ(app.name, QStringLiteral("GIMP"));
    // The helper window gives up the app id but keeps its place: its id comes first among the
    // aliases, in window order.
    EXPECT_EQ(app.aliases, (QStringList{QStringLiteral("splash"), QStringLiteral("gimp")}));
    EXPECT_TRUE(app.regular);
    // One of the two ordinary windows is still open, so the app is not hidden.
    EXPECT_FALSE(app.hidden);
}

// Hidden means every ordinary window is minimised; windows that are not ordinary do not count,
// and an app with none is neither regular nor hidden.
TEST(AppOfWindows, HiddenOnlyWhenEveryOrdinaryWindowIsMinimised) {
    const AppIdentity id{QStringLiteral("app"), {}, QStringLiteral("App"), {}};
    struct Case {
        std::vector<AppWindowFacts> windows;
        bool regular;
        bool hidden;
    };
    // First, a helper that is not minimised does not stop the app from being hidden. Then one open
    // ordinary window is enough to keep it visible. Last, a minimised helper alone leaves both
    // flags false.
    const std::vector<Case> cases{
        {{{&id, true, true}, {&id, false, false}}, true, true},
        {{{&id, true, true}, {&id, true, false}}, true, false},
        {{{&id, false, true}}, false, false},
    };
    for (const Case &c : cases) {
        const WorkspaceApp app = appOfWindows(7, c.windows);
        // The id comes from the windows even when none is ordinary, as in the last case, so such
        // an app can still be identified.
        EXPECT_EQ(app.appId, QStringLiteral("app"));
        EXPECT_EQ(app.regular, c.regular);
        EXPECT_EQ(app.hidden, c.hidden);
    }
}

} // namespace

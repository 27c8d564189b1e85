// Every window of the app, opened per language from empty data, read back: labels, buttons
// (text and tooltip), menus, tooltips, accessible names, the tray's tooltip and menu and the
// notifications. Any English source text of the app shown as it stands fails, unless the
// language rightly writes it the same.
#include "i18n_support.h"

#include "platform/services/notifier.h"
#include "shell/statusmenu.h"
#include "shell/statusmenumodel.h"
#include "widgets/textline.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QToolButton>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Texts a language rightly writes as English does.
const std::set<QString> &sameInEveryLanguage() {
    // Compared as whole texts, case included, after mnemonics and outer spaces are removed, so
    // entries are written without either.
    static const std::set<QString> texts{u"OK"_qs, u"Orvane"_qs, u"Orvane AI"_qs};
    return texts;
}
const std::map<QString, std::set<QString>> &sameInLanguage() {
    // Keyed by the exact code the test is run with, such as "pt-BR". A language with no entry gets
    // only the shared set. An entry excuses its text in every window of that language, not just in
    // one place.
    static const std::map<QString, std::set<QString>> texts{
        {u"de"_qs,
         {u"Apps"_qs, u"Design"_qs, u"Gong"_qs, u"Kalimba"_qs, u"Marimba"_qs, u"Pause"_qs,
          u"Standard"_qs, u"Video"_qs}},
        {u"es"_qs,
         {u"Apps"_qs, u"Gong"_qs, u"Inspector"_qs, u"Kalimba"_qs, u"Marimba"_qs, u"Piano"_qs}},
        {u"fr"_qs,
         {u"Apps"_qs, u"Design"_qs, u"Gong"_qs, u"Kalimba"_qs, u"Marimba"_qs, u"Piano"_qs,
          u"Pause"_qs, u"Strict"_qs, u"Volume"_qs, u"Lecture"_qs}},
        {u"pt-BR"_qs,
         {u"Apps"_qs, u"Design"_qs, u"Kalimba"_qs, u"Marimba"_qs, u"Piano"_qs, u"Volume"_qs}},
        {u"tr"_qs, {u"Gong"_qs, u"Kalimba"_qs, u"Marimba"_qs, u"Model"_qs, u"Video"_qs}},
        {u"uz"_qs, {u"Gong"_qs, u"Kalimba"_qs, u"Marimba"_qs, u"Model"_qs, u"Video"_qs}},
    };
    return texts;
}

// The place starts with the window or tray name and adds detail after a colon or comma; the
// English walk cuts it there again. The text may be empty, since readers record what they find and
// the tests filter.
struct Shown {
    QString where;
    QString text;
};

QString plain(const QString &text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString nameOf(const QObject &o) {
    const QString name = o.objectName();
    return name.isEmpty() ? QString::fromLatin1(o.metaObject()->className())
                          : QString::fromLatin1(o.metaObject()->className()) + u'#' + name;
}

// Goes down into submenus, and the place grows with each level, as in "tray menu, idle > Sound".
void readMenu(const QString &where, const QMenu &menu, std::vector<Shown> &out) {
    for (const QAction *a : menu.actions()) {
        if (a->isSeparator())
            continue;
        out.push_back({where, a->text()});
        // An action with no tooltip of its own answers with one made from its text. Where the two
        // are equal an empty string is recorded, which the tests drop, so the text is not reported
        // a second time as a tooltip.
        out.push_back(
            {where + u" (tooltip)"_qs, a->toolTip() == a->text() ? QString() : a->toolTip()});
        if (a->menu())
            readMenu(where + u" > "_qs + a->text(), *a->menu(), out);
    }
}

// The checks are separate ifs, not a chain, because one widget can match several: a QToolButton
// gives its text as a button and then its menu.
void readWidget(const QString &window, QWidget &w, std::vector<Shown> &out) {
    const QString where = window + u": "_qs + nameOf(w);
    out.push_back({where + u" (tooltip)"_qs, w.toolTip()});
    out.push_back({where + u" (accessible name)"_qs, w.accessibleName()});
    out.push_back({where + u" (accessible description)"_qs, w.accessibleDescription()});
    if (w.isWindow())
        out.push_back({where + u" (title)"_qs, w.windowTitle()});
    if (auto *l = qobject_cast<QLabel *>(&w))
        out.push_back({where, plain(l->text())});
    if (auto *b = qobject_cast<QAbstractButton *>(&w))
        out.push_back({where, b->text()});
    if (auto *e = qobject_cast<QLineEdit *>(&w)) {
        out.push_back({where + u" (placeholder)"_qs, e->placeholderText()});
        out.push_back({where, e->text()});
    }
    // Reads all the entries, not only the chosen one, as the others show when the list opens.
    if (auto *box = qobject_cast<QComboBox *>(&w))
        for (int i = 0; i < box->count(); ++i)
            out.push_back({where, box->itemText(i)});
    if (auto *line = qobject_cast<TextLine *>(&w))
        out.push_back({where, line->text()});
    if (auto *tool = qobject_cast<QToolButton *>(&w); tool && tool->menu())
        readMenu(where + u" menu"_qs, *tool->menu(), out);
    // Asked besides accessibleName() because an interface can make up its name from elsewhere,
    // such as the widget's own text. It can be null for a widget.
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&w)) {
        out.push_back({where + u" (accessible)"_qs, a->text(QAccessible::Name)});
        out.push_back({where + u" (accessible)"_qs, a->text(QAccessible::Description)});
    }
}

void readWindow(const QString &window, QWidget &root, std::vector<Shown> &out) {
    // findChildren() leaves out the root itself, so its title and tooltip are read first. Children
    // hidden within the root are skipped: a page that is not the current one is read only if the
    // walk visits it while it shows.
    readWidget(window, root, out);
    for (QWidget *w : root.findChildren<QWidget *>())
        if (w->isVisibleTo(&root))
            readWidget(window, *w, out);
}

// Everything the app shows in `code`, read from every window, the tray and the notifications,
// over a controller that first launched in that language.
std::vector<Shown> shownTexts(const QString &code) {
    std::vector<Shown> shown;
    LanguageRig lr(code);
    EXPECT_TRUE(lr.used) << "the built-in catalogue of " << code.toStdString();
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value.
    // The empty list makes the caller's own check fail.
    if (!lr.used)
        return shown;
    SessionController &c = lr.launch();
    // Makes a new menu from the controller at each call, so a reading shows the state of that
    // moment. The first is taken right after launch and the second after the windows have been
    // visited, so their order matters.
    const auto readTray = [&](const QString &when) {
        StatusMenu menu(c, *lr.rig.log, [&] { return lr.rig.clock; });
        menu.refresh();
        readMenu(u"tray menu, "_qs + when, *menu.menu(), shown);
        shown.push_back({u"tray tooltip, "_qs + when, statusMenuHeader(menu.facts())});
    };
    readTray(u"idle"_qs);
    visitWindows(lr, [&](const QString &name, QWidget &w) { readWindow(name, w, shown); });
    readTray(u"in a break"_qs);
    // The texts come straight from the notifier's functions, so no notification has to be sent.
    // They are read while the language rig still lives.
    for (NotificationKind kind : {NotificationKind::focusEnded, NotificationKind::breakEnded}) {
        shown.push_back({u"notification title"_qs, Notifier::title(kind)});
        shown.push_back({u"notification body"_qs, Notifier::body(kind)});
    }
    return shown;
}

// The flag tells a text that still lacks a translation from one that has an answer under some
// context yet appears in English.
struct Finding {
    QString where;
    QString text;
    bool translatedInCatalogue;
};

class Untranslated : public ::testing::TestWithParam<QString> {};

// A finding is a shown text equal to a whole English source. A source with a placeholder, once
// filled in with a number, no longer equals it and is not found here.
TEST_P(Untranslated, NoWindowShowsAnEnglishSourceText) {
    const QString code = GetParam();
    const int unfinished = unfinishedMessages(code);
    // Negative means the catalogue could not be read. Zero makes findings fail the test; above
    // zero they are only printed.
    ASSERT_GE(unfinished, 0) << "no catalogue at " << tsPath(code).toStdString();

    std::set<QString> english;
    for (const TsMessage &m : readCatalogue(tsPath(u"en"_qs)))
        english.insert(withoutMnemonics(m.source));
    ASSERT_FALSE(english.empty());
    // Sources this language's catalogue already answers, in any context.
    std::set<QString> answered;
    for (const TsMessage &m : readCatalogue(tsPath(code)))
        if (!m.unfinished)
            answered.insert(withoutMnemonics(m.source));
    std::set<QString> allowed = sameInEveryLanguage();
    if (const auto it = sameInLanguage().find(code); it != sameInLanguage().end())
        allowed.insert(it->second.begin(), it->second.end());

    const std::vector<Shown> shown = shownTexts(code);
    ASSERT_FALSE(shown.empty());

    std::vector<Finding> findings;
    // One finding per place and text: two unnamed labels of a window with the same text count
    // once, while a label and its tooltip count apart.
    std::set<std::pair<QString, QString>> seen;
    for (const Shown &s : shown) {
        const QString text = withoutMnemonics(s.text).trimmed();
        if (text.isEmpty() || allowed.contains(text) || !english.contains(text))
            continue;
        if (!seen.insert({s.where, text}).second)
            continue;
        findings.push_back({s.where, text, answered.contains(text)});
    }

    std::string report;
    int translatedButShown = 0;
    for (const Finding &f : findings) {
        translatedButShown += f.translatedInCatalogue ? 1 : 0;
        report += "\n  " + f.where.toStdString() + ": \"" + f.text.toStdString() + '"' +
                  (f.translatedInCatalogue ? "  [translated in the catalogue]" : "");
    }
    if (unfinished > 0) {
        // Shown for the translators: what is still English in the windows.
        std::cout << "[" << code.toStdString() << "] " << findings.size()
                  << " English texts shown, " << translatedButShown
                  << " of them translated in the catalogue:" << report << std::endl;
        // Leaves the test here, so the check below runs only for a finished catalogue.
        GTEST_SKIP() << QFileInfo(tsPath(code)).fileName().toStdString() << " has " << unfinished
                     << " unfinished messages";
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " English texts shown in "
                                  << code.toStdString() << ":" << report;
}

// In English the walk reads the source texts themselves, from every kind of place it looks.
TEST(UntranslatedWalk, InEnglishFindsTheSourceTextsOfEveryWindow) {
    // Guards the walk itself: if it stopped reaching some window, the test above would find
    // nothing there and still pass.
    std::set<QString> english;
    for (const TsMessage &m : readCatalogue(tsPath(u"en"_qs)))
        english.insert(withoutMnemonics(m.source));
    std::set<QString> places;
    std::set<QString> found;
    for (const Shown &s : shownTexts(u"en"_qs)) {
        const QString text = withoutMnemonics(s.text).trimmed();
        if (!english.contains(text))
            continue;
        found.insert(text);
        // Keeps the part before the first colon, then before the first comma: "library: blocks:
        // QLabel" becomes "library" and "tray menu, idle" becomes "tray menu".
        places.insert(s.where.section(u':', 0, 0).section(u',', 0, 0));
    }
    EXPECT_GT(found.size(), 200u);
    for (const char *place :
         {"popover", "settings", "library", "setup", "break screen", "blocked-app notice",
          "tray menu", "tray tooltip", "notification title", "popover in a break"})
        EXPECT_TRUE(
            places.contains(QString::fromLatin1(place)) ||
            std::any_of(places.begin(), places.end(),
                        [&](const QString &p) { return p.startsWith(QLatin1String(place)); }))
            << place;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Untranslated, ::testing::ValuesIn(checkedLanguages()),
                         [](const auto &test) {
                             // Test names may not hold a hyphen, so "pt-BR" becomes "pt_BR". The
                             // copy is needed because replace() changes the string in place.
                             return QString(test.param).replace(u'-', u'_').toStdString();
                         });

} // namespace

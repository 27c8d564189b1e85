// Every window of the app, rendered offscreen per language: a label or button whose width is
// fixed, or whose text keeps to one line (a counting line too), must be wide enough for its
// text. Texts the app
// shrinks or cuts with an ellipsis on purpose are painted lines of their own, not labels, and
// are left out.
#include "i18n_support.h"

#include "setup/rollinglabel.h"
#include "theme/digitcells.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

bool fixedWidth(const QWidget &w) {
    return w.minimumWidth() == w.maximumWidth() ||
           w.sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
}

QStringList linesOf(const QString &text, Qt::TextFormat format) {
    QString plain = text;
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        plain = doc.toPlainText();
    }
    plain.replace(QChar::LineSeparator, u'\n');
    return plain.split(u'\n');
}

int widest(const QFontMetrics &fm, const QStringList &lines) {
    int out = 0;
    for (const QString &l : lines)
        out = std::max(out, fm.horizontalAdvance(l));
    return out;
}

// What does not fit in a label: one line too wide for the room inside its margins, or, when it
// wraps at a fixed width, a word too wide or more lines than its height holds.
std::optional<QString> labelProblem(const QLabel &l) {
    const QString text = l.text();
    if (text.isEmpty() || l.width() <= 0)
        return std::nullopt;
    const QFontMetrics fm(l.font());
    const int room = l.contentsRect().width() - 2 * l.margin() - std::max(0, l.indent());
    const QStringList lines = linesOf(text, l.textFormat());
    if (!l.wordWrap()) {
        const int need = widest(fm, lines);
        if (need > room + 1)
            return QStringLiteral("needs %1 px, has %2").arg(need).arg(room);
        return std::nullopt;
    }
    if (!fixedWidth(l))
        return std::nullopt;
    int word = 0;
    for (const QString &line : lines)
        for (const QString &w : line.split(u' ', Qt::SkipEmptyParts))
            word = std::max(word, fm.horizontalAdvance(w));
    // Languages without spaces break anywhere: only a spaced word must fit whole.
    if (word > room + 1 && lines.join(u' ').contains(u' '))
        return QStringLiteral("a word needs %1 px, has %2").arg(word).arg(room);
    const int height = l.heightForWidth(l.width());
    if (height > l.height() + 1)
        return QStringLiteral("wraps to %1 px high, has %2").arg(height).arg(l.height());
    return std::nullopt;
}

// A button is cut when it is narrower than its own measure of its text, icon and padding; one
// of fixed width that paints its text itself may measure nothing, so its text must fit
// inside its margins at least.
std::optional<QString> buttonProblem(const QAbstractButton &b) {
    if (b.text().isEmpty() || b.width() <= 0)
        return std::nullopt;
    int need = b.sizeHint().width();
    if (fixedWidth(b)) {
        const QMargins m = b.contentsMargins();
        need = std::max(need, QFontMetrics(b.font()).horizontalAdvance(withoutMnemonics(b.text())) +
                                  m.left() + m.right());
    }
    if (need > b.width() + 1)
        return QStringLiteral("needs %1 px, has %2").arg(need).arg(b.width());
    return std::nullopt;
}

// A counting line keeps to one line, laid out in digit cells.
std::optional<QString> rollingProblem(const RollingLabel &r) {
    const QString text = r.text();
    if (text.isEmpty() || r.width() <= 0)
        return std::nullopt;
    const double need = digitCellsWidth(text, QFontMetricsF(r.font()));
    if (need > r.width() + 1)
        return QStringLiteral("needs %1 px, has %2").arg(std::ceil(need)).arg(r.width());
    return std::nullopt;
}

struct Cut {
    QString window;
    QString widget;
    QString text;
    QString problem;
};

void findCuts(const QString &window, QWidget &root, std::vector<Cut> &out) {
    for (QWidget *w : root.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&root))
            continue;
        std::optional<QString> problem;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            text = l->text();
            problem = labelProblem(*l);
        } else if (auto *r = qobject_cast<RollingLabel *>(w)) {
            text = r->text();
            problem = rollingProblem(*r);
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            text = b->text();
            if (fixedWidth(*b) || b->width() < b->sizeHint().width())
                problem = buttonProblem(*b);
        }
        if (!problem)
            continue;
        QString name = w->objectName();
        if (name.isEmpty())
            name = w->accessibleName();
        out.push_back({window,
                       QString::fromLatin1(w->metaObject()->className()) +
                           (name.isEmpty() ? QString() : u" \""_qs + name + u'"'),
                       text, *problem});
    }
}

class TextFit : public ::testing::TestWithParam<QString> {};

TEST_P(TextFit, EveryFixedLabelHoldsItsText) {
    const QString code = GetParam();
    const int unfinished = unfinishedMessages(code);
    ASSERT_GE(unfinished, 0) << "no catalogue at " << tsPath(code).toStdString();

    std::vector<Cut> cuts;
    {
        LanguageRig lr(code);
        ASSERT_TRUE(lr.used) << "the built-in catalogue of " << code.toStdString();
        lr.launch();
        visitWindows(lr, [&](const QString &name, QWidget &w) { findCuts(name, w, cuts); });
    }
    std::string report;
    for (const Cut &c : cuts)
        report += "\n  " + c.window.toStdString() + ": " + c.widget.toStdString() + " \"" +
                  c.text.toStdString() + "\" " + c.problem.toStdString();
    if (unfinished > 0) {
        std::cout << "[" << code.toStdString() << "] " << cuts.size()
                  << " texts do not fit:" << report << std::endl;
        GTEST_SKIP() << QFileInfo(tsPath(code)).fileName().toStdString() << " has " << unfinished
                     << " unfinished messages";
    }
    EXPECT_TRUE(cuts.empty()) << cuts.size() << " texts do not fit in " << code.toStdString() << ":"
                              << report;
}

// English is the measure every layout was made for: it holds whatever the catalogues say.
TEST(TextFitEnglish, EveryFixedLabelHoldsItsText) {
    std::vector<Cut> cuts;
    {
        LanguageRig lr(u"en"_qs);
        lr.launch();
        visitWindows(lr, [&](const QString &name, QWidget &w) { findCuts(name, w, cuts); });
    }
    std::string report;
    for (const Cut &c : cuts)
        report += "\n  " + c.window.toStdString() + ": " + c.widget.toStdString() + " \"" +
                  c.text.toStdString() + "\" " + c.problem.toStdString();
    EXPECT_TRUE(cuts.empty()) << report;
}

// The check itself: a fixed label too narrow for its text is named, one with room is not, nor
// one that wraps freely; a fixed button narrower than its text is named.
TEST(TextFitCheck, NamesWhatIsTooNarrowAndNothingElse) {
    QWidget root;
    auto *narrow = new QLabel(u"A rather long line of text"_qs, &root);
    narrow->setObjectName(u"narrow"_qs);
    narrow->setFixedWidth(40);
    auto *roomy = new QLabel(u"Short"_qs, &root);
    roomy->setFixedWidth(200);
    roomy->move(0, 30);
    auto *wraps = new QLabel(u"A rather long line of text that wraps"_qs, &root);
    wraps->setWordWrap(true);
    wraps->setGeometry(0, 60, 60, 200);
    auto *button = new QPushButton(u"A button with a long label"_qs, &root);
    button->setObjectName(u"button"_qs);
    button->setFixedWidth(30);
    button->move(0, 280);
    root.resize(300, 320);
    settleShown(&root);
    std::vector<Cut> cuts;
    findCuts(u"test"_qs, root, cuts);
    std::set<QString> named;
    for (const Cut &c : cuts)
        named.insert(c.widget);
    EXPECT_EQ(named, (std::set<QString>{u"QLabel \"narrow\""_qs, u"QPushButton \"button\""_qs}));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(checkedLanguages()),
                         [](const auto &test) {
                             return QString(test.param).replace(u'-', u'_').toStdString();
                         });

} // namespace

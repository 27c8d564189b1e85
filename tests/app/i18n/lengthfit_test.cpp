// The block editor's length in the library window at the widths it opens at, in every
// language: the big value is painted by the editor itself, so the label checks of textfit_test
// do not see it. Its digits sit in cells as wide as the widest digit, which is what has to fit.
#include "i18n_support.h"

#include "content/timeformat.h"
#include "library/blockeditor.h"
#include "theme/digitcells.h"

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

QRect rectIn(const QWidget *w, const QWidget *ancestor) {
    return {w->mapTo(ancestor, QPoint()), w->size()};
}

class LengthFit : public ::testing::TestWithParam<QString> {};

TEST_P(LengthFit, TheValueShowsWholeAtEveryOpeningWidth) {
    const QString code = GetParam();
    LanguageRig lr(code);
    ASSERT_TRUE(code == u"en"_qs || lr.used) << code.toStdString();
    SessionController &c = lr.launch();
    ASSERT_FALSE(c.profiles().empty());
    c.showBlocks(c.profiles().front().id);
    lr.windows->openLibrary();
    QWidget *window = lr.windows->libraryWindow();
    ASSERT_TRUE(window);
    settleShown(window);

    // The Part's face for the length: 28, bold, rounded, monospaced digits.
    const QFontMetricsF fm(Theme::font(FontSpec{28, FontWeight::bold, FontDesign::rounded, true}));
    // The window opens at its own size where the screen has room, else as wide as the screen.
    // Where the panel is too narrow for one line, the presets move below the value: the value
    // is never squeezed and nothing needs a sideways scroll.
    struct Opening {
        int width;
        bool oneLine;
    };
    const Opening openings[] = {
        {LibraryWindow::openingSize().width(), true}, {1024, true}, {800, false}};
    for (const Opening &o : openings) {
        window->resize(o.width, LibraryWindow::openingSize().height());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        auto *editor = window->findChild<BlockEditor *>();
        ASSERT_TRUE(editor);
        // One digit and two, whole hours, and the longest of hours and minutes.
        for (const std::int64_t minutes : {5, 45, 120, 239, 240}) {
            SCOPED_TRACE(::testing::Message() << code.toStdString() << ", " << minutes << " min, "
                                              << o.width << " wide");
            editor->edit([minutes](Profile &b) { b.setMinutes(minutes); });
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            const QString text = editor->lengthText();
            EXPECT_EQ(text, durationText(minutes));
            const QWidget *value = editor->lengthValue();
            EXPECT_GE(value->width(), digitCellsWidth(text, fm)) << text.toStdString();
            const QRect plus = rectIn(editor->plusButton(), window);
            const QRect last = rectIn(editor->presetChips().back(), window);
            if (o.oneLine)
                EXPECT_LE(std::abs(last.center().y() - plus.center().y()), 2)
                    << "the presets beside the value";
            else
                EXPECT_GT(last.top(), plus.bottom()) << "the presets below the value";
            // Nothing pushed past the panel's edge into a sideways scroll.
            const QWidget *panel = editor->findChild<QWidget *>(u"lengthPanel"_qs);
            ASSERT_TRUE(panel);
            const QRect inside = rectIn(panel, window).marginsRemoved(panel->contentsMargins());
            for (const QWidget *w : {static_cast<const QWidget *>(editor->minusButton()), value,
                                     static_cast<const QWidget *>(editor->plusButton()),
                                     static_cast<const QWidget *>(editor->presetChips().back())}) {
                const QRect r = rectIn(w, window);
                EXPECT_TRUE(inside.contains(r) && window->rect().contains(r))
                    << w->metaObject()->className() << " at " << r.x() << "–" << r.right()
                    << ", the panel holds " << inside.x() << "–" << inside.right();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LengthFit,
                         ::testing::ValuesIn(QStringList{u"en"_qs} + checkedLanguages()),
                         [](const auto &test) {
                             return QString(test.param).replace(u'-', u'_').toStdString();
                         });

} // namespace

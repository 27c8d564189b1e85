// The setup's first page in every language at the window's size: the three ways' cards show
// whole above the bottom bar, scrolled into view where the page is taller than its room.
#include "i18n_support.h"

#include "setup/introstep.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

class IntroFit : public ::testing::TestWithParam<QString> {};

TEST_P(IntroFit, TheWaysCardsShowWholeAboveTheBottomBar) {
    const QString code = GetParam();
    LanguageRig lr(code);
    ASSERT_TRUE(lr.used) << code.toStdString();
    SessionController &c = lr.launch();
    SetupWindow window(c, *lr.rig.log, SetupMode::welcome, c.setupDraft(SetupMode::welcome), {});
    settleShown(&window);

    auto *intro = qobject_cast<IntroStep *>(window.page());
    ASSERT_TRUE(intro);
    OVButton *skip = window.button(QCoreApplication::translate("SetupWindow", "Skip setup"));
    ASSERT_TRUE(skip);
    const QWidget *bar = skip->parentWidget();
    const int barTop = bar->mapTo(&window, QPoint(0, 0)).y();

    const std::vector<QWidget *> &cards = intro->wayCards();
    ASSERT_EQ(cards.size(), 3u);
    // A page taller than its room scrolls: its end is then brought into view.
    if (auto *scroll = intro->findChild<QScrollArea *>()) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    for (QWidget *card : cards) {
        const QRect shown(card->mapTo(&window, QPoint(0, 0)), card->size());
        EXPECT_GE(shown.top(), 0) << card->accessibleName().toStdString();
        // Not only above the bar: with the row's room under it, so no edge meets the bar's.
        EXPECT_LE(shown.bottom() + 1 + 12, barTop)
            << code.toStdString() << ": \"" << card->accessibleName().toStdString() << "\" ends at "
            << shown.bottom() << ", the bar starts at " << barTop;
    }
}

QStringList everyLanguage() {
    return QStringList{u"en"_qs} + checkedLanguages();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, IntroFit, ::testing::ValuesIn(everyLanguage()),
                         [](const auto &test) {
                             return QString(test.param).replace(u'-', u'_').toStdString();
                         });

} // namespace

// The weekly report tab over a real controller: the session log and the blocked tries written
// as files before launch, a fixed calendar and a manual clock, weeks stepped by clicks.
#include "app/controller_support.h"
#include "app/palette_support.h"
#include "theme/outsidename.h"

#include "report/reportentry.h"
#include "report/statspane.h"
#include "report/weekchart.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"
#include "widgets/statcard.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Qt strings from UTF-8 literals.
QStringList strings(std::initializer_list<const char *> items) {
    QStringList out;
    for (const char *s : items)
        out << QString::fromUtf8(s);
    return out;
}

// Builds a UTC instant in 2026, while the pane shows local days. Berlin is one hour ahead in
// December, so utc(12, 16, 23, 30) is 00:30 on the 17th there; New York is four hours behind once
// summer time has begun.
Date utc(unsigned month, unsigned day, int hour, int minute = 0) {
    return makeUTCDate(2026, month, day, hour, minute);
}

// Builds a finished run of `minutes` minutes. Every entry has a fresh id, so two runs of one block
// stay separate entries. A missing block leaves blockID empty but still gives profileID a random
// value. The "Old habit" run passes an id that belongs to no seeded block and therefore brings its
// own name.
SessionLogEntry entry(BlockKind kind, std::optional<Uuid> block, Date start, int minutes,
                      std::optional<std::string> name = {}) {
    SessionLogEntry e;
    e.id = Uuid::random();
    e.profileID = block.value_or(Uuid::random());
    e.blockID = block;
    e.kind = kind;
    e.startedAt = start;
    e.endedAt = start + std::chrono::minutes(minutes);
    e.blockName = std::move(name);
    return e;
}

BlockedAttempt attempt(Date at) {
    return BlockedAttempt{Uuid::random(), at, "org.example.game", "Game", std::nullopt};
}

// Reads the cards' content in the pane's order instead of looking at pixels. The order is part of
// what is checked: the tests take the last text to be the blocked tries.
QStringList cardTexts(const StatsPane &pane) {
    QStringList out;
    for (const StatCard *c : pane.cards())
        out << c->content().caption + QLatin1Char('=') + c->content().value;
    return out;
}

// Joins three fields of each row, so one string such as "Walk 25 min 1× · 18% of the week" checks
// name, time, run count and share together, and the list as a whole checks the order of the rows.
QStringList entryTexts(const StatsPane &pane) {
    QStringList out;
    for (const ReportEntryView *e : pane.entries())
        out << e->entry().name + QLatin1Char(' ') + e->entry().minutes + QLatin1Char(' ') +
                   e->entry().detail;
    return out;
}

// Each day's segments as "name minutes", days joined by " | ".
QString chartText(const WeekChartModel &m) {
    // A day without segments still adds its label and colon, as in "Wed:", so the text has a place
    // for each day of the model and a bar on the wrong day shows up at once.
    QStringList days;
    for (const ChartDay &d : m.days) {
        QStringList parts;
        for (const ChartSegment &s : d.segments)
            parts << s.name + QLatin1Char(' ') + QString::number(s.minutes);
        days << d.label + QLatin1Char(':') + parts.join(QLatin1Char('+'));
    }
    return days.join(QStringLiteral(" | "));
}

// Deep work, Walk and Tea in one timeline; a week of runs in Berlin, whose weeks begin on
// Monday, with the clock on Friday 18 December 2026.
class StatsPaneTest : public ::testing::Test {
protected:
    // Declaration order matters for these members: `day` takes its steps from the three blocks, so
    // they must be initialised before it, and `pane` comes after `rig` because it refers to the
    // rig's controller.
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile tea = Profile::block(BlockRole::rest, "Tea", "cup.and.saucer.fill", 5,
                                 movement::TimerOnly{60}, std::nullopt);
    Routine day = Routine::make(
        Uuid::random(), "Day", "sun.max.fill",
        {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk), RoutineStep::fromBlock(tea)},
        true, Strictness::gentle);
    ControllerRig rig;
    std::unique_ptr<StatsPane> pane;
    QPalette saved;

    // The motion settings and the palette are global to the process, so whatever is changed here
    // must be put back in TearDown, or later tests in the same run would start from it.
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        saved = QApplication::palette();
        QApplication::setPalette(paletteFor(Appearance::dark));
        // Has to be set before open() launches the controller. A test that needs another zone
        // replaces it at its own start, also before open().
        rig.calendar = *Calendar::named("Europe/Berlin", std::chrono::Monday);
        rig.seed({deep, walk, tea}, {day});
    }
    void TearDown() override {
        // The pane was built on a reference to the rig's controller, so it goes first, while the
        // controller still exists. That also keeps it from reacting to the palette being restored.
        pane.reset();
        QApplication::setPalette(saved);
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }

    // Writes both files in full, so call it before open(): the launched controller is meant to
    // find them there. A failed ASSERT leaves only this helper, not the test that called it.
    void writeFixtures(const std::vector<SessionLogEntry> &log,
                       const std::vector<BlockedAttempt> &attempts) {
        ASSERT_TRUE(
            JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).save(log));
        ASSERT_TRUE(JSONStore<std::vector<BlockedAttempt>>(rig.file("attempts.json").toStdString())
                        .save(attempts));
    }

    // This week (14 to 20 December), the one before and the one before that.
    void writeWeeks() {
        // The current week adds up to 100 minutes of Deep work, 25 of Walk, 10 of Tea and 5 of Old
        // habit, 140 in all. The week before holds one run of 25 minutes and one blocked try, the
        // week before that one run of 10 minutes and no try. The expected texts and shares in the
        // tests follow from these numbers.
        writeFixtures(
            {
                entry(BlockKind::focus, deep.id, utc(12, 14, 8), 50),
                entry(BlockKind::moveBreak, walk.id, utc(12, 15, 10), 25),
                // 00:30 on Thursday in Berlin, still Wednesday in UTC.
                entry(BlockKind::focus, deep.id, utc(12, 16, 23, 30), 50),
                entry(BlockKind::freeBreak, tea.id, utc(12, 17, 12), 10),
                entry(BlockKind::focus, Uuid::random(), utc(12, 18, 7), 5, "Old habit"),
                entry(BlockKind::focus, deep.id, utc(12, 8, 9), 25),
                entry(BlockKind::moveBreak, walk.id, utc(12, 3, 9), 10),
            },
            {attempt(utc(12, 14, 9)), attempt(utc(12, 15, 9)), attempt(utc(12, 18, 8)),
             attempt(utc(12, 10, 9))});
    }

    // Fixtures, calendar and clock must be in place before this call. The timeline is selected
    // before the pane is built, since an empty current week offers its start button only with a
    // selection. The locale is fixed so that titles and lists do not depend on the machine:
    // British English puts the day before the month and no comma before the last "and".
    StatsPane &open() {
        rig.launch();
        rig.controller->select(day);
        pane = std::make_unique<StatsPane>(*rig.controller);
        pane->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        pane->resize(1000, 1100);
        pane->show();
        rig.settle();
        return *pane;
    }

    // Sends a real mouse click at the button's centre, so a hidden or disabled button fails here
    // instead of being triggered in a way no user could. Settling afterwards lets the pane catch
    // up before the test reads it.
    void click(QAbstractButton *b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
        // The button may be on its way out once this returns, as the start button is, so `b` is
        // not used again after the click.
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        rig.settle();
    }
};

} // namespace

TEST_F(StatsPaneTest, ShowsTheWeekAndStepsBetweenWeeksByClicks) {
    writeWeeks();
    StatsPane &p = open();

    EXPECT_EQ(p.titleLabel()->text(), QStringLiteral("This week"));
    EXPECT_EQ(p.sentenceLabel()->text(),
              QStringLiteral("1 h 40 min Deep work, 25 min Walk and 10 min Tea and 1 more."));
    // Working is the focus time, 100 + 5 = 105 minutes, and includes the run whose block is not in
    // the library. With 25 minutes of screen closed and 10 of free rest that makes the 140 minutes
    // in blocks. The fourth try belongs to 10 December and is not counted.
    EXPECT_EQ(cardTexts(p),
              strings({"In blocks=2 h 20 min", "Working=1 h 45 min", "Screen closed=25 min",
                       "Free rest=10 min", "Blocked tries=3"}));
    EXPECT_EQ(
        entryTexts(p),
        strings({"Deep work 1 h 40 min 2× · 71% of the week", "Walk 25 min 1× · 18% of the week",
                 "Tea 10 min 1× · 7% of the week", "Old habit 5 min 1× · 4% of the week"}));
    // The name goes through nameInSentence before it is joined to the time, so the expectation
    // uses the same function instead of spelling out its result.
    EXPECT_EQ(p.entries()[0]->accessibleName(),
              nameInSentence(u"Deep work"_qs) + u": 1 h 40 min, 2×"_qs);
    ASSERT_NE(p.chart(), nullptr);
    // The Deep work run of 23:30 UTC on Wednesday stands under Thursday, its local day in Berlin,
    // next to Tea. Wednesday stays empty.
    EXPECT_EQ(chartText(p.chart()->model()),
              QStringLiteral("Mon:Deep work 50 | Tue:Walk 25 | Wed: | Thu:Deep work 50+Tea 10 | "
                             "Fri:Old habit 5 | Sat: | Sun:"));
    QStringList legend;
    for (const ChartSeries &s : p.chart()->model().legend)
        legend << s.name;
    EXPECT_EQ(legend, strings({"Deep work", "Walk", "Tea", "Old habit"}));
    // No seeded block has this run's id, so there is no block to take a colour from and the series
    // is expected in slate.
    EXPECT_EQ(p.chart()->model().legend[3].color, OVPalette::swatch(std::string("slate")).fill);
    // At offset 0 there is nothing to return to and no later week to show, so only the previous
    // button can be used.
    EXPECT_FALSE(p.thisWeekButton()->isEnabled());
    EXPECT_FALSE(p.nextButton()->isEnabled());
    EXPECT_EQ(p.previousButton()->accessibleName(), QStringLiteral("Previous week"));

    click(p.previousButton());
    EXPECT_EQ(p.weekOffset(), -1);
    EXPECT_EQ(p.titleLabel()->text(), QStringLiteral("Last week"));
    EXPECT_EQ(p.sentenceLabel()->text(), QStringLiteral("25 min Deep work."));
    EXPECT_EQ(cardTexts(p).last(), QStringLiteral("Blocked tries=1"));
    EXPECT_EQ(chartText(p.chart()->model()),
              QStringLiteral("Mon: | Tue:Deep work 25 | Wed: | Thu: | Fri: | Sat: | Sun:"));
    EXPECT_TRUE(p.thisWeekButton()->isEnabled());
    EXPECT_TRUE(p.nextButton()->isEnabled());

    click(p.previousButton());
    EXPECT_EQ(p.titleLabel()->text(), QStringLiteral("30 Nov – 6 Dec"));
    EXPECT_EQ(entryTexts(p), strings({"Walk 10 min 1× · 100% of the week"}));
    EXPECT_EQ(cardTexts(p).last(), QStringLiteral("Blocked tries=0"));

    // An earlier week without runs: the empty state, and no start from the past.
    click(p.previousButton());
    EXPECT_EQ(p.titleLabel()->text(), QStringLiteral("23 Nov – 29 Nov"));
    EXPECT_EQ(p.sentenceLabel()->text(), QStringLiteral("No blocks run yet."));
    EXPECT_TRUE(p.model().empty);
    EXPECT_EQ(p.chart(), nullptr);
    EXPECT_TRUE(p.cards().empty());
    EXPECT_EQ(p.startButton(), nullptr);

    // Three clicks back had reached offset -3. One step forward gives -2, and the this-week button
    // then jumps straight to 0 instead of stepping.
    click(p.nextButton());
    EXPECT_EQ(p.weekOffset(), -2);
    click(p.thisWeekButton());
    EXPECT_EQ(p.weekOffset(), 0);
    EXPECT_EQ(p.titleLabel()->text(), QStringLiteral("This week"));
    EXPECT_EQ(p.entries().size(), 4u);

    // In a wide window the column keeps its 980 points, centred.
    p.resize(1400, 1100);
    rig.settle();
    const QRect body(p.body()->mapTo(&p, QPoint()), p.body()->size());
    // The 980 points include a margin of 24 on each side, which leaves 932 for the body.
    EXPECT_EQ(body.width(), 980 - 2 * 24);
    EXPECT_NEAR(body.center().x(), 700, 6);
}

TEST_F(StatsPaneTest, ATickThatChangesNothingRebuildsNothing) {
    writeWeeks();
    StatsPane &p = open();
    // A copy taken after the first build. The checks below compare differences with it, so they do
    // not depend on how much work opening the pane took.
    const StatsPane::Counts before = p.counts();
    // These pointers become null when their widget is destroyed. Comparing them later shows
    // whether the pane kept the same widgets, without the risk of a new widget at an old address
    // passing for the old one.
    QPointer<QWidget> body = p.body();
    QPointer<WeekChart> chart = p.chart();
    QPointer<ReportEntryView> first = p.entries()[0];
    for (int i = 1; i <= 5; ++i)
        rig.tickAt(at(9, 0, i));
    EXPECT_EQ(p.counts().computed, before.computed);
    EXPECT_EQ(p.counts().bodies, before.bodies);
    EXPECT_EQ(p.counts().charts, before.charts);

    // A rename reaches the list in place and the chart's legend; nothing is made anew. The
    // save changes the blocks and the timeline that uses the block: the week is computed once.
    Profile renamed = tea;
    // The copy keeps tea's id, so saving it updates the existing block, and the logged runs that
    // refer to that id show the new name.
    renamed.name = "Chai";
    rig.controller->save(renamed);
    rig.settle();
    EXPECT_EQ(p.counts().computed, before.computed + 1);
    EXPECT_EQ(p.counts().bodies, before.bodies);
    EXPECT_EQ(p.counts().entries, before.entries);
    // The chart counter rises although the widget stays the same: it took a new model because the
    // legend has a new name.
    EXPECT_EQ(p.counts().charts, before.charts + 1);
    EXPECT_EQ(p.body(), body.data());
    EXPECT_EQ(p.chart(), chart.data());
    EXPECT_EQ(p.entries()[0], first.data());
    // Index 2 is still this block, since the list goes by time and 10 minutes come after 100 and
    // 25 whatever the name.
    EXPECT_EQ(p.entries()[2]->entry().name, QStringLiteral("Chai"));
    EXPECT_EQ(p.chart()->model().legend[2].name, QStringLiteral("Chai"));

    // A change the week does not show: computed, and nothing else.
    rig.controller->newBlock();
    rig.settle();
    EXPECT_EQ(p.counts().computed, before.computed + 2);
    EXPECT_EQ(p.counts().charts, before.charts + 1);
    EXPECT_EQ(p.counts().entries, before.entries);

    // Hidden, the pane reads nothing; shown again, it catches up at once.
    p.hide();
    renamed.name = "Green tea";
    rig.controller->save(renamed);
    rig.settle();
    // The count stands where it was before hiding, so the save made meanwhile has cost no
    // computation. Showing the pane adds exactly one, which already has the latest name.
    EXPECT_EQ(p.counts().computed, before.computed + 2);
    p.show();
    rig.settle();
    EXPECT_EQ(p.counts().computed, before.computed + 3);
    EXPECT_EQ(p.entries()[2]->entry().name, QStringLiteral("Green tea"));

    // Monday 00:00 in Berlin: the current week is a new, empty one at once.
    rig.tickAt(utc(12, 20, 23));
    EXPECT_EQ(p.titleLabel()->text(), QStringLiteral("This week"));
    EXPECT_TRUE(p.model().empty);
    // Going from a filled to an empty week replaces the body, once.
    EXPECT_EQ(p.counts().bodies, before.bodies + 1);
    // Deletions put off with deleteLater wait for an event loop. Delivering them by hand lets the
    // next check prove that the old body is really destroyed and not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(body.isNull());
}

TEST_F(StatsPaneTest, StartTimelineStartsTheSelectedTimelineAndLeavesSafely) {
    writeFixtures({}, {});
    StatsPane &p = open();
    EXPECT_EQ(p.sentenceLabel()->text(), QStringLiteral("No blocks run yet."));
    // ASSERT and not EXPECT, because the following lines dereference the button.
    ASSERT_NE(p.startButton(), nullptr);
    EXPECT_EQ(p.startButton()->text(), QStringLiteral("Start timeline"));
    EXPECT_EQ(p.startButton()->width(), 240);

    // The click ends the idle phase, which takes the button away while its click is running.
    QPointer<QAbstractButton> start = p.startButton();
    click(start);
    EXPECT_FALSE(std::holds_alternative<phase::Idle>(rig.controller->state().phase));
    // The pane has already let go of the button here, while the object itself is deleted only when
    // the deferred events are delivered below.
    EXPECT_EQ(p.startButton(), nullptr);
    EXPECT_TRUE(p.model().empty);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(start.isNull());

    // Back when the run ends.
    rig.controller->send(ev::Stop{});
    rig.settle();
    // Stopping logged the block that ran; a run of no length counts for nothing.
    EXPECT_TRUE(p.model().empty);
    // The phase is idle again, the timeline is still selected and the week is still empty, so the
    // offer returns.
    ASSERT_NE(p.startButton(), nullptr);
}

TEST_F(StatsPaneTest, NamesAreShownAsTypedNeverAsMarkup) {
    // The copy keeps deep's id, so the run logged below under deep.id is shown with this name. The
    // library has to be seeded again before open() for that.
    Profile marked = deep;
    marked.name = "<b>Deep</b> & <i>work</i>";
    rig.seed({marked, walk, tea}, {day});
    writeFixtures({entry(BlockKind::focus, deep.id, utc(12, 14, 8), 50)}, {});
    StatsPane &p = open();
    EXPECT_EQ(p.sentenceLabel()->text(), QStringLiteral("50 min <b>Deep</b> & <i>work</i>."));
    const QList<QLabel *> labels = p.findChildren<QLabel *>();
    // Without this check a pane with no labels would pass, as the loop would have nothing to look
    // at.
    ASSERT_FALSE(labels.isEmpty());
    // A QLabel guesses the format by default and would render the tags. Plain text must be set on
    // each label, also on those whose present text holds no markup.
    for (const QLabel *l : labels)
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
}

TEST_F(StatsPaneTest, BarsStayOnTheirDayInAWeekThatChangesTheClocks) {
    // New York, weeks from Sunday; summer time began on Sunday 8 March 2026, so Monday began
    // 23 hours after the week.
    rig.calendar = *Calendar::named("America/New_York", std::chrono::Sunday);
    // Wednesday 11 March, 08:00 in New York, in the week that began on Sunday the 8th. It is set
    // before open() so the pane starts in that week.
    rig.clock = utc(3, 11, 12);
    // The week begins at 05:00 UTC on the 8th. The second run starts at 04:30 UTC on the 9th,
    // which is 00:30 on Monday in New York but only 23.5 hours into the week, so dividing by days
    // of 24 hours would put it on Sunday.
    writeFixtures({entry(BlockKind::focus, deep.id, utc(3, 8, 12), 20),
                   entry(BlockKind::focus, deep.id, utc(3, 9, 4, 30), 30)},
                  {});
    StatsPane &p = open();
    EXPECT_EQ(chartText(p.chart()->model()),
              QStringLiteral("Sun:Deep work 20 | Mon:Deep work 30 | Tue: | Wed: | Thu: | Fri: | "
                             "Sat:"));
    // Painted in Monday's slot.
    const WeekChartGeometry g = weekChartGeometry(p.chart()->model(), QSizeF(p.chart()->size()));
    ASSERT_EQ(g.segments[1].size(), 1u);
    EXPECT_TRUE(g.columns[1].contains(g.segments[1][0].center()));
}

TEST_F(StatsPaneTest, ScreenshotsOfAFilledAndAnEmptyWeekInBothAppearances) {
    writeWeeks();
    StatsPane &p = open();
    const QDir out(QStringLiteral(ORVANE_REPORT_SHOTS));
    // Creates the folder if needed; QImage::save does not create one and would fail.
    out.mkpath(QStringLiteral("."));
    // The filled week has to come first: the empty one is reached by moving the clock on to Monday
    // 00:00 in Berlin, and nothing moves it back.
    for (const char *week : {"filled", "empty"}) {
        if (std::string_view(week) == "empty") {
            rig.tickAt(utc(12, 20, 23));
            ASSERT_TRUE(p.model().empty);
        }
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            QApplication::setPalette(paletteFor(a));
            rig.settle();
            QImage image(p.size(), QImage::Format_ARGB32_Premultiplied);
            // Only the children are drawn below, without the window's own background, so the image
            // is first filled with the theme's base colour. Otherwise the gaps would keep whatever
            // the fresh image memory held.
            image.fill(Theme(a).color(OVColor::bgBase));
            p.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            ASSERT_TRUE(image.save(
                out.filePath(QStringLiteral("report-%1-%2.png")
                                 .arg(QLatin1String(week),
                                      QLatin1String(a == Appearance::dark ? "dark" : "light")))));
            // The empty week has no chart, so its picture is only saved.
            if (!p.chart())
                continue;
            // Monday's bar is Deep work's colour; Wednesday has none.
            const WeekChartGeometry g =
                weekChartGeometry(p.chart()->model(), QSizeF(p.chart()->size()));
            // The geometry is in the chart's coordinates and the picture in the pane's, so each
            // point is moved by the chart's position before its pixel is read.
            const QPoint origin = p.chart()->mapTo(&p, QPoint());
            const QColor monday = image.pixelColor(origin + g.segments[0][0].center().toPoint());
            EXPECT_EQ(monday.rgb(), Theme::color(p.chart()->model().legend[0].color).rgb());
            // Samples the middle of Wednesday's column, 20 above the foot of the plot, where a bar
            // would stand if the late run had been put on its UTC day.
            const QColor wednesday = image.pixelColor(
                origin + QPointF(g.columns[2].center().x(), g.plot.bottom() - 20).toPoint());
            EXPECT_NE(wednesday.rgb(), monday.rgb());
        }
    }
}

// One frame of each change of the popover and of the card pieces it shares, as its window
// repaints it at one pixel per point (a 1080p screen), offscreen: the today card while its
// numbers roll and its bar springs, a new phase's action row while it grows in, a card of child
// widgets while it is pressed, and the cue island's window cut to the island on each frame
// where there is no compositor. Each frame moves the change on, so everything that moves, moves.
#include "app/cuepanel_support.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/floatingpanel.h"
#include "qtbenchmarkmain.h"
#include "screens/moodcue.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popovermotion.h"
#include "shell/popover/todaycard.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/cardbutton.h"
#include "widgets/cardtransition.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace orvane;
using namespace orvane::app;

namespace {

// Progress through a change, 0 … 1 and round again, a frame of 60 a second over `seconds`.
struct Sweep {
    double seconds;
    double p = 0;
    double next() {
        p += 1.0 / (60 * seconds);
        if (p > 1)
            p = 0;
        return p;
    }
};

void render(QWidget &w, QImage &image) {
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    benchmark::DoNotOptimize(image.constBits());
}

TodayModel today(double minutes, std::int64_t done) {
    Stats::Overview o;
    o.today.focusSeconds = minutes * 60;
    o.today.completedFocusBlocks = done;
    o.streak = 4;
    return makeTodayModel(o, {}, 6);
}

// The card's content painted as the card paints it mid-change.
void BM_TodayCardCounting(benchmark::State &s) {
    const TodayModel model = today(100, 4);
    const Theme theme(Appearance::dark);
    QImage image(QSize(348, 100), QImage::Format_ARGB32_Premultiplied);
    Sweep sweep{0.6};
    for (auto _ : s) {
        const double p = sweep.next();
        const TodayMotion motion{{QStringLiteral("99 min focused"), p},
                                 {{QStringLiteral("3/6"), p}, {QStringLiteral("3"), p}, {{}, 1}},
                                 {0.5 + (4.0 / 6 - 0.5) * p, std::nullopt, std::nullopt}};
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintTodayContent(painter, QRectF(0, 0, 348, 100), model, theme, &motion);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TodayCardCounting)->Unit(benchmark::kMillisecond);

// The whole card widget, its surface included, while a change rolls.
void BM_TodayCardWidgetFrame(benchmark::State &s) {
    Motion::overrideReduceMotion(false);
    TodayCard card;
    card.resize(348, card.heightForWidth(348));
    card.setModel(today(9, 2));
    card.show();
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : s) {
        // A new change every 40 frames, so most frames are mid-roll.
        if (n++ % 40 == 0)
            card.setModel(today(9 + n, 2 + (n / 40) % 4));
        QCoreApplication::processEvents();
        render(card, image);
    }
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_TodayCardWidgetFrame)->Unit(benchmark::kMillisecond);

void BM_ActionRowGrowingIn(benchmark::State &s) {
    QWidget host;
    auto *l = new QVBoxLayout(&host);
    l->setContentsMargins(16, 0, 16, 0);
    auto *row = new ActionsRow;
    l->addWidget(row);
    ActionRowModel m;
    m.layout = ActionRowModel::Layout::freeBreak;
    row->setModel(m);
    host.resize(380, host.sizeHint().height());
    host.show();
    QCoreApplication::processEvents();
    auto *effect = new TransitionEffect(row);
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    Sweep sweep{0.6};
    for (auto _ : s) {
        effect->setLook(actionRowLook(sweep.next(), false));
        render(host, image);
    }
}
BENCHMARK(BM_ActionRowGrowingIn)->Unit(benchmark::kMillisecond);

void BM_CardOfChildrenPressed(benchmark::State &s) {
    QWidget host;
    host.resize(380, 120);
    auto *card = new CardButton(&host);
    card->setGeometry(16, 16, 348, 88);
    auto *v = new QVBoxLayout(card);
    v->addWidget(new QLabel(QStringLiteral("A pack of timelines")));
    v->addWidget(new QLabel(QStringLiteral("You get 3 timelines and 9 blocks")));
    host.show();
    QCoreApplication::processEvents();
    // The card's own effect, as a press puts it on, at each step of the press.
    auto *effect = new TransitionEffect(card);
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    Sweep sweep{0.1};
    for (auto _ : s) {
        const CardLook look = cardButtonLook(1, sweep.next(), true);
        effect->setLook({look.opacity, look.scale});
        render(host, image);
    }
}
BENCHMARK(BM_CardOfChildrenPressed)->Unit(benchmark::kMillisecond);

// A frame of the cue without a compositor: the window cut to the island and repainted.
void BM_UncompositedCueFrame(benchmark::State &s) {
    setCompositorActive(false);
    Motion::overrideReduceMotion(false);
    double now = 812'345'678.0;
    FrameClock::shared().setTimeSource([&now] { return now; });
    orvane::app::testing::ShownCuePanel shown(orvane::app::testing::cueInfo(
        Mood::move, QStringLiteral("Move"), QStringLiteral("Walk outside"),
        QStringLiteral("15 min, Closes the whole screen"), QStringLiteral("figure.walk")));
    FloatingPanel &panel = shown.panel;
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    const double born = now;
    for (auto _ : s) {
        now += 1.0 / 60;
        if (now - born > 3.2)
            now = born; // its time holds at the start again
        FrameClock::shared().tick();
        render(panel, image);
    }
    panel.hide();
    FrameClock::shared().setTimeSource({});
    Motion::overrideReduceMotion(std::nullopt);
}
BENCHMARK(BM_UncompositedCueFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return orvane::app::bench::runQtBenchmarks(argc, argv);
}

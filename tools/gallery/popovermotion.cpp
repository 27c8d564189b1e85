// The popover's motion and the motion of the pieces it shares, each change at its first frame,
// part-way and at its end, side by side: the today card's numbers counting up with its goal bar
// springing, a new phase's action row growing in, a card of child widgets pressed, and the cue
// island popping out of a window without a compositor. Motion is on for these, with the
// animations' clock and the frame clock moved by hand, so every picture is the same on every
// run.
#include "app/controller_support.h"
#include "app/cuepanel_support.h"
#include "app/palette_support.h"
#include "fakes/manualanimationdriver.h"

#include "platform/panels/cuepanel.h"
#include "platform/panels/floatingpanel.h"
#include "screens/moodcue.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverview.h"
#include "shell/popover/todaycard.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/cardbutton.h"
#include "widgets/surfaces.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <array>
#include <functional>
#include <vector>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

const char *suffix(Appearance a) {
    return a == Appearance::dark ? "dark" : "light";
}

// Pictures side by side with a gap, on the secondary colour, written as one sheet.
void writeSheet(const std::vector<QImage> &frames, Appearance a, const QString &file) {
    int width = 0;
    int height = 0;
    for (const QImage &f : frames) {
        width += f.width() + 8;
        height = std::max(height, f.height());
    }
    QImage sheet(std::max(1, width - 8), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(secondaryStyle(Theme(a)));
    QPainter p(&sheet);
    int x = 0;
    for (const QImage &f : frames) {
        p.drawImage(x, 0, f);
        x += f.width() + 8;
    }
    p.end();
    sheet.save(file);
}

// The moments after a change, in milliseconds, at which its frames are taken.
constexpr std::array<int, 3> changeMoments{16, 120, 2000};
// A press eases over 0.1 s.
constexpr std::array<int, 3> pressMoments{0, 40, 500};

QImage picture(QWidget &w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Runs `change` on a shown host and takes a frame at each moment after it.
std::vector<QImage> framesOf(QWidget &host, const std::function<void()> &change,
                             ManualAnimationDriver &driver,
                             const std::array<int, 3> &moments = changeMoments) {
    host.show();
    QCoreApplication::processEvents();
    driver.advanceBy(3.0); // whatever came in on showing is done
    change();
    std::vector<QImage> frames;
    int at = 0;
    for (int ms : moments) {
        if (ms > at)
            driver.advanceBy((ms - at) / 1000.0);
        else
            QCoreApplication::processEvents();
        at = ms;
        frames.push_back(picture(host));
    }
    return frames;
}

TodayModel today(double minutes, std::int64_t done, std::int64_t streak) {
    Stats::Overview o;
    o.today.focusSeconds = minutes * 60;
    o.today.completedFocusBlocks = done;
    o.streak = streak;
    return makeTodayModel(o, {}, 6);
}

void todayCard(const QDir &out, int &written, Appearance a, ManualAnimationDriver &driver) {
    QWidget host;
    host.setAutoFillBackground(true);
    host.setPalette(paletteFor(a));
    auto *l = new QVBoxLayout(&host);
    l->setContentsMargins(16, 16, 16, 16);
    auto *card = new TodayCard;
    l->addWidget(card);
    host.resize(380, card->heightForWidth(348) + 32);
    card->setModel(today(9, 2, 3));
    const auto frames = framesOf(
        host, [card] { card->setModel(today(10, 3, 4)); }, driver);
    writeSheet(
        frames, a,
        out.filePath(QStringLiteral("motion-popover-today-%1.png").arg(QLatin1String(suffix(a)))));
    ++written;
}

void actionRow(const QDir &out, int &written, Appearance a, ManualAnimationDriver &driver) {
    const Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25,
                                        {"code"}, movement::TimerOnly{60}, std::nullopt, false);
    const Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                      {RoutineStep::fromBlock(deep)}, false, Strictness::gentle);
    ControllerRig rig;
    rig.seed({deep}, {day});
    rig.launch();
    rig.controller->select(day);
    rig.settle();
    PopoverView view(*rig.controller, rig.moods);
    view.setPalette(paletteFor(a));
    view.show();
    view.refresh();
    QCoreApplication::processEvents();
    view.resize(view.sizeHint());
    const auto frames = framesOf(
        view,
        [&] {
            rig.controller->start();
            rig.settle();
            view.resize(view.sizeHint());
        },
        driver);
    // The action row and what is round it: the frames cut to the rows under the ring.
    std::vector<QImage> rows;
    const QRect row = view.actionsRow()->geometry().translated(
        view.actionsRow()->parentWidget()->mapTo(&view, QPoint()));
    const QRect around = row.adjusted(-16, -12, 16, 12) & view.rect();
    for (const QImage &f : frames)
        rows.push_back(f.copy(around));
    writeSheet(rows, a,
               out.filePath(
                   QStringLiteral("motion-popover-actions-%1.png").arg(QLatin1String(suffix(a)))));
    ++written;
}

// A card of child widgets, as the setup and the library build them, pressed.
void cardPress(const QDir &out, int &written, Appearance a, ManualAnimationDriver &driver) {
    QWidget host;
    host.setAutoFillBackground(true);
    host.setPalette(paletteFor(a));
    host.resize(260, 100);
    class Card : public CardButton {
    public:
        using CardButton::CardButton;

    protected:
        void paintCard(QPainter &p, const QRectF &r) override {
            paintOvCard(p, r, 14, std::nullopt, Theme::fromPalette(palette()));
        }
    };
    auto *card = new Card(&host);
    card->setGeometry(16, 16, 228, 68);
    auto *label = new QLabel(QStringLiteral("A card of child widgets"), card);
    label->setGeometry(16, 0, 200, 68);
    const auto frames = framesOf(
        host, [card] { QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center()); },
        driver);
    QTest::mouseRelease(card, Qt::LeftButton, {}, card->rect().center());
    writeSheet(frames, a,
               out.filePath(
                   QStringLiteral("motion-cardbutton-press-%1.png").arg(QLatin1String(suffix(a)))));
    ++written;
}

// The cue in a panel without a compositor: the window is cut to the island as it grows. What
// lies outside the cut is left clear in the pictures, as the desktop shows it.
void uncompositedCue(const QDir &out, int &written) {
    setCompositorActive(false);
    double now = 5000;
    FrameClock::shared().setTimeSource([&now] { return now; });
    ShownCuePanel shown(cueInfo(Mood::rest, QStringLiteral("Rest"), QStringLiteral("Tea"),
                                QStringLiteral("5 min, away from the screen"),
                                QStringLiteral("cup.and.saucer.fill")));
    FloatingPanel &panel = shown.panel;
    std::vector<QImage> frames;
    for (double e : {0.12, 0.6, 1.2, 3.95}) {
        now = 5000 + e;
        FrameClock::shared().tick();
        QImage image = picture(panel);
        QImage cut(image.size(), QImage::Format_ARGB32_Premultiplied);
        cut.fill(Qt::transparent);
        QPainter p(&cut);
        // A window with a mask renders only the part inside it, from its top left corner.
        p.setClipRegion(panel.mask());
        p.drawImage(panel.mask().boundingRect().topLeft(), image);
        p.end();
        frames.push_back(cut);
    }
    panel.hide();
    FrameClock::shared().setTimeSource({});
    writeSheet(frames, Appearance::dark,
               out.filePath(QStringLiteral("motion-cue-uncomposited.png")));
    ++written;
}

} // namespace

void galleryPopoverMotion(const QDir &out, int &written) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    {
        ManualAnimationDriver driver;
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            QApplication::setPalette(paletteFor(a));
            todayCard(out, written, a, driver);
            actionRow(out, written, a, driver);
            cardPress(out, written, a, driver);
        }
        QApplication::setPalette(paletteFor(Appearance::dark));
        uncompositedCue(out, written);
    }
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(true);
}

/*
 * Builds a setup page from a finished timeline: a tinted card with one row per block, then three
 * numbered cards on what happens next. The constructor does all the work in one pass, reading the
 * timeline without keeping it; what stays are the texts for totalText and rowTexts. Rows and cards
 * share one stagger count, so they form a single sequence. The two animated pictures subscribe to
 * the shared frame clock in their constructors, leave it in their destructors and work out each
 * frame from its time alone, with no animation state of their own.
 */
#include "setup/readystep.h"

#include "content/palette.h"
#include "content/timeformat.h"
#include "setup/cheeringowl.h"
#include "setup/explainer.h"
#include "setup/nowbadge.h"
#include "setup/selectablecard.h"
#include "setup/setuplabel.h"
#include "setup/staggerin.h"
#include "setup/steptitle.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/accessiblehidden.h"
#include "widgets/icondisc.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {
namespace {

// A painted symbol of a fixed size in a token colour.
class SymbolMark final : public QWidget {
public:
    SymbolMark(QString symbol, double size, QColor color)
        : symbol_(std::move(symbol)), size_(size), color_(color) {
        // Three points of room on each side of the symbol, rounded up so a fractional size isn't
        // cut: 11 gives a 17-point square, 26 gives 32.
        setFixedSize(qCeil(size + 6), qCeil(size + 6));
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintSymbol(p, QRectF(rect()).center(), symbol_, size_, SymbolWeight::regular, color_);
    }

private:
    QString symbol_;
    double size_;
    QColor color_;
};

class TintedFrame final : public QWidget {
public:
    TintedFrame(QColor color, double radius, bool strong)
        : color_(color), radius_(radius), strong_(strong) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintTintedCard(p, QRectF(rect()), color_, strong_, radius_);
    }

private:
    QColor color_;
    double radius_;
    bool strong_;
};

} // namespace

// An explicit mode wins over the role's default, and a block with neither mode nor role counts as
// work. ReadyStep uses the result both on screen and in rowTexts.
QString plainRule(const Profile &block) {
    const BlockMode mode =
        block.mode ? *block.mode : defaultMode(block.role.value_or(BlockRole::work));
    switch (mode) {
    case BlockMode::onlyApps:
        return QCoreApplication::translate("ReadyStep", "Only work apps are open");
    case BlockMode::blockApps:
        return QCoreApplication::translate("ReadyStep", "Distracting apps are hidden");
    case BlockMode::allApps:
        return QCoreApplication::translate("ReadyStep", "Free break, every app is open");
    case BlockMode::blockAll:
        return QCoreApplication::translate("ReadyStep", "Screen closes: get up and move");
    case BlockMode::mediaOnly:
        return QCoreApplication::translate("ReadyStep", "Only your video is on screen");
    }
    // The switch has no default label, so a compiler can warn about a mode without a case; such a
    // value would end here with an empty text.
    return {};
}

QString readyStartText() {
    return QCoreApplication::translate("ReadyStep", "The first block begins right away.");
}

MenuBarHint::MenuBarHint(QWidget *parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    hideFromAccessibility(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    FrameClock::shared().subscribe(this, FrameClock::softMotionInterval);
}

MenuBarHint::~MenuBarHint() {
    FrameClock::shared().unsubscribe(this);
}

QSize MenuBarHint::sizeHint() const {
    // Margin, wifi, gap, battery with cap, gap, halo, margin: 75 across. paintEvent walks x by the
    // same figures, so a change to one part has to be made in both places.
    return QSize(8 + 12 + 6 + 16 + 6 + 19 + 8, 27);
}

void MenuBarHint::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    const QRectF r(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primaryStyle(theme), 0.08));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QColor sec = secondaryStyle(theme);
    const double cy = r.center().y();
    // Wifi: three arcs over a dot.
    double x = 8;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double rad = 2.5 + i * 2.6;
        p.setPen(QPen(sec, 1.4, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: from 45
        // over a span of 90 the arc opens upwards. The radii are 2.5, 5.1 and 7.7 around the same
        // point as the dot.
        p.drawArc(QRectF(x + 6 - rad, cy + 3 - rad, 2 * rad, 2 * rad), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sec);
    p.drawEllipse(QPointF(x + 6, cy + 3), 1.1, 1.1);
    // Battery: an outline three quarters full, with its cap.
    x += 12 + 6;
    const QRectF body(x, cy - 4, 14, 8);
    p.setPen(QPen(sec, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(sec);
    // Inset by 1.6 on each side, the body leaves 10.8 points of width, and three quarters of that,
    // 8.1, are filled.
    p.drawRoundedRect(QRectF(body.left() + 1.6, body.top() + 1.6, (body.width() - 3.2) * 0.75,
                             body.height() - 3.2),
                      1, 1);
    p.drawRoundedRect(QRectF(body.right() + 0.6, cy - 1.5, 1.6, 3), 0.6, 0.6);
    // The app: two rings on a breathing halo.
    x += 16 + 6;
    // Reduce motion pins the pulse at 0, which gives scale 1 and a halo opacity of 0.08. A pulse
    // of 1 gives 1.15 and 0.3.
    const double pulse = Motion::reduceMotion() ? 0 : pulseAmount(FrameClock::shared().time(), 0.8);
    const QColor focus = theme.color(OVColor::focus);
    // x is 48 by now, so the centre lies at 57.5 and the resting halo ends at 67, 8 points from
    // the right edge. At scale 1.15 its radius is about 10.9, still inside the 13.5 of half the
    // height.
    const QPointF c(x + 9.5, cy);
    const double scale = 1 + 0.15 * pulse;
    p.save();
    // Moving the origin to the centre before scaling makes the rings grow around their own middle;
    // they are then drawn at the origin.
    p.translate(c);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(focus, 0.08 + (0.3 - 0.08) * pulse));
    p.drawEllipse(QPointF(), 9.5, 9.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(focus, 2));
    p.drawEllipse(QPointF(), 6.5, 6.5);
    p.setPen(QPen(withOpacity(focus, 0.5), 1.5));
    p.drawEllipse(QPointF(), 3.5, 3.5);
    p.restore();
}

SpeakerWaves::SpeakerWaves(QWidget *parent) : QWidget(parent) {
    setFixedSize(30, 26);
    hideFromAccessibility(this);
    FrameClock::shared().subscribe(this, FrameClock::softMotionInterval);
}

SpeakerWaves::~SpeakerWaves() {
    FrameClock::shared().unsubscribe(this);
}

// Worked through: 0.5 gives 1 arc, 1.3 gives 3, and -0.3 becomes 1.3 and gives 3 as well. From 0
// up to 0.4 none is lit.
int SpeakerWaves::litArcs(double t) {
    if (!std::isfinite(t))
        return 3;
    // One arc more every 0.4 s, then all dark for a beat.
    double x = std::fmod(t, 1.6);
    if (x < 0)
        x += 1.6;
    // The cap matters when a tiny negative remainder plus 1.6 rounds to 1.6 itself, which would
    // otherwise count as a fourth arc.
    return std::min(3, static_cast<int>(x / 0.4));
}

void SpeakerWaves::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor teal = Theme::color(OVPalette::swatch("teal").fill);
    // The symbol's own effect runs whatever the motion setting; a still clock lights all.
    const int lit = Motion::reduceMotion() ? 3 : litArcs(FrameClock::shared().time());
    const double cy = height() / 2.0;
    QPainterPath speaker;
    speaker.moveTo(2, cy - 3.5);
    speaker.lineTo(6, cy - 3.5);
    speaker.lineTo(11, cy - 8);
    speaker.lineTo(11, cy + 8);
    speaker.lineTo(6, cy + 3.5);
    speaker.lineTo(2, cy + 3.5);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double rad = 4 + i * 4;
        p.setPen(QPen(withOpacity(teal, i < lit ? 1.0 : 0.3), 2, Qt::SolidLine, Qt::RoundCap));
        // From 50 degrees below three o'clock to 50 above, so the waves open to the right. Radii
        // of 4, 8 and 12 share the centre x = 13, and the outermost ends at 26 with its pen,
        // inside the 30-point width.
        p.drawArc(QRectF(11 - rad + 2, cy - rad, 2 * rad, 2 * rad), -50 * 16, 100 * 16);
    }
}

// Stacks a top row with number and picture, the title and the wrapped text. The card takes over
// art: its layout makes it a child, so it is deleted with the card.
NextCard::NextCard(int number, const QString &title, const QString &text, QWidget *art,
                   QWidget *parent)
    : QWidget(parent) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);
    auto *top = new QHBoxLayout;
    auto *num =
        new SetupLabel(QString::number(number), textFont(TextStyle::caption, FontWeight::bold));
    num->setFixedSize(20, 20);
    num->setAlignment(Qt::AlignCenter);
    // paintEvent finds the label by this name to paint the disc behind it; under another name the
    // white digit would stand without one.
    num->setObjectName(QStringLiteral("number"));
    QPalette pal = num->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    num->setPalette(pal);
    top->addWidget(num);
    top->addStretch(1);
    top->addWidget(art);
    auto *topBox = new QWidget;
    // The fixed height starts the titles at the same level in cards side by side, whatever the
    // size of the picture.
    topBox->setFixedHeight(30);
    topBox->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    v->addWidget(topBox);
    v->addWidget(new SetupLabel(title, textFont(TextStyle::callout, FontWeight::semibold)));
    v->addWidget((new SetupLabel(text, textFont(TextStyle::caption), SetupLabel::Tone::secondary))
                     ->wrapping());
    v->addStretch(1);
    setMinimumHeight(130);
    setAccessibleName(title + QStringLiteral(". ") + text);
}

void NextCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    paintTintedCard(p, QRectF(rect()), withOpacity(primaryStyle(theme), 0.25), false, 14);
    // A parent paints before its children, so the disc comes out beneath the digit. The label sits
    // inside the top row's box, hence mapTo: its own position is relative to that box, not to the
    // card.
    if (auto *num = findChild<QWidget *>(QStringLiteral("number"))) {
        const QRectF r(num->mapTo(this, QPoint(0, 0)), num->size());
        p.setPen(Qt::NoPen);
        p.setBrush(theme.color(OVColor::focus));
        p.drawEllipse(r);
    }
}

ReadyStep::ReadyStep(const ReadyTimeline &timeline, QWidget *parent) : QWidget(parent) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    auto *header = new QHBoxLayout;
    header->addWidget(
        new StepTitle(QCoreApplication::translate("ReadyStep", "Your timeline is ready"),
                      QCoreApplication::translate(
                          "ReadyStep", "Press Start timeline. The blocks then run one after "
                                       "another on their own.")),
        1, Qt::AlignTop);
    header->addWidget(new CheeringOwl, 0, Qt::AlignTop);
    v->addLayout(header);

    const OVPalette::Swatch sw = OVPalette::swatch(timeline.color);
    auto *card = new TintedFrame(Theme::color(sw.fill), 16, false);
    auto *c = new QVBoxLayout(card);
    c->setContentsMargins(16, 16, 16, 16);
    c->setSpacing(8);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(
        new IconDisc(timeline.symbol, Theme::color(sw.fill), Theme::color(sw.onFill), 30));
    titleRow->addWidget(new SetupLabel(timeline.name, headlineFont()), 1);
    // One pass through the blocks, also for a timeline that loops: 25, 5 and 25 minutes make 55.
    std::int64_t total = 0;
    for (const Profile &b : timeline.blocks)
        total += b.focusMinutes;
    total_ = durationText(total);
    titleRow->addWidget(new SetupLabel(total_,
                                       textFont(TextStyle::callout, FontWeight::semibold, true),
                                       SetupLabel::Tone::secondary));
    c->addLayout(titleRow);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: rgba(128,128,128,60); border: none;"));
    c->addWidget(divider);
    const int n = static_cast<int>(timeline.blocks.size());
    for (int i = 0; i < n; ++i) {
        const Profile &b = timeline.blocks[static_cast<std::size_t>(i)];
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        auto *num = new SetupLabel(
            QCoreApplication::translate("ReadyStep", "%1").arg(QString::number(i + 1)),
            textFont(TextStyle::caption, FontWeight::bold, true), SetupLabel::Tone::secondary);
        num->setFixedWidth(16);
        h->addWidget(num);
        const OVPalette::Swatch bs = swatch(b);
        h->addWidget(new IconDisc(QString::fromStdString(b.symbol), Theme::color(bs.fill),
                                  Theme::color(bs.onFill), 24));
        const QString name = QString::fromStdString(b.name);
        h->addWidget(new SetupLabel(name, textFont(TextStyle::callout, FontWeight::semibold)));
        // Matches readyStartText: the first block is the one that begins at once.
        if (i == 0)
            h->addWidget(new NowBadge);
        h->addStretch(1);
        auto *rule =
            new SetupLabel(plainRule(b), textFont(TextStyle::caption), SetupLabel::Tone::secondary);
        rule->setMaximumWidth(220);
        h->addWidget(rule);
        auto *len = new SetupLabel(durationText(b.focusMinutes),
                                   textFont(TextStyle::caption, FontWeight::semibold, true));
        // A column of right-aligned lengths that still widens for a longer unit ("1 Std. 30 Min.").
        len->setMinimumWidth(52);
        len->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(len);
        // Takes the length from the label, so rowTexts repeats what the row shows.
        rows_ << name + QStringLiteral(" · ") + plainRule(b) + QStringLiteral(" · ") + len->text();
        staggerIn(row, i);
        c->addWidget(row);
    }
    if (timeline.loops) {
        auto *loop = new QHBoxLayout;
        loop->setSpacing(6);
        loop->addWidget(
            new SymbolMark(QStringLiteral("repeat"), 11, secondaryStyle(Theme::current())));
        loop->addWidget(
            new SetupLabel(QCoreApplication::translate("ReadyStep", "Then it starts again from 1."),
                           textFont(TextStyle::caption), SetupLabel::Tone::secondary),
            1);
        c->addLayout(loop);
    }
    v->addWidget(card);
    v->addWidget(new SetupLabel(QCoreApplication::translate("ReadyStep", "What happens next"),
                                headlineFont()));
    auto *next = new QHBoxLayout;
    next->setSpacing(12);
    const auto add = [&](int number, const QString &title, const QString &text, QWidget *art) {
        auto *nc = new NextCard(number, title, text, art);
        // Continues the rows' count, which ended at n - 1: after 4 blocks the cards get 5, 6 and
        // 7.
        staggerIn(nc, n + number);
        next->addWidget(nc, 1, Qt::AlignTop);
    };
    add(1, QCoreApplication::translate("ReadyStep", "Press Start timeline"), readyStartText(),
        new SymbolMark(QStringLiteral("play.circle.fill"), 26,
                       Theme::current().color(OVColor::focus)));
    add(2, QCoreApplication::translate("ReadyStep", "Listen for the sound"),
        QCoreApplication::translate(
            "ReadyStep", "When a block ends, a sound plays and the next one starts by itself."),
        new SpeakerWaves);
    add(3, QCoreApplication::translate("ReadyStep", "Orvane is in the tray"),
        QCoreApplication::translate(
            "ReadyStep", "Its icon sits in your desktop's panel. Click it to pause, skip or stop."),
        new MenuBarHint);
    v->addLayout(next);
    v->addStretch(1);
}

} // namespace orvane::app

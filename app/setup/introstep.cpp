/*
 * Lays out the setup's first page: a mascot and title, a sentence, the example player and a row of
 * cards, inside a scroll area. The row takes its cards from startWays, so the order of that list
 * sets their place, their entry delay and the order in which they light up. On each clock callback
 * the row asks currentWay for the lit index and passes the answer to the cards' discs, which
 * bounce only on a change. Reduce motion is read once for the entry, when the row is built, but
 * again at each callback for the lit card.
 */
#include "setup/introstep.h"

#include "content/palette.h"
#include "setup/introplayer.h"
#include "setup/setuplabel.h"
#include "setup/staggerin.h"
#include "setup/stepscroll.h"
#include "setup/symbolbounce.h"
#include "theme/animatedvalue.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/accessiblehidden.h"
#include "widgets/icondisc.h"
#include "widgets/mascotviews.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {
namespace {

// A way's disc, which bounces once whenever its way becomes or stops being the lit one.
class BouncingDisc final : public QWidget {
public:
    // bounce_ starts at 1, the value a bounce ends on, so a new disc looks like one whose bounce
    // is over.
    BouncingDisc(QString symbol, QColor fill, QColor on)
        : symbol_(std::move(symbol)), fill_(fill), on_(on), bounce_(1.0) {
        setFixedSize(28, 28);
        hideFromAccessibility(this);
        QObject::connect(&bounce_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    }
    void setLit(bool lit) {
        // The row calls this for its discs at each clock callback, mostly with no change. Without
        // this return the bounce would start again from 0 each time.
        if (lit == lit_)
            return;
        lit_ = lit;
        // Jumping back to 0 gives the animation a full run to 1, even when the bounce before it
        // has not ended.
        bounce_.jumpTo(0.0);
        bounce_.animateTo(1.0, symbolBounceSeconds, Motion::easeOut(), Motion::Change::decorative);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = symbolBounceScale(bounce_.value());
        const QPointF c = QRectF(rect()).center();
        // Moving the centre to the origin, scaling and moving back keeps the centre in place; a
        // bare scale would push the disc away from the top left corner.
        p.translate(c);
        p.scale(s, s);
        p.translate(-c);
        // The inset of 2 leaves a disc of 24 in a widget of 28, so it can grow to about 1.16 times
        // its size before the widget's edge cuts it.
        paintIconDisc(p, QRectF(rect()).adjusted(2, 2, -2, -2), symbol_, fill_, on_);
    }

private:
    QString symbol_;
    QColor fill_;
    QColor on_;
    AnimatedValue bounce_;
    bool lit_ = false;
};

// One way: its disc beside a title and a subtitle of at most two lines, on no surface of its
// own, its content at the top.
class WayCard final : public QWidget {
public:
    BouncingDisc *disc = nullptr;

    explicit WayCard(const StartWay &way) {
        auto *h = new QHBoxLayout(this);
        h->setContentsMargins(8, 8, 8, 8);
        h->setSpacing(8);
        const OVPalette::Swatch sw = OVPalette::swatch(way.swatch.toStdString());
        disc = new BouncingDisc(way.symbol, Theme::color(sw.fill), Theme::color(sw.onFill));
        h->addWidget(disc, 0, Qt::AlignTop);
        auto *v = new QVBoxLayout;
        v->setSpacing(0);
        v->addWidget(new SetupLabel(way.title, textFont(TextStyle::callout, FontWeight::semibold)));
        v->addWidget((new SetupLabel(way.subtitle, textFont(TextStyle::caption),
                                     SetupLabel::Tone::secondary))
                         ->wrapping());
        // Takes the spare height when a neighbour's text makes the row taller, so the title stays
        // at the top.
        v->addStretch(1);
        h->addLayout(v, 1);
        setAccessibleName(way.title + QStringLiteral(", ") + way.subtitle);
    }
};

// One line of title that shrinks to 70 % of its size before it is cut.
class FittingTitle final : public QWidget {
public:
    explicit FittingTitle(QString text) : text_(std::move(text)) {
        setAccessibleName(text_);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The height comes from the full size of 30, so the row keeps its height when the title is
        // drawn smaller.
        setFixedHeight(qCeil(QFontMetricsF(font(30)).height()));
    }

    static QFont font(double size) {
        return Theme::font(FontSpec{size, FontWeight::bold, FontDesign::rounded, false});
    }
    // The size that fits `width`, at least 0.7 of 30.
    double fittingSize(double width) const {
        // Steps down by half a point until the text fits or the size reaches 21, at most 18 steps.
        // At 21 the text may still be too wide; paintEvent then elides it.
        double size = 30;
        while (size > 21 && QFontMetricsF(font(size)).horizontalAdvance(text_) > width)
            size -= 0.5;
        return size;
    }
    QSize sizeHint() const override {
        // The width at the full size, rounded up with 2 to spare, so a title given its hint is not
        // shrunk.
        return QSize(qCeil(QFontMetricsF(font(30)).horizontalAdvance(text_)) + 2, height());
    }
    // Lets the layout make the title narrower than its text, which is what brings fittingSize into
    // play.
    QSize minimumSizeHint() const override { return QSize(100, height()); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QFont f = font(fittingSize(width()));
        p.setFont(f);
        p.setPen(primaryStyle(Theme::current()));
        p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(f).elidedText(text_, Qt::ElideRight, width()));
    }

private:
    QString text_;
};

// The three ways side by side; the lit one steps on with the clock every 1.6 s, and each
// disc bounces as its way lights up or goes dark.
class WaysRow final : public QWidget {
public:
    WaysRow() {
        auto *ways = new QHBoxLayout(this);
        ways->setContentsMargins(0, 0, 0, 0);
        ways->setSpacing(12);
        const bool reduce = Motion::reduceMotion();
        int i = 0;
        for (const StartWay &way : startWays()) {
            auto *card = new WayCard(way);
            // Under reduce motion the ways are simply there.
            if (!reduce)
                staggerIn(card, wayEntryTiming(i, false), Motion::springCurve<wayEntrySpring>());
            ++i;
            ways->addWidget(card, 1);
            cards_.push_back(card);
        }
        // The callback holds a bare `this`, so the subscription must not outlive the row; the
        // destructor ends it.
        FrameClock::shared().subscribe(this, 0.2, [this] { updateLit(); });
    }
    ~WaysRow() override { FrameClock::shared().unsubscribe(this); }

    std::vector<QWidget *> cards() const { return {cards_.begin(), cards_.end()}; }

private:
    void updateLit() {
        // A result of -1 equals no index, so the loop then turns all the discs off. The index is
        // cast to int so that the comparison with -1 is a signed one.
        const int lit = currentWay(FrameClock::shared().time(), Motion::reduceMotion());
        for (std::size_t k = 0; k < cards_.size(); ++k)
            cards_[k]->disc->setLit(static_cast<int>(k) == lit);
    }

    std::vector<WayCard *> cards_;
};

} // namespace

IntroStep::~IntroStep() = default;

StaggerTiming wayEntryTiming(int index, bool reduceMotion) {
    if (reduceMotion)
        return {0, 0, false, 0};
    // The ways start at 0.4, 0.48 and 0.56 s for the indexes 0, 1 and 2; a negative index counts
    // as 0.
    return {0.4 + 0.08 * std::max(index, 0), 10, true, springSettleSeconds(wayEntrySpring)};
}

int currentWay(double t, bool reduceMotion, int count) {
    // Must come before the arithmetic below: a count of 0 would divide by zero, and a time that is
    // not finite has no valid conversion to an integer.
    if (reduceMotion || count <= 0 || !std::isfinite(t))
        return -1;
    // At t = 4.0 the quotient is 2.5, so the period is 2 and the third way is lit; at t = 5.0 it
    // is 3, which wraps to the first.
    const auto period = static_cast<long long>(std::floor(t / 1.6));
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. At t = -1 the period is -1, and -1 becomes 2 rather than an index outside the
    // row.
    return static_cast<int>(((period % count) + count) % count);
}

// The texts are looked up at each call, so they are in the language active then; cards already
// built keep theirs.
std::vector<StartWay> startWays() {
    return {{QStringLiteral("square.grid.2x2.fill"), QStringLiteral("indigo"),
             QCoreApplication::translate("IntroStep", "Pick a ready-made one"),
             QCoreApplication::translate("IntroStep", "for office, study, coding and more")},
            {QStringLiteral("square.and.pencil"), QStringLiteral("teal"),
             QCoreApplication::translate("IntroStep", "Make your own blocks"),
             QCoreApplication::translate("IntroStep", "any name, length and apps")},
            {QStringLiteral("sparkles"), QStringLiteral("violet"),
             QCoreApplication::translate("IntroStep", "Make a timeline with AI"),
             QCoreApplication::translate("IntroStep", "write your day, AI lays out the blocks")}};
}

IntroStep::IntroStep(QWidget *parent) : QWidget(parent), player_(new IntroPlayer) {
    // The page fits the window in every language; a taller one (a desktop font with larger
    // faces) scrolls rather than slide its cards under the bottom bar.
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    // The ways keep room under them, so their cards never meet the bar's edge.
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(12);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addStretch(1);
    titleRow->addWidget(new StateMascot(QStringLiteral("idle"), 44));
    titleRow->addWidget(new FittingTitle(
        QCoreApplication::translate("IntroStep", "Decide once. Your computer does the rest.")));
    titleRow->addStretch(1);
    v->addLayout(titleRow);
    auto *text =
        (new SetupLabel(QCoreApplication::translate(
                            "IntroStep",
                            "Your computer hides distractions while you work, and closes the "
                            "screen when it is time to move."),
                        textFont(TextStyle::title3), SetupLabel::Tone::secondary))
            ->wrapping();
    text->setAlignment(Qt::AlignHCenter);
    auto *textRow = new QHBoxLayout;
    textRow->addStretch(1);
    text->setMaximumWidth(540);
    // The stretch of 100 against 1 on each side gives the sentence nearly all the width up to its
    // maximum of 540. Beyond that the two sides share the rest: of 700, about 80 goes to each.
    textRow->addWidget(text, 100);
    textRow->addStretch(1);
    v->addLayout(textRow);
    // player_ was made without a parent; adding it to this layout makes `content` its parent and
    // owner, so player_ is a borrowed pointer.
    v->addWidget(player_);
    v->addStretch(1);
    auto *waysBox = new QVBoxLayout;
    waysBox->setSpacing(8);
    waysBox->addWidget(
        new SetupLabel(QCoreApplication::translate(
                           "IntroStep", "This is only an example. Your timeline is yours:"),
                       textFont(TextStyle::callout, FontWeight::semibold)));
    auto *ways = new WaysRow;
    // These pointers are borrowed too: the cards belong to the row, which takes its place in the
    // page's widget tree just below.
    wayCards_ = ways->cards();
    waysBox->addWidget(ways);
    v->addLayout(waysBox);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(stepScrollArea(content));
}

} // namespace orvane::app

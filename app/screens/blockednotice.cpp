/*
 * Lays out, draws and animates the card that tells the user an app was blocked. BlockedNoticeView
 * builds its model once, measures the texts and buttons, and gets from layoutBlockedNotice the
 * resting rectangles that the painting and the two button widgets share. The first show starts the
 * appearance, the shake and the countdown, and frame() gathers their present values for each
 * paint. While the card or its badge moves, everything is painted anew; afterwards a kept picture
 * is copied and only the countdown is drawn over it.
 */
#include "screens/blockednotice.h"

#include "platform/panels/noticepanel.h"
#include "theme/motion.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/mascotimages.h"
#include "widgets/ovbutton.h"

#include <orvane/util/numeric.h>

#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

// The panel cuts an uncomposited window to the card: both must agree on where it lies.
static_assert(NoticePanel::cardInset == static_cast<int>(blockedNoticeMargin));
static_assert(NoticePanel::cardRadius == blockedNoticeCornerRadius);

namespace {

constexpr double cardPadding = 16;
constexpr double mascotSide = 74;
constexpr double rowSpacing = 16;
constexpr double columnSpacing = 6;
constexpr double barHeight = 6;
constexpr double barSpacing = 6;
// Added to the usual column spacing, so the button row stands 8 points below the bar row.
constexpr double buttonsExtraGap = 2;
constexpr double buttonSpacing = 8;
constexpr double dotSide = 6;
constexpr double dotSpacing = 3;
constexpr double badgeSide = 32;
constexpr QPointF badgeShift{8, 4};
constexpr double lockFont = 9;
constexpr double lockPadding = 4;
constexpr QPointF lockShift{5, -5};
constexpr double countdownInset = 22;
constexpr double countdownLift = 6;
constexpr double countdownHeight = 3;
constexpr double badgeSaturation = 0.2;
constexpr double badgeOpacity = 0.9;
// The delay and the swing share one animation of 0.75 s; the handler in the constructor splits
// them again.
constexpr double shakeDelay = 0.25;
constexpr double shakeSeconds = 0.5;
// Taken from the panel, so that the bar's run cannot drift from the panel's own display time.
constexpr double countdownSeconds = NoticePanel::displaySeconds;
constexpr double reducedFadeSeconds = 0.2;
constexpr Spring appearSpring{0.45, 0.62};

QFont headlineFont() {
    return textFont(TextStyle::body, FontWeight::semibold);
}
QFont timeLineFont() {
    return textFont(TextStyle::callout, FontWeight::regular, true);
}
QFont percentFont() {
    return textFont(TextStyle::caption2, FontWeight::semibold, true);
}

// Wraps at word boundaries, and inside a word only where one word is wider than the column
// (a long name without spaces, or text without spaces at all): nothing is ever cut.
double layOut(QTextLayout &layout, const QString &text, const QFont &font, double width) {
    // Rounded up to a whole point so that the row below does not start inside the last line. The
    // layout keeps its lines and is drawn later as it is.
    return std::ceil(wrapText(layout, text, font, width).height);
}

// Keeps a NaN or an infinity out of the painter's transform and opacity. The callers pass 1 as the
// fallback, which is the card fully shown and at rest.
double finiteOr(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

} // namespace

double blockedNoticeColumnWidth() {
    // 440 - 32 - 74 - 16 = 318 points. The texts must be wrapped at this same width, or the
    // heights given to layoutBlockedNotice would not fit its rectangles.
    return blockedNoticeCardWidth - 2 * cardPadding - mascotSide - rowSpacing;
}

BlockedNoticeLayout layoutBlockedNotice(const BlockedNoticeModel &m, double headlineHeight,
                                        double timeLineHeight, QSizeF percentSize, QSizeF backSize,
                                        QSizeF allowSize) {
    BlockedNoticeLayout l;
    const double column = blockedNoticeColumnWidth();
    // The dots count as well, so they fit even beside very low buttons. The allow button's height
    // counts only when it is offered.
    const double buttonsHeight =
        std::max({backSize.height(), m.offersAllow ? allowSize.height() : 0.0, dotSide});
    const double barRow = std::max(barHeight, percentSize.height());
    // With a headline of 20, a time line of 16, a bar row of 14 and buttons of 28 this is 20 + 6 +
    // 16 + 6 + 14 + 6 + 2 + 28 = 98. That is more than the mascot's 74, so the card becomes 98 +
    // 32 = 130 high and the view 154.
    const double columnHeight = headlineHeight + columnSpacing + timeLineHeight + columnSpacing +
                                barRow + columnSpacing + buttonsExtraGap + buttonsHeight;
    const double rowHeight = std::max(mascotSide, columnHeight);
    const double cardHeight = std::ceil(rowHeight + 2 * cardPadding);

    l.card = QRectF(blockedNoticeMargin, blockedNoticeMargin, blockedNoticeCardWidth, cardHeight);
    l.size = QSizeF(blockedNoticeCardWidth + 2 * blockedNoticeMargin,
                    cardHeight + 2 * blockedNoticeMargin);
    const double rowTop = l.card.top() + cardPadding;
    const double left = l.card.left() + cardPadding;

    // The mascot is centred in the row, and the text column is centred the same way further down.
    // The taller of the two fills the row: beside a column of 98 the mascot starts 12 below the
    // row's top.
    l.mascot = QRectF(left, rowTop + (rowHeight - mascotSide) / 2, mascotSide, mascotSide);
    // Bottom trailing in the mascot's frame, then moved off its corner.
    l.badge =
        QRectF(l.mascot.right() - badgeSide, l.mascot.bottom() - badgeSide, badgeSide, badgeSide)
            .translated(badgeShift);
    // 9 for the symbol and 4 on each side give a circle 17 across. It sits in the badge's top
    // right corner and is then moved 5 out to the right and 5 up.
    const double lockSide = lockFont + 2 * lockPadding;
    l.lock =
        QRectF(l.badge.right() - lockSide, l.badge.top(), lockSide, lockSide).translated(lockShift);

    const double x = l.mascot.right() + rowSpacing;
    double y = rowTop + (rowHeight - columnHeight) / 2;
    l.headline = QRectF(x, y, column, headlineHeight);
    y += headlineHeight + columnSpacing;
    l.timeLine = QRectF(x, y, column, timeLineHeight);
    y += timeLineHeight + columnSpacing;
    // The percentage keeps its measured width and the track gets the rest: 318 - 6 - 30 = 282 for
    // a percentage 30 wide. It stops at 0 when the text leaves no room.
    const double trackWidth = std::max(0.0, column - barSpacing - percentSize.width());
    l.track = QRectF(x, y + (barRow - barHeight) / 2, trackWidth, barHeight);
    l.fill = blockBarFillWidth(trackWidth, m.barFraction);
    l.percent = QRectF(x + column - percentSize.width(), y + (barRow - percentSize.height()) / 2,
                       percentSize.width(), percentSize.height());
    y += barRow + columnSpacing + buttonsExtraGap;

    const double right = x + column;
    double dotsWidth = 0;
    if (m.dots > 0) {
        // There is one gap fewer than there are dots: three take 3 * 6 + 2 * 3 = 24. The row ends
        // at the column's right edge.
        dotsWidth = m.dots * dotSide + (m.dots - 1) * dotSpacing;
        l.dots = QRectF(right - dotsWidth, y + (buttonsHeight - dotSide) / 2, dotsWidth, dotSide);
    }
    const double backWidth = std::min(backSize.width(), column);
    l.back = QRectF(x, y + (buttonsHeight - backSize.height()) / 2, backWidth, backSize.height());
    if (m.offersAllow) {
        // A long name shortens the button (its title is elided), never the row's other parts.
        const double room =
            column - backWidth - buttonSpacing - (dotsWidth > 0 ? dotsWidth + buttonSpacing : 0.0);
        // A back button 100 wide and three dots leave 318 - 100 - 8 - (24 + 8) = 178, and a wider
        // allow button is cut to that. With no room left the width is 0, not negative.
        const double w = std::max(0.0, std::min(allowSize.width(), room));
        l.allow = QRectF(l.back.right() + buttonSpacing,
                         y + (buttonsHeight - allowSize.height()) / 2, w, allowSize.height());
    }
    // The side inset equals the card's corner radius, so the bar stays above the straight part of
    // the bottom edge. At full length it is 440 - 44 = 396 wide.
    l.countdown =
        QRectF(l.card.left() + countdownInset, l.card.bottom() - countdownLift - countdownHeight,
               l.card.width() - 2 * countdownInset, countdownHeight);
    return l;
}

double blockedNoticeCardOffset(const BlockedNoticeFrame &f) {
    // 0 gives -24, half way gives -12. The spring's overshoot is kept on purpose: at 1.05 the card
    // stands 1.2 points below its resting place before it settles.
    return f.drops ? -blockedNoticeDrop * (1.0 - finiteOr(f.shown, 1.0)) : 0.0;
}

double blockedNoticeCardOpacity(const BlockedNoticeFrame &f) {
    // Unlike the offset, the opacity is clamped, since a spring past 1 has no meaning for it.
    return clampUnit(finiteOr(f.shown, 1.0));
}

double blockedNoticeShakeOffset(double progress) {
    const double p = clampUnit(progress);
    // The sine runs through two full periods while the last factor shrinks its reach: at an eighth
    // of the way the badge is 5 * 0.875 = 4.375 points out. Both ends give 0, so the badge starts
    // and stops in place.
    return std::sin(std::numbers::pi * p * 4.0) * 5.0 * (1.0 - p);
}

QImage desaturatedIcon(const QIcon &icon, double devicePixelRatio) {
    if (icon.isNull())
        return {};
    const double ratio =
        std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The size is in points; the ratio makes the picture denser, so at ratio 2 an icon can supply
    // 64 pixels for the 32 points.
    const QPixmap pixmap = icon.pixmap(QSize(badgeSide, badgeSide), ratio);
    if (pixmap.isNull())
        return {};
    // This format stores each pixel as one 32-bit QRgb, which the cast of the scan line below
    // depends on.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A linear mix towards the pixel's luminance works on premultiplied values as well.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // The three weights add up to 1, so a pixel that is already grey keeps its value.
            const double grey = 0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c);
            // Keeps a fifth of the distance from the grey: a red of 200 over a grey of 100 becomes
            // 120. The upper bound is the alpha because a premultiplied channel may not exceed it,
            // not even by a rounding step.
            auto mix = [&](int v) {
                return std::clamp(
                    static_cast<int>(std::lround(grey + badgeSaturation * (v - grey))), 0,
                    qAlpha(c));
            };
            line[x] = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), qAlpha(c));
        }
    }
    return image;
}

void paintBlockedNoticeCountdown(QPainter &p, const BlockedNoticeLayout &l, double countdown,
                                 const Theme &theme) {
    // Empties towards its leading end.
    const double left = l.countdown.width() * clampUnit(countdown);
    // Nothing is drawn for a bar that has run out. The negated comparison also catches a NaN.
    if (!(left > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(capsulePath(QRectF(l.countdown.topLeft(), QSizeF(left, l.countdown.height()))),
               withOpacity(theme.color(OVColor::focus), 0.6));
    p.restore();
}

void paintBlockedNotice(QPainter &p, const BlockedNoticeLayout &l, const BlockedNoticeModel &m,
                        const BlockedNoticeArt &art, const BlockedNoticeFrame &f,
                        const Theme &theme) {
    const double opacity = blockedNoticeCardOpacity(f);
    // Spares the whole painting while the card is fully transparent, as it is at the start of its
    // appearance.
    if (opacity <= 0.0)
        return;
    // Not clamped, so the mascot follows the spring a little past its final size and angle.
    const double shown = finiteOr(f.shown, 1.0);
    const QColor focus = theme.color(OVColor::focus);
    const QColor primary = primaryStyle(theme);
    const QColor secondary = secondaryStyle(theme);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(opacity);
    p.translate(0, blockedNoticeCardOffset(f));

    const QPainterPath card = continuousRoundedRect(l.card, blockedNoticeCornerRadius);
    // The panel's shadow, where a compositor can show what lies outside the card.
    if (compositorActive())
        ShadowCache::shared().paint(p, card, QStringLiteral("noticeCard"),
                                    QColor(0, 0, 0, theme.isDark() ? 110 : 60), 14, {0, 4});
    p.fillPath(card, materialFill(theme));

    // The mascot grows from 0.4 and turns upright as the card appears.
    {
        p.save();
        const QPointF c = l.mascot.center();
        // Moving the centre to the origin and back makes the turn and the growth happen around the
        // mascot's middle. Half way, it is turned by -9 degrees and drawn at 0.7 of its size.
        p.translate(c);
        p.rotate(-18.0 * (1.0 - shown));
        const double s = 0.4 + 0.6 * shown;
        p.scale(s, s);
        p.translate(-c);
        MascotImages::paint(p, l.mascot, QStringLiteral("MascotStop"));
        p.restore();
    }

    // The app badge, shaking.
    {
        p.save();
        // The outer save holds the shake for both badge and lock, so they swing as one. The inner
        // save holds only the icon's lower opacity, and the lock is drawn without it.
        p.translate(blockedNoticeShakeOffset(f.shake), 0);
        p.save();
        // setOpacity replaces the painter's value, so the card's opacity has to be multiplied in.
        // At half appearance the icon gets 0.5 * 0.9 = 0.45; setting 0.9 alone would make it stand
        // out of the fading card.
        p.setOpacity(p.opacity() * badgeOpacity);
        if (!art.icon.isNull())
            p.drawImage(l.badge, art.icon);
        else
            paintSymbol(p, l.badge.center(), u"app.dashed", badgeSide, SymbolWeight::regular,
                        secondary);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(focus);
        p.drawEllipse(l.lock);
        paintSymbol(p, l.lock.center(), u"lock.fill", lockFont, SymbolWeight::bold, Qt::white);
        p.restore();
    }

    p.setPen(primary);
    art.headline.draw(&p, l.headline.topLeft());
    p.setPen(secondary);
    art.timeLine.draw(&p, l.timeLine.topLeft());

    // The block bar and its percentage.
    p.fillPath(capsulePath(l.track), withOpacity(primary, 0.1));
    if (l.track.width() > 0 || l.fill > 0) {
        // The gradient spans the filled part and not the track, so the full colour is reached at
        // the bar's tip however short it is.
        const QRectF filled(l.track.left(), l.track.top(), l.fill, l.track.height());
        QLinearGradient g(filled.topLeft(), filled.topRight());
        g.setColorAt(0, withOpacity(focus, 0.7));
        g.setColorAt(1, focus);
        p.fillPath(capsulePath(filled), g);
    }
    p.setFont(percentFont());
    p.setPen(secondary);
    p.drawText(l.percent, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m.percentText);

    // The try dots.
    if (m.dots > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme.color(OVColor::warning));
        for (int i = 0; i < m.dots; ++i)
            p.drawEllipse(
                QRectF(l.dots.left() + i * (dotSide + dotSpacing), l.dots.top(), dotSide, dotSide));
    }

    if (f.countdown >= 0.0)
        paintBlockedNoticeCountdown(p, l, f.countdown, theme);

    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::NoPen);
    // The border is the card's shape less the same shape drawn in by 1 point. The ring therefore
    // lies wholly inside the card, whereas a pen stroke would reach half its width outside.
    p.fillPath(card.subtracted(insetContinuousRoundedRect(l.card, blockedNoticeCornerRadius, 1)),
               withOpacity(focus, 0.35));
    p.restore();
}

// The model is made from content_ after the parameter has been moved into it. This relies on
// content_ being declared before model_, as members are initialised in that order.
BlockedNoticeView::BlockedNoticeView(BlockedNoticeContent content, QWidget *parent)
    : QWidget(parent), content_(std::move(content)),
      model_(
          makeBlockedNoticeModel(content_, NameRoom{headlineFont(), blockedNoticeColumnWidth()})) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(model_.accessibleLabel);

    back_ = new OVButton(model_.backTitle,
                         OVButtonStyle{buttonkind::Chip{true}, false, std::nullopt}, this);
    back_->setSymbol(QStringLiteral("arrow.uturn.backward"));
    connect(back_, &QAbstractButton::clicked, this, [this] {
        if (content_.onClose)
            content_.onClose();
    });
    // Giving the view the focus gives it to the back button.
    setFocusProxy(back_);
    if (model_.offersAllow) {
        allow_ = new OVButton(model_.allowTitle,
                              OVButtonStyle{buttonkind::Chip{false}, false, std::nullopt}, this);
        // The title holds another program's name: an "&" in it must not become a key that
        // lets the app through.
        allow_->setShortcut(QKeySequence());
        allow_->setSymbol(QStringLiteral("plus"));
        allow_->setToolTip(plainToolTip(model_.allowHelp));
        connect(allow_, &QAbstractButton::clicked, this, [this] {
            if (content_.onAllow)
                content_.onAllow();
        });
    }

    // The buttons are not part of the painted card, so they have to be moved and faded at each
    // step along with it.
    connect(&shown_, &AnimatedValue::changed, this, [this] {
        placeButtons();
        update();
    });
    connect(&countdown_, &AnimatedValue::changed, this, &BlockedNoticeView::repaintCountdown);
    // One run from the show: still for the delay, then the swing.
    shake_.setStartValue(0.0);
    shake_.setEndValue(1.0);
    connect(&shake_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const double elapsed = v.toDouble() * (shakeDelay + shakeSeconds);
        // Half way through the run 0.375 s have passed, and (0.375 - 0.25) / 0.5 gives a progress
        // of 0.25. During the delay the result stays at 0, and the test below then skips the
        // repaint.
        const double p = clampUnit((elapsed - shakeDelay) / shakeSeconds);
        if (p == shakeProgress_)
            return;
        shakeProgress_ = p;
        // The area is wider than the badge because the swing reaches 5 points to each side and the
        // lock sticks out 5 to the right and 5 above.
        update(layout_.badge.adjusted(-8, -10, 12, 4).toAlignedRect());
    });
    // Must come after the buttons exist, because their size hints go into the layout.
    relayout();
}

BlockedNoticeView::~BlockedNoticeView() = default;

void BlockedNoticeView::relayout() {
    const double column = blockedNoticeColumnWidth();
    const double headline = layOut(art_.headline, model_.headline, headlineFont(), column);
    const double timeLine = layOut(art_.timeLine, model_.timeLine, timeLineFont(), column);
    const QFontMetricsF pm(percentFont());
    // Rounded up so that the text, drawn into a rectangle of just this size, has its full width.
    const QSizeF percent(std::ceil(pm.horizontalAdvance(model_.percentText)),
                         std::ceil(pm.height()));
    layout_ = layoutBlockedNotice(model_, headline, timeLine, percent, back_->sizeHint(),
                                  allow_ ? QSizeF(allow_->sizeHint()) : QSizeF());
    placeButtons();
    // The size hint is read from layout_, so whoever holds the view has to be told to ask again.
    updateGeometry();
}

void BlockedNoticeView::placeButtons() {
    const BlockedNoticeFrame f = frame();
    // Widgets stand on whole points while the painted card moves by fractions, so during the drop
    // a button can be up to half a point away from its place on the card.
    const int dy = saturatingRound<int>(blockedNoticeCardOffset(f));
    const double opacity = blockedNoticeCardOpacity(f);
    // allow_ is null when the model does not offer it, and is skipped.
    for (auto [button, rect] : {std::pair{back_, layout_.back}, std::pair{allow_, layout_.allow}}) {
        if (!button)
            continue;
        button->setGeometry(rect.toRect().translated(0, dy));
        // The buttons are widgets of their own: they fade with the card through an effect,
        // which is dropped once the card is fully shown.
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(button->graphicsEffect());
        if (opacity < 1.0) {
            // The effect is made at the first faded step and reused afterwards. The button owns
            // it, and setting null below deletes it.
            if (!effect) {
                effect = new QGraphicsOpacityEffect(button);
                button->setGraphicsEffect(effect);
            }
            effect->setOpacity(opacity);
        } else if (effect) {
            button->setGraphicsEffect(nullptr);
        }
    }
}

BlockedNoticeFrame BlockedNoticeView::frame() const {
    return {shown_.value(), shakeProgress_, countdown_.value(), drops_};
}

QSize BlockedNoticeView::sizeHint() const {
    // Rounded up so that a fraction of a point does not cut the margin.
    return QSize(saturatingCast<int>(std::ceil(layout_.size.width())),
                 saturatingCast<int>(std::ceil(layout_.size.height())));
}

void BlockedNoticeView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Hiding and showing the view again does not replay the appearance or refill the countdown.
    if (!started_)
        start();
}

void BlockedNoticeView::start() {
    started_ = true;
    const bool reduce = Motion::reduceMotion();
    // Decided before shown_ starts, because each of its changes places the buttons by this flag.
    // Under reduced motion the card only fades, in its final place.
    drops_ = !reduce;
    if (!compositorActive()) {
        // An uncomposited window cannot be seen through: the card is there at once, in place.
        drops_ = false;
        shown_.jumpTo(1.0);
    } else if (reduce) {
        shown_.animateTo(1.0, reducedFadeSeconds, Motion::easeOut());
    } else {
        shown_.springTo<appearSpring>(1.0);
    }
    // drops_ is not an animated value, so a change of it moves no button by itself; this call
    // brings the buttons in line with it.
    placeButtons();
    if (!reduce) {
        const int ms = Motion::durationMs(shakeDelay + shakeSeconds, Motion::Change::decorative);
        shake_.setDuration(ms);
        // Without a duration the shake counts as done at once. Under reduced motion it stays at 0,
        // and both ends of the swing have the badge in place.
        if (ms > 0)
            shake_.start();
        else
            shakeProgress_ = 1.0;
    }
    // A change of state: it runs under reduce motion too.
    countdown_.animateTo(0.0, countdownSeconds, Motion::linear());
    update();
}

void BlockedNoticeView::repaintCountdown() {
    // Only the thin bar moves; repaint it when it has shrunk by a pixel.
    const double ratio = devicePixelRatioF();
    // The length is counted in device pixels: a bar of 396 points has 396 steps at ratio 1 and 792
    // at ratio 2. Changes that stay within one pixel cause no paint. The stored count starts at
    // -1, so the first change always repaints.
    const int pixels =
        saturatingRound<int>(layout_.countdown.width() * clampUnit(countdown_.value()) * ratio);
    if (pixels == countdownPixels_)
        return;
    countdownPixels_ = pixels;
    const int dy = saturatingRound<int>(blockedNoticeCardOffset(frame()));
    // The margin of 2 takes in the smoothed edges, and the shift follows the card if it is still
    // dropping.
    update(layout_.countdown.adjusted(-2, -2, 2, 2).toAlignedRect().translated(0, dy));
}

void BlockedNoticeView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const double ratio = devicePixelRatioF();
    // The icon is prepared at the first paint, as the stored ratio starts at 0, and again when the
    // window's pixel ratio changes.
    if (ratio != iconRatio_) {
        art_.icon = desaturatedIcon(content_.icon, ratio);
        iconRatio_ = ratio;
    }
    const Theme theme = Theme::fromPalette(palette());
    const BlockedNoticeFrame f = frame();
    // The value alone is not enough: the spring passes through 1 on its way to the overshoot, and
    // the shake can outlast the appearance.
    const bool settled =
        !shown_.isAnimating() && f.shown == 1.0 && shake_.state() != QAbstractAnimation::Running;
    if (!settled) {
        still_ = QImage();
        paintBlockedNotice(p, layout_, model_, art_, f, theme);
        return;
    }
    // Once the card has come in, only the countdown moves: the rest is painted once and kept,
    // so each of the countdown's frames costs a copy of its thin strip.
    const bool composited = compositorActive();
    // The kept picture holds colours and, with a compositor, the shadow, so a change of theme or
    // compositing makes it stale just as a new pixel ratio does.
    if (still_.isNull() || still_.devicePixelRatio() != ratio || stillDark_ != theme.isDark() ||
        stillComposited_ != composited) {
        // The image is sized in device pixels and then told its ratio, so the same point
        // rectangles paint into it at full sharpness.
        still_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        still_.setDevicePixelRatio(ratio);
        still_.fill(Qt::transparent);
        QPainter sp(&still_);
        BlockedNoticeFrame still = f;
        // A negative countdown keeps the bar out of the picture; otherwise a full bar would remain
        // visible beneath the shrinking one.
        still.countdown = -1;
        paintBlockedNotice(sp, layout_, model_, art_, still, theme);
        stillDark_ = theme.isDark();
        stillComposited_ = composited;
    }
    // Source writes the picture's own alpha in place of what is there, whereas blending would lay
    // the translucent shadow and edges over existing pixels. The bar is translucent too and needs
    // the normal mode back.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), still_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintBlockedNoticeCountdown(p, layout_, f.countdown, theme);
}

void BlockedNoticeView::keyPressEvent(QKeyEvent *event) {
    // Return is the notice's default action, whichever of its buttons has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A key press that a focused button does not take travels up to this view. Going through
        // click() runs the same handler as the mouse does.
        back_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BlockedNoticeView::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The dots are painted and are no widgets, so the pointer is tested against their
        // rectangle by hand. It is enlarged because 6 points are hard to hit: three dots answer in
        // an area of 30 by 18.
        const QRectF dots = layout_.dots.adjusted(-3, -6, 3, 6);
        if (model_.dots > 0 && dots.contains(help->pos()))
            QToolTip::showText(help->globalPos(), plainToolTip(model_.triesHelp), this);
        else
            QToolTip::hideText();
        // Handled in both cases, so QWidget does not show a tool tip of its own.
        return true;
    }
    if (event->type() == QEvent::PaletteChange) {
        // The check in paintEvent sees only a switch between light and dark. Other colour changes
        // would leave the old picture on screen, so it is dropped here.
        still_ = QImage();
        update();
    }
    return QWidget::event(event);
}

QWidget *makeBlockedNoticeView(const BlockedNoticeContent &content) {
    // The view has no parent, so the caller owns it and must give it one or delete it.
    return new BlockedNoticeView(content);
}

} // namespace orvane::app

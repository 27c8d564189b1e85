/*
 * Shows the packs as a grid of toggling cards with a summary line below. A click only asks the
 * flow to toggle the card's id; the flow's changed signal then calls refresh, which passes the
 * selection to the cards and the summary. Each card turns a change into two animated values, one
 * for the choice and one for the check mark's bounce, and repaints whenever either moves. Painting
 * derives the disc, wash and check mark from those values through packCardLook.
 */
#include "setup/whostep.h"

#include "content/countnumber.h"
#include "content/palette.h"
#include "setup/explainer.h"
#include "setup/rollinglabel.h"
#include "setup/selectablecard.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/staggerin.h"
#include "setup/stepscroll.h"
#include "setup/steptitle.h"
#include "setup/symbolbounce.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/icondisc.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {
namespace {

constexpr double cardPadding = 12;
constexpr double discSize = 38;

} // namespace

QString whoSummary(const std::set<QString> &selection, const PackCatalogue &catalogue) {
    const PackCounts c = packCounts(chosenPacks(selection, catalogue));
    // Timelines win over the custom block: with both chosen, the line gives the counts. Both
    // counts go in through one arg call, so text inserted for %1 is not searched for %2.
    if (c.timelines >= 1)
        //: %1 is "%n timelines" and %2 is "%n blocks", each with its own plural forms.
        return QCoreApplication::translate("WhoStep", "You get %1 and %2")
            .arg(
                QCoreApplication::translate("WhoStep", "%n timelines", nullptr,
                                            shownCount(c.timelines)),
                QCoreApplication::translate("WhoStep", "%n blocks", nullptr, shownCount(c.blocks)));
    if (selection.contains(customPackId()))
        return QCoreApplication::translate("WhoStep", "Next you build your own block.");
    return QCoreApplication::translate("WhoStep", "Pick at least one");
}

PackCardLook packCardLook(double selection, double bounce) {
    const double s = std::isfinite(selection) ? selection : 0.0;
    return {1 + 0.1 * s, -6 * s, std::clamp(s, 0.0, 1.0), symbolBounceScale(bounce)};
}

PackCard::PackCard(QString id, QString symbol, std::string color, QString title, QString subtitle,
                   QWidget *parent)
    : CardButton(parent), id_(std::move(id)), symbol_(std::move(symbol)), color_(std::move(color)),
      title_(std::move(title)), subtitle_(std::move(subtitle)) {
    // Uses the members, as the parameters have been moved from.
    setAccessibleName(QCoreApplication::translate("WhoStep", "%1, %2").arg(title_, subtitle_));
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(118);
    connect(&feedback(), &PointerFeedback::changed, this, qOverload<>(&QWidget::update));
    connect(&selection_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    connect(&bounce_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

// The checked state is set even when nothing else changes, because a click on a checkable button
// flips it before the flow has answered. The early return then keeps a refresh caused by another
// card from restarting this card's spring and bounce.
void PackCard::setSelected(bool selected, bool animated) {
    setChecked(selected);
    if (selected == selected_ && selection_.target() == (selected ? 1.0 : 0.0))
        return;
    selected_ = selected;
    const double target = selected ? 1.0 : 0.0;
    // Only the selection jumps; bounce_ is left alone, and its initial 1 is already the rest
    // position.
    if (!animated) {
        selection_.jumpTo(target);
        update();
        return;
    }
    selection_.animateTo(target, Motion::springSeconds<packChoiceSpring>(),
                         Motion::springCurve<packChoiceSpring>(), Motion::Change::decorative);
    // An earlier bounce ended at 1, so it has to go back to 0 first or there would be no distance
    // left to animate.
    bounce_.jumpTo(0.0);
    bounce_.animateTo(1.0, symbolBounceSeconds, Motion::easeOut(), Motion::Change::decorative);
    update();
}

PackCardLook PackCard::look() const {
    return packCardLook(selection_.value(), bounce_.value());
}

bool PackCard::isChanging() const {
    return selection_.isAnimating() || bounce_.isAnimating();
}

// The vertical size policy is fixed, so this height is the one the layout uses. It matches the
// minimum height set in the constructor and in minimumSizeHint; change them together.
QSize PackCard::sizeHint() const {
    return QSize(200, 118);
}

QSize PackCard::minimumSizeHint() const {
    return QSize(120, 118);
}

// setOpacity replaces the painter's opacity instead of multiplying it, so each layer is scaled by
// the opacity found on entry. With chosen at 0.25, the plain wash is painted at 0.75 of it and the
// chosen one at 0.25; at 0 or 1 only one of the two is painted.
void PackCard::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::current();
    const OVPalette::Swatch sw = OVPalette::swatch(color_);
    const QColor fill = Theme::color(sw.fill);
    const PackCardLook l = look();
    // The wash crosses from the plain one to the chosen one.
    const double base = p.opacity();
    if (l.chosen < 1) {
        p.setOpacity(base * (1 - l.chosen));
        paintTintedCard(p, rect, withOpacity(primaryStyle(theme), 0.25), false);
    }
    if (l.chosen > 0) {
        p.setOpacity(base * l.chosen);
        paintTintedCard(p, rect, fill, true);
    }
    p.setOpacity(base);
    const QRectF inner = rect.adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);
    // The disc grows a little and tilts while chosen.
    const QRectF disc(inner.left(), inner.top(), discSize, discSize);
    p.save();
    if (l.discScale != 1 || l.discAngle != 0) {
        // Moving the origin to the disc's centre and back makes it turn and grow in place rather
        // than around the painter's origin.
        p.translate(disc.center());
        p.rotate(l.discAngle);
        p.scale(l.discScale, l.discScale);
        p.translate(-disc.center());
    }
    paintIconDisc(p, disc, symbol_, fill, Theme::color(sw.onFill));
    p.restore();
    // The check mark bounces as it comes or goes.
    const QPointF check(inner.right() - 9, disc.center().y());
    p.save();
    p.translate(check);
    p.scale(l.checkScale, l.checkScale);
    p.translate(-check);
    const double checkSize = textStyleSize(TextStyle::title3) + 3;
    if (l.chosen < 1) {
        p.setOpacity(base * (1 - l.chosen));
        paintSymbol(p, check, QStringLiteral("circle"), checkSize, SymbolWeight::regular,
                    withOpacity(secondaryStyle(theme), 0.4));
    }
    if (l.chosen > 0) {
        p.setOpacity(base * l.chosen);
        paintSymbol(p, check, QStringLiteral("checkmark.circle.fill"), checkSize,
                    SymbolWeight::regular, fill);
    }
    // Also brings back the opacity from before the check mark, so the text below is not faded with
    // it.
    p.restore();
    // The text starts 56 below the card's top: 12 of padding, 38 of disc and a gap of 6. The title
    // is elided to one line; the subtitle wraps in a box two lines high.
    double y = disc.bottom() + 6;
    const QFont titleFont = textFont(TextStyle::callout, FontWeight::semibold);
    const QFontMetricsF tm(titleFont);
    p.setFont(titleFont);
    p.setPen(primaryStyle(theme));
    p.drawText(QRectF(inner.left(), y, inner.width(), tm.height()), Qt::AlignLeft | Qt::AlignTop,
               tm.elidedText(title_, Qt::ElideRight, inner.width()));
    y += tm.height() + 6;
    const QFont subFont = textFont(TextStyle::caption);
    p.setFont(subFont);
    p.setPen(secondaryStyle(theme));
    p.drawText(QRectF(inner.left(), y, inner.width(), QFontMetricsF(subFont).height() * 2 + 1),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, subtitle_);
}

WhoStep::WhoStep(SetupFlow &flow, QWidget *parent)
    : QWidget(parent), flow_(flow),
      summary_(new RollingLabel(textFont(TextStyle::callout, FontWeight::medium),
                                OVColor::textPrimary)) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    v->addWidget(new StepTitle(
        QCoreApplication::translate("WhoStep", "What do you do on your computer?"),
        QCoreApplication::translate(
            "WhoStep",
            "Pick one or more. You get ready timelines for it, and you can change everything "
            "later.")));

    auto *grid = new QWidget;
    grid->setAutoFillBackground(false);
    auto *g = new QGridLayout(grid);
    g->setContentsMargins(2, 2, 2, 2);
    g->setSpacing(8);
    int i = 0;
    // The index i sets both the stagger order and the cell, filling rows from the left: the fifth
    // card has i = 4 and lands in row 1, column 1. The click handler keeps its own copy of the id.
    const auto add = [&](PackCard *card) {
        connect(card, &QAbstractButton::clicked, this,
                [this, id = card->id()] { flow_.togglePack(id); });
        staggerIn(card, i);
        g->addWidget(card, i / 3, i % 3);
        cards_.push_back(card);
        ++i;
    };
    for (const PersonaPack &p : flow.catalogue())
        add(new PackCard(QString::fromStdString(p.id), QString::fromStdString(p.symbol), p.color,
                         QString::fromStdString(p.title), QString::fromStdString(p.subtitle)));
    add(new PackCard(customPackId(), QStringLiteral("slider.horizontal.3"), "slate",
                     QCoreApplication::translate("WhoStep", "Something else"),
                     QCoreApplication::translate("WhoStep", "Build my own block")));
    for (int c = 0; c < 3; ++c)
        g->setColumnStretch(c, 1);
    // rowCount is one past the last used row, so this empty row takes the spare height and the
    // cards stay together at the top.
    g->setRowStretch(g->rowCount(), 1);
    v->addWidget(stepScrollArea(grid), 1);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new SymbolBadge(QStringLiteral("sparkles"), OVColor::focus, 18));
    row->addWidget(summary_, 1);
    v->addLayout(row);

    // The first refresh has to follow the filling of cards_, since it is the one that sets the
    // initial state without motion.
    connect(&flow_, &SetupFlow::changed, this, &WhoStep::refresh);
    refresh();
}

QString WhoStep::summary() const {
    return summary_->text();
}

void WhoStep::refresh() {
    // The first state is shown as it stands; every change after it moves.
    for (PackCard *c : cards_)
        c->setSelected(flow_.state().packs.contains(c->id()), shown_);
    summary_->setText(whoSummary(flow_.state().packs, flow_.catalogue()), shown_);
    // Set last, so that the cards and the summary both see false during the first pass.
    shown_ = true;
}

} // namespace orvane::app

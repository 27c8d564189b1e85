/*
 * Sets a round symbol badge beside a heading and a wrapping sentence. The badge paints disc and
 * symbol from one theme colour, looked up at each paint, and the block reads its words back from
 * its labels.
 */
#include "setup/explainer.h"

#include "setup/setuplabel.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/accessiblehidden.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orvane::app {

SymbolBadge::SymbolBadge(const QString &symbol, AppearanceColor color, double side, QWidget *parent)
    : QWidget(parent), symbol_(symbol), color_(color), side_(side) {
    // Needs side_ set already, which the initialiser list has done.
    setFixedSize(sizeHint());
    hideFromAccessibility(this);
}

QSize SymbolBadge::sizeHint() const {
    return QSize(qRound(side_), qRound(side_));
}

void SymbolBadge::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = Theme::current().color(color_);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(c, 0.15));
    p.drawEllipse(QRectF(rect()));
    paintSymbol(p, QRectF(rect()).center(), symbol_, textStyleSize(TextStyle::title3),
                SymbolWeight::regular, c);
}

Explainer::Explainer(const QString &symbol, AppearanceColor color, const QString &title,
                     const QString &text, QWidget *parent)
    : QWidget(parent), title_(new SetupLabel(title, headlineFont())),
      text_(new SetupLabel(text, textFont(TextStyle::body), SetupLabel::Tone::secondary)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new SymbolBadge(symbol, color), 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    title_->wrapping();
    text_->wrapping();
    v->addWidget(title_);
    v->addWidget(text_);
    // The labels were made without a parent. Adding this layout to the row, which belongs to the
    // widget, makes them its children and gives them an owner.
    row->addLayout(v, 1);
    // Names the whole block once: a title "A" and a text "B" become "A. B".
    setAccessibleName(title + QStringLiteral(". ") + text);
}

QString Explainer::title() const {
    return title_->text();
}

QString Explainer::text() const {
    return text_->text();
}

} // namespace orvane::app

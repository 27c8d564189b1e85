/*
 * Draws a capsule with a word and places a child widget for the emblem at its left. All measures
 * are fractions of one size, so the size hint, the emblem's place and the text's place must agree
 * on the same fractions. A new word changes the wanted width and asks for a new layout, while a
 * new tint only repaints. The capsule and word go through a cached layer.
 */
#include "screens/moodchip.h"

#include "screens/moodemblem.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <orvane/util/numeric.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane::app {

namespace {

// NaN, infinite, zero and negative sizes become 0, and larger ones stop at 10000, so the sums
// built on the size stay finite.
double validSize(double size) {
    return std::isfinite(size) && size > 0 ? std::min(size, 10000.0) : 0.0;
}

} // namespace

MoodChip::MoodChip(Mood mood, const QString &symbol, const QString &word, const QColor &tint,
                   double size, QWidget *parent)
    : QWidget(parent), word_(word), tint_(tint), size_(validSize(size)),
      emblem_(new MoodEmblem(mood, symbol, tint, validSize(size), this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(word_);
    layOut();
}

void MoodChip::setMood(Mood mood) {
    emblem_->setMood(mood);
}

void MoodChip::setSymbol(const QString &symbol) {
    emblem_->setSymbol(symbol);
}

void MoodChip::setWord(const QString &word) {
    if (word == word_)
        return;
    word_ = word;
    setAccessibleName(word_);
    updateGeometry();
    update();
}

void MoodChip::setTint(const QColor &tint) {
    if (tint == tint_)
        return;
    tint_ = tint;
    emblem_->setTint(tint);
    update();
}

QFont MoodChip::wordFont() const {
    return Theme::font(
        FontSpec{std::max(1.0, 0.44 * size_), FontWeight::semibold, FontDesign::rounded, false});
}

QSize MoodChip::sizeHint() const {
    const QFontMetricsF fm(wordFont());
    // Left margin, emblem, gap, word and right margin. At size 20 that is 3 + 20 + 5.2 + 9 = 37.2
    // plus the word, and the height is at least 26.
    const double width =
        0.15 * size_ + size_ + 0.26 * size_ + fm.horizontalAdvance(word_) + 0.45 * size_;
    const double height = std::max(size_, fm.height()) + 0.3 * size_;
    return {saturatingCeil<int>(width), saturatingCeil<int>(height)};
}

void MoodChip::layOut() {
    const int side = saturatingCeil<int>(size_);
    const int x = saturatingRound<int>(0.15 * size_);
    // Centred by the current height, so each resize has to place it again: size 20 in a height of
    // 26 gives y = 3.
    emblem_->setGeometry(x, (height() - side) / 2, side, side);
}

void MoodChip::resizeEvent(QResizeEvent *event) {
    layOut();
    QWidget::resizeEvent(event);
}

void MoodChip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void MoodChip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The scene behind repaints the chip on every frame; its capsule and word are drawn again
    // only when they change (the emblem is a child of its own).
    layer_.paint(p, rect(), Drawn{word_, tint_, palette()},
                 [this](QPainter &lp) { paintChip(lp); });
}

void MoodChip::paintChip(QPainter &p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    p.fillPath(capsulePath(r), QColor(255, 255, 255, 26));
    QPen border(withOpacity(tint_, 0.3), 1);
    // Inset by half the pen's width, so the one-pixel stroke lies wholly inside the widget.
    p.strokePath(capsulePath(r.adjusted(0.5, 0.5, -0.5, -0.5)), border);
    // The same 1.41 sizes that sizeHint() puts before the word, 28.2 at size 20; change both
    // together.
    const double left = 0.15 * size_ + size_ + 0.26 * size_;
    const QRectF text(left, 0, std::max(0.0, r.width() - left - 0.45 * size_), r.height());
    p.setFont(wordFont());
    p.setPen(palette().color(QPalette::WindowText));
    // The extra pixel keeps a word that is a fraction too wide for its room from being elided.
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(wordFont()).elidedText(word_, Qt::ElideRight, text.width() + 1));
}

} // namespace orvane::app

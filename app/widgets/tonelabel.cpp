/*
 * Turns tones into theme colours and keeps a label's text in its tone. applyTone writes the colour
 * into the label's own palette and runs again when the tone, the parent or the palette changes.
 * Measured heights are kept until the text or the font changes.
 */
#include "widgets/tonelabel.h"

#include "theme/style.h"
#include "theme/theme.h"

#include <QEvent>

namespace orvane::app {

QColor toneColor(Tone tone, const QPalette &palette) {
    const Theme theme = Theme::fromPalette(palette);
    switch (tone) {
    case Tone::primary:
        return primaryStyle(theme);
    case Tone::secondary:
        return secondaryStyle(theme);
    case Tone::tertiary:
        return withOpacity(primaryStyle(theme), 0.5);
    case Tone::warning:
        return theme.color(OVColor::warning);
    }
    return primaryStyle(theme);
}

ToneLabel::ToneLabel(const QString &text, TextStyle style, FontWeight weight, Tone tone,
                     QWidget *parent)
    : QLabel(parent), tone_(tone) {
    // Set before the text, so that markup in it is never interpreted.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(textFont(style, weight));
    applyTone();
}

void ToneLabel::setText(const QString &text) {
    if (text == QLabel::text())
        return;
    heights_.clear();
    QLabel::setText(text);
}

int ToneLabel::heightForWidth(int width) const {
    if (auto it = heights_.constFind(width); it != heights_.constEnd())
        return *it;
    const int h = QLabel::heightForWidth(width);
    heights_.insert(width, h);
    return h;
}

void ToneLabel::setTone(Tone tone) {
    if (tone_ == tone)
        return;
    tone_ = tone;
    applyTone();
}

void ToneLabel::applyTone() {
    applying_ = true;
    QPalette pal = palette();
    // The label's own palette already carries an earlier tone, so the parent's is the one to
    // derive from. The disabled group is left as it is.
    const QColor c = toneColor(tone_, parentWidget() ? parentWidget()->palette() : palette());
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::WindowText, c);
    // This sends a PaletteChange to changeEvent before it returns; applying_ keeps that from
    // calling applyTone again without end.
    setPalette(pal);
    applying_ = false;
}

void ToneLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        heights_.clear();
    if (event->type() == QEvent::ParentChange ||
        (event->type() == QEvent::PaletteChange && !applying_))
        applyTone();
    QLabel::changeEvent(event);
}

} // namespace orvane::app

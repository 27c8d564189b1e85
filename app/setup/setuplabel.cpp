/*
 * A QLabel that colours itself from theme tokens and remembers its height for each width asked.
 * The colour goes into the label's own palette, which applyTone() writes again when the
 * application's palette changes. The remembered heights hold for one text, font, style and
 * wrapping, so a change to one of these has to clear them.
 */
#include "setup/setuplabel.h"

#include "theme/style.h"

#include <QEvent>

namespace orvane::app {

SetupLabel::SetupLabel(const QString &text, const QFont &font, Tone tone, QWidget *parent)
    : QLabel(parent), tone_(tone) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    applyTone();
}

SetupLabel::SetupLabel(const QString &text, const QFont &font, AppearanceColor color,
                       QWidget *parent)
    : SetupLabel(text, font, Tone::token, parent) {
    // The constructor delegated to has already run applyTone() with no colour set, which leaves
    // the text colour as it was; this call supplies the colour and applies it.
    setColor(color);
}

void SetupLabel::setText(const QString &text) {
    if (text == QLabel::text())
        return;
    heights_.clear();
    QLabel::setText(text);
}

int SetupLabel::heightForWidth(int width) const {
    if (auto it = heights_.constFind(width); it != heights_.constEnd())
        return *it;
    const int h = QLabel::heightForWidth(width);
    heights_.insert(width, h);
    return h;
}

SetupLabel *SetupLabel::wrapping() {
    heights_.clear();
    setWordWrap(true);
    // Sized by its height for the width the layout gives, never by a guessed width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    return this;
}

void SetupLabel::setColor(AppearanceColor color) {
    // Switches a primary or secondary label to the token tone, or applyTone() would ignore the
    // colour.
    tone_ = Tone::token;
    color_ = color;
    applyTone();
}

void SetupLabel::applyTone() {
    // While this is set, changeEvent() does not apply the tone, so the events setPalette() causes
    // cannot lead back here.
    applying_ = true;
    const Theme theme = Theme::current();
    QPalette p = palette();
    switch (tone_) {
    case Tone::primary:
        p.setColor(QPalette::WindowText, primaryStyle(theme));
        break;
    case Tone::secondary:
        p.setColor(QPalette::WindowText, secondaryStyle(theme));
        break;
    case Tone::token:
        if (color_)
            p.setColor(QPalette::WindowText, theme.color(*color_));
        break;
    }
    setPalette(p);
    applying_ = false;
}

void SetupLabel::changeEvent(QEvent *event) {
    // Cleared before QLabel handles the change, so a height asked for from then on is measured
    // anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange)
        heights_.clear();
    QLabel::changeEvent(event);
    if (!applying_ && event->type() == QEvent::ApplicationPaletteChange)
        applyTone();
}

QFont headlineFont() {
    return textFont(TextStyle::body, FontWeight::semibold);
}

QFont stepTitleFont() {
    return Theme::font(FontSpec{24, FontWeight::semibold, FontDesign::rounded, false});
}

} // namespace orvane::app

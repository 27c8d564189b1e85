#pragma once

#include "theme/typography.h"

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QWidget>

class QPalette;

namespace orvane::app {

// The tones plain text is drawn in; each follows the appearance.
enum class Tone { primary, secondary, tertiary, warning };

// The colour of a tone in the widget's appearance.
QColor toneColor(Tone tone, const QPalette &palette);

// Plain text in a text style and tone that follows the appearance. Never rich text.
class ToneLabel : public QLabel {
    Q_OBJECT

public:
    ToneLabel(const QString &text, TextStyle style, FontWeight weight = FontWeight::regular,
              Tone tone = Tone::primary, QWidget *parent = nullptr);

    void setTone(Tone tone);
    // Shadows QLabel's: the heights kept for the old text go with it.
    void setText(const QString &text);

    // Kept per width: a wrapping label is asked again and again for the same widths on every
    // layout pass of the editor, and QLabel lays its text out anew each time.
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTone();
    Tone tone_;
    bool applying_ = false;
    mutable QHash<int, int> heights_;
};

} // namespace orvane::app

#pragma once

#include "theme/theme.h"
#include "theme/typography.h"

#include <QHash>
#include <QLabel>

#include <optional>

namespace orvane::app {

// A plain-text label of the setup in one of its text styles and tones. The tone is a token,
// so the label follows a change of appearance.
class SetupLabel : public QLabel {
    Q_OBJECT

public:
    enum class Tone { primary, secondary, token };

    SetupLabel(const QString &text, const QFont &font, Tone tone = Tone::primary,
               QWidget *parent = nullptr);
    // In a colour token of its own.
    SetupLabel(const QString &text, const QFont &font, AppearanceColor color,
               QWidget *parent = nullptr);

    // Wraps onto as many lines as the width asks.
    SetupLabel *wrapping();
    void setColor(AppearanceColor color);
    // Shadows QLabel's: the heights kept for the old text go with it.
    void setText(const QString &text);

    // Kept per width: a card that grows asks every label under it for its height on each
    // frame, and QLabel lays its text out anew each time.
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTone();

    Tone tone_;
    std::optional<AppearanceColor> color_;
    bool applying_ = false;
    mutable QHash<int, int> heights_;
};

// The fonts the setup names.
QFont headlineFont();
QFont stepTitleFont();

} // namespace orvane::app

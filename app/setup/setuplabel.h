#pragma once

#include "theme/theme.h"
#include "theme/typography.h"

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

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTone();

    Tone tone_;
    std::optional<AppearanceColor> color_;
    bool applying_ = false;
};

// The fonts the setup names.
QFont headlineFont();
QFont stepTitleFont();

} // namespace orvane::app

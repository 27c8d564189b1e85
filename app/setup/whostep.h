#pragma once

#include "setup/setupstate.h"
#include "theme/animatedvalue.h"
#include "widgets/cardbutton.h"

#include <QWidget>

#include <vector>

namespace orvane::app {

class RollingLabel;
class SetupFlow;

// The line under the pack grid: the counts of what the choice brings, or what comes next.
QString whoSummary(const std::set<QString> &selection, const PackCatalogue &catalogue);

// How a pack card stands at `selection` (0 not chosen, 1 chosen; the spring may pass 1) and
// at `bounce` (0…1) of its check mark's bounce: the disc grows to 1.1 and tilts by −6°, the
// wash and the check mark cross over to the chosen look.
struct PackCardLook {
    double discScale = 1;
    double discAngle = 0;
    double chosen = 0; // the wash and the check mark, 0…1
    double checkScale = 1;

    friend bool operator==(const PackCardLook &, const PackCardLook &) = default;
};
PackCardLook packCardLook(double selection, double bounce);

// A pack card's choice springs with response 0.35 s and damping 0.7.
inline constexpr Spring packChoiceSpring{0.35, 0.7};

// One pack, or "Something else", as a card that toggles its id in the selection. It paints
// its whole content, so it scales and brightens as one. A change of choice springs the disc
// and the wash and bounces the check mark; under reduce motion the card shows its new state at
// once.
class PackCard : public CardButton {
    Q_OBJECT

public:
    PackCard(QString id, QString symbol, std::string color, QString title, QString subtitle,
             QWidget *parent = nullptr);

    const QString &id() const { return id_; }
    bool isSelected() const { return selected_; }
    // `animated` false shows the state as it stands (the view's first state).
    void setSelected(bool selected, bool animated = true);
    PackCardLook look() const;
    bool isChanging() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;

private:
    QString id_;
    QString symbol_;
    std::string color_;
    QString title_;
    QString subtitle_;
    bool selected_ = false;
    AnimatedValue selection_{0.0};
    AnimatedValue bounce_{1.0};
};

// "What do you do on your computer?": every pack and "Something else" in three columns, any
// mix of them, and a line that says what the choice brings.
class WhoStep : public QWidget {
    Q_OBJECT

public:
    explicit WhoStep(SetupFlow &flow, QWidget *parent = nullptr);

    const std::vector<PackCard *> &cards() const { return cards_; }
    QString summary() const;
    RollingLabel *summaryLabel() const { return summary_; }

private:
    void refresh();

    SetupFlow &flow_;
    std::vector<PackCard *> cards_;
    RollingLabel *summary_;
    bool shown_ = false;
};

} // namespace orvane::app

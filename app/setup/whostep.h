#pragma once

#include "setup/setupstate.h"
#include "widgets/cardbutton.h"

#include <QWidget>

#include <vector>

namespace orvane::app {

class SetupFlow;
class SetupLabel;

// The line under the pack grid: the counts of what the choice brings, or what comes next.
QString whoSummary(const std::set<QString> &selection, const PackCatalogue &catalogue);

// One pack, or "Something else", as a card that toggles its id in the selection. It paints
// its whole content, so it scales and brightens as one.
class PackCard : public CardButton {
    Q_OBJECT

public:
    PackCard(QString id, QString symbol, std::string color, QString title, QString subtitle,
             QWidget *parent = nullptr);

    const QString &id() const { return id_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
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
};

// "What do you do on your computer?": every pack and "Something else" in three columns, any
// mix of them, and a line that says what the choice brings.
class WhoStep : public QWidget {
    Q_OBJECT

public:
    explicit WhoStep(SetupFlow &flow, QWidget *parent = nullptr);

    const std::vector<PackCard *> &cards() const { return cards_; }
    QString summary() const;

private:
    void refresh();

    SetupFlow &flow_;
    std::vector<PackCard *> cards_;
    SetupLabel *summary_;
};

} // namespace orvane::app

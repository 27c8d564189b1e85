#pragma once

#include <QWidget>

namespace orvane::app {

class SetupLabel;

// The title block at the top of a step: the title, 24 points semibold, over one sentence in
// the secondary colour.
class StepTitle : public QWidget {
    Q_OBJECT

public:
    StepTitle(const QString &title, const QString &subtitle, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

private:
    SetupLabel *title_;
    SetupLabel *subtitle_;
};

} // namespace orvane::app

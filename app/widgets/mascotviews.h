#pragma once

#include "theme/animatedvalue.h"
#include "widgets/mascotmodel.h"

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;

namespace orvane::app {

// The plain mascot picture, scaled to fit a size-by-size square. Hidden from accessibility.
class Mascot : public QWidget {
    Q_OBJECT

public:
    explicit Mascot(double size, QWidget *parent = nullptr);

    // Moves the picture up (negative) or down within the widget, for the empty state's bob.
    void setOffset(double y);
    double offset() const { return offset_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double size_;
    double offset_ = 0;
};

// The empty state of a list or report: a gently bobbing mascot, a title and a line of text.
class MascotEmpty : public QWidget {
    Q_OBJECT

public:
    // `title` and `text` are shown as given (the caller translates them).
    MascotEmpty(const QString &title, const QString &text, double size = 84,
                QWidget *parent = nullptr);

    Mascot *mascot() const { return mascot_; }
    bool isUp() const { return up_; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Mascot *mascot_;
    QLabel *title_;
    QLabel *text_;
    QVariantAnimation bob_;
    bool up_ = false;
};

// Draws one frame of the state mascot into a size-by-size `rect`. `previous` is the picture
// that is leaving during a change, `change` how far the change has gone (0…1, a spring, so it
// may pass 1), `scaleTransition` false for the plain fade of reduce motion.
void paintStateMascot(QPainter &painter, const QRectF &rect, const StateMascotModel &model,
                      const QString &previous, double change, bool scaleTransition);

// The mascot that changes picture and motion with the session's phase key.
class StateMascot : public QWidget {
    Q_OBJECT

public:
    explicit StateMascot(const QString &phase, double size, QWidget *parent = nullptr);
    ~StateMascot() override;

    QString phase() const { return phase_; }
    void setPhase(const QString &phase);
    QString picture() const { return picture_; }
    bool isChanging() const { return change_.value() < 1.0; }

    // Which pictures exist; the app's resources by default (tests take some away).
    void setPictureLookup(std::function<bool(const QString &)> exists);

    StateMascotModel model(double t) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString phase_;
    QString picture_;
    QString previous_;
    double size_;
    AnimatedValue change_{1.0};
    std::function<bool(const QString &)> exists_;
};

} // namespace orvane::app

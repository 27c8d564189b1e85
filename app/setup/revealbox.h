#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>

class QGraphicsOpacityEffect;

namespace orvane::app {

// Holds a part of a card that comes and goes with the card's choice (the chosen timeline's
// rows, the chosen level's demo): as tall as its content times the amount shown, its content
// laid out whole at the top and cut at the bottom, so the card grows and shrinks around it.
// At 0 it is hidden and takes no room; the caller's animation sets the amount.
class RevealBox : public QWidget {
    Q_OBJECT

public:
    explicit RevealBox(QWidget *content = nullptr, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }
    // Takes `content` in place of the one before, which goes once control returns to the
    // event loop (it may be what is being clicked).
    void setContent(QWidget *content);

    double amount() const { return amount_; }
    // 0 hidden … 1 whole; a spring's overshoot is held at whole.
    void setAmount(double amount);
    // Whether the content also fades with the amount while it goes (rows that fade out);
    // content that draws its own entrance leaves it off.
    void setFadesOut(bool fades) { fadesOut_ = fades; }
    // The direction of the change in progress: a fade applies only while going.
    void setGoing(bool going);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int contentHeight(int width) const;
    void applyFade();

    // The content's height for the width it had last: a card that grows asks for it on each
    // frame, and the content's labels would lay their texts out anew each time.
    mutable std::optional<std::pair<int, int>> height_;
    QPointer<QWidget> content_;
    QGraphicsOpacityEffect *fade_ = nullptr;
    double amount_ = 1;
    bool fadesOut_ = false;
    bool going_ = false;
};

} // namespace orvane::app

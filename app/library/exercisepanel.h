#pragma once

#include "library/blockeditormodel.h"
#include "widgets/editorparts.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace orvane::app {

class BlockEditor;
class MediaPicker;
class OVButton;

// One of the two ways a closed screen ends: its disc, title, text and check.
class CloseChoiceCard : public ChoiceCard {
    Q_OBJECT

public:
    CloseChoiceCard(bool whole, QString symbol, QString title, QWidget *parent = nullptr);

    bool whole() const { return whole_; }
    void setContent(const QString &text, const OVPalette::Swatch &swatch);
    QString bodyText() const { return text_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;

private:
    bool whole_;
    QString symbol_;
    QString title_;
    QString text_;
    OVPalette::Swatch swatch_;
};

// The block drawn as its closed part and the free time after it, with the legend below.
class SplitBar : public QWidget {
    Q_OBJECT

public:
    explicit SplitBar(QWidget *parent = nullptr);

    // `animate`: the closed part springs from its width before to its new one, the open part
    // giving way beside it (none under reduce motion).
    void setModel(const SplitBarModel &model, const OVPalette::Swatch &swatch,
                  bool animate = false);
    const SplitBarModel &model() const { return model_; }
    // Where the two parts lie in the bar at rest; the open part is empty for a whole-block
    // block.
    QRectF closedRect() const;
    QRectF openRect() const;
    // Where they show at this moment of a change.
    QRectF shownClosedRect() const;
    QRectF shownOpenRect() const;
    bool isChanging() const { return change_.isAnimating(); }
    // The open part's label with its padding, symbol and text.
    double openLabelWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SplitBarModel model_;
    OVPalette::Swatch swatch_;
    // The closed part's width before the change, as a share of the bar, and the open text
    // that went with it (shown while a whole block's open part gives way).
    double fromShare_ = 0;
    QString fromOpenText_;
    AnimatedValue change_{1.0};
};

// An amount with a button on each side: the value as a label, one step per press. A stored
// amount outside the range is shown as it is and written only by a press.
class AmountStepperView : public QWidget {
    Q_OBJECT

public:
    explicit AmountStepperView(QWidget *parent = nullptr);

    void setValue(MovementChoice choice, std::int64_t amount);
    QLabel *valueLabel() const { return value_; }
    OVButton *minusButton() const { return minus_; }
    OVButton *plusButton() const { return plus_; }

signals:
    // The user pressed a button: the new amount.
    void stepped(std::int64_t amount);

private:
    MovementChoice choice_ = MovementChoice::timer;
    std::int64_t amount_ = 0;
    ToneLabel *value_ = nullptr;
    OVButton *minus_ = nullptr;
    OVButton *plus_ = nullptr;
};

// How a block that closes the screen goes: the two closing cards, the split bar, the exercise
// and its amount, the warning when it leaves no free time, and the picture or video shown.
class ExercisePanel : public QWidget {
    Q_OBJECT

public:
    ExercisePanel(BlockEditor &editor, QWidget *parent = nullptr);

    CloseChoiceCard *exerciseCard() const { return exerciseCard_; }
    CloseChoiceCard *wholeCard() const { return wholeCard_; }
    SplitBar *splitBar() const { return bar_; }
    QWidget *exerciseRow() const { return row_; }
    QComboBox *exerciseChoice() const { return choice_; }
    QLabel *amountQuestionLabel() const { return question_; }
    AmountStepperView *stepper() const { return stepper_; }
    QWidget *warning() const { return warning_; }
    MediaPicker *picker() const { return picker_; }

private:
    void sync();

    BlockEditor &editor_;
    bool built_ = false;
    CloseChoiceCard *exerciseCard_ = nullptr;
    CloseChoiceCard *wholeCard_ = nullptr;
    SplitBar *bar_ = nullptr;
    QWidget *row_ = nullptr;
    QComboBox *choice_ = nullptr;
    ToneLabel *question_ = nullptr;
    AmountStepperView *stepper_ = nullptr;
    QWidget *warning_ = nullptr;
    MediaPicker *picker_ = nullptr;
};

} // namespace orvane::app

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace orvane::app {

// A speech bubble: text on a rounded fill, as wide as its text up to the room it is given,
// growing downwards as the text gets longer. The builder's replies and the user's requests.
class SpeechBubble : public QWidget {
    Q_OBJECT
public:
    // Colours are read at paint time, so they follow the appearance.
    struct Look {
        QColor (*fill)();
        QColor (*text)();
    };
    SpeechBubble(Look look, QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static constexpr int padX = 12;
    static constexpr int padY = 8;
    Look look_;
    QString text_;
};

} // namespace orvane::app

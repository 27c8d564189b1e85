#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace orvane::app {

class SpeechBubble;
class TimerHandle;
class Timers;

// One answer of the builder beside the mascot, typed out a character (as the user sees
// characters) every 12 ms from the first time it shows; at once under reduce motion, and
// whole when it shows again. Read as one element with the whole text.
class AIReply : public QWidget {
    Q_OBJECT
public:
    static constexpr double typingInterval = 0.012;

    AIReply(const QString &text, Timers &timers, QWidget *parent = nullptr);
    ~AIReply() override;

    const QString &text() const { return text_; }
    // How many characters show now.
    qsizetype shown() const { return shown_; }
    qsizetype length() const { return characters_.size(); }
    bool isTyping() const { return typing_ != nullptr; }
    // What the bubble shows now.
    QString visibleText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void reveal(qsizetype count);

    QString text_;
    QStringList characters_;
    Timers &timers_;
    std::unique_ptr<TimerHandle> typing_;
    qsizetype shown_ = 0;
    bool started_ = false;
    SpeechBubble *bubble_ = nullptr;
};

} // namespace orvane::app

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace orvane::app {

class OVButton;
class SessionController;

// Ends a strict timeline once the user has typed the fixed sentence, character by character:
// the sentence shows each character green where it was typed right, red where not. Text that
// arrives two or more characters at once is undone, whichever way it came. Escape or Cancel
// calls `onCancel` and sends nothing; Return or "End session" on the exact sentence sends the
// emergency exit through the controller and then calls `onCancel`.
class EmergencyExitView : public QWidget {
    Q_OBJECT

public:
    EmergencyExitView(SessionController &controller, std::function<void()> onCancel,
                      QWidget *parent = nullptr);

    QLineEdit *field() const { return field_; }
    OVButton *endButton() const { return end_; }
    OVButton *cancelButton() const { return cancel_; }
    QLabel *sentenceLabel() const { return sentence_; }
    // What the field holds as accepted.
    QString typed() const { return typed_; }

    // The sentence as rich text, one coloured span per character.
    QString sentenceHtml() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void textChanged(const QString &text);
    void confirm();
    void cancel();
    void retranslate();
    void refresh();

    SessionController &controller_;
    std::function<void()> onCancel_;
    QString typed_;
    bool reverting_ = false;
    QLabel *title_;
    QLabel *explanation_;
    QLabel *sentence_;
    QLineEdit *field_;
    OVButton *cancel_;
    OVButton *end_;
};

} // namespace orvane::app

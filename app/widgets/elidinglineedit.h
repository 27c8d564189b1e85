#pragma once

#include <QLineEdit>

namespace orvane::app {

// A one-line text field that, while nobody edits it, shows the start of a text too long for
// it and ends it in an ellipsis, as a label would; while it has the focus it is a plain line
// edit. A plain QLineEdit leaves its caret at the end of every text set on it and shows that
// end instead.
class ElidingLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ElidingLineEdit(const QString &text, QWidget *parent = nullptr);

    // Whether the text is drawn cut with an ellipsis now.
    bool showsElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect lineRect() const;

    // From a focus the keyboard or a click gave until one that went elsewhere; a popup of the
    // field's own (its context menu) or another window taking the focus for a while is no end.
    bool editing_ = false;
};

} // namespace orvane::app

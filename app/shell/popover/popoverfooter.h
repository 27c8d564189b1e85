#pragma once

#include "shell/popover/menubarstate.h"
#include "shell/popover/popovermodel.h"
#include "widgets/pointerfeedback.h"

#include <QAbstractButton>
#include <QWidget>

class QAction;
class QMenu;

namespace orvane::app {

class Theme;

// How a footer button looks for its hover and press amounts (0…1, eased over 0.12 s and
// 0.1 s by the shared pointer feedback).
struct FooterButtonLook {
    QColor foreground;
    QColor background; // the rounded rectangle behind, radius 8
    double opacity = 1;
    friend bool operator==(const FooterButtonLook &, const FooterButtonLook &) = default;
};
FooterButtonLook footerButtonLook(const Theme &theme, double hover, double press, bool enabled);

// One quiet footer button: a symbol over a one-line title, an equal share of the row.
class FooterButton : public QAbstractButton {
    Q_OBJECT

public:
    FooterButton(const QString &title, const QString &symbol, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    const PointerFeedback &feedback() const { return feedback_; }
    FooterButtonLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbol_;
    PointerFeedback feedback_;
};

// A menu text with its ampersands kept as ampersands, not mnemonics.
QString menuText(const QString &text);

// The popover's bottom row: Timelines, Blocks, Settings (Ctrl+,) and the More menu with
// Stats, Help and Quit (Ctrl+Q, disabled while a strict timeline runs). It reports what was
// asked for; the state holder carries it out, and the shell decides Settings and Quit.
class PopoverFooter : public QWidget {
    Q_OBJECT

public:
    explicit PopoverFooter(QWidget *parent = nullptr);

    const FooterModel &model() const { return model_; }
    void setModel(const FooterModel &model);

    FooterButton *timelinesButton() const { return timelines_; }
    FooterButton *blocksButton() const { return blocks_; }
    FooterButton *settingsButton() const { return settings_; }
    FooterButton *moreButton() const { return more_; }
    QMenu *moreMenu() const { return menu_; }
    QAction *quitAction() const { return quit_; }

signals:
    void triggered(FooterAction action);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    FooterModel model_;
    FooterButton *timelines_;
    FooterButton *blocks_;
    FooterButton *settings_;
    FooterButton *more_;
    QMenu *menu_;
    QAction *stats_;
    QAction *help_;
    QAction *quit_;
    QAction *settingsShortcut_;
};

} // namespace orvane::app

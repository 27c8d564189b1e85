#pragma once

#include "library/librarycontext.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace orvane::app {

class TextLine;
class SegmentBar;
class SessionController;
enum class LibraryTab;

// The library window, "Timelines and Blocks": a header with the tab bar and the tab's caption,
// a divider and the pane of the controller's tab. The tab lives in the controller; every change
// of it replaces the pane, so a pane's own state (selection, week, open sheet) starts afresh,
// and so does closing the window.
class LibraryWindow : public QWidget {
    Q_OBJECT

public:
    // Makes the panes of the blocks and the weekly report tabs, as children of the given
    // widget, in place of the real ones (tests); an empty one makes the real pane.
    struct Panes {
        std::function<QWidget *(QWidget *parent)> blocks;
        std::function<QWidget *(QWidget *parent)> stats;
    };

    LibraryWindow(SessionController &session, LibraryContext context, Panes panes = {},
                  QWidget *parent = nullptr);
    ~LibraryWindow() override;

    // The pane shown now; none while the window is closed.
    QWidget *pane() const { return pane_; }
    // The tab whose pane shows.
    std::optional<LibraryTab> paneTab() const { return paneTab_; }
    SegmentBar *tabBar() const { return tabs_; }
    TextLine *caption() const { return caption_; }
    const LibraryContext &context() const { return context_; }

    // The caption of each tab, as the header shows it.
    static QString captionOf(LibraryTab tab);
    // The size the window opens at on a screen with room for it.
    static QSize openingSize();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showTab();
    void boundToScreen();

    SessionController &session_;
    LibraryContext context_;
    Panes panes_;
    QWidget *header_ = nullptr;
    SegmentBar *tabs_ = nullptr;
    TextLine *caption_ = nullptr;
    QPointer<QWidget> pane_;
    std::optional<LibraryTab> paneTab_;
    bool followsScreen_ = false;
};

} // namespace orvane::app

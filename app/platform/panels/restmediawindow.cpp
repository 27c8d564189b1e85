/*
 * Shows one step's media in a black window of its own, centred on the main screen. show() closes
 * the previous window and builds a new one, unless the step is the one already recorded; hide()
 * closes the window, defers its deletion and forgets the step.
 */
#include "platform/panels/restmediawindow.h"

#include "widgets/stepmediaview.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace orvane::app {

RestMediaWindow::RestMediaWindow(std::shared_ptr<PanelPlatform> platform, QString mediaFolder)
    : platform_(std::move(platform)), mediaFolder_(std::move(mediaFolder)) {}

RestMediaWindow::~RestMediaWindow() {
    delete window_;
}

void RestMediaWindow::show(const StepMedia &media, const QString &title, const Uuid &stepID) {
    // The recorded step outlasts a close by the user, so asking for the same step again does not
    // reopen the window until hide() has run or another step was shown.
    if (shownStepID_ == stepID)
        return;
    hide();

    auto *window =
        new QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    window->setObjectName(QStringLiteral("restMedia"));
    // Closing only hides it: the presenter keeps it until the break ends.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(title);
    window->setAutoFillBackground(true);
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(dark);

    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new StepMediaView(media, mediaFolder_, 0, window);
    view->setMinimumSize(minimumMediaSize);
    layout->addWidget(view, 1);

    window->resize(size);
    QScreen *screen = platform_->mainScreen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // On a 1920 by 1080 area at the origin the centre is (959, 539), so the window goes to (579,
    // 299).
    if (screen)
        window->move(screen->availableGeometry().center() -
                     QPoint(size.width(), size.height()) / 2);
    window->show();
    if (screen) // again with the frame the window manager gave it
        window->move(screen->availableGeometry().center() - window->frameGeometry().center() +
                     window->pos());
    window->raise();
    window->activateWindow();

    window_ = window;
    shownStepID_ = stepID;
}

void RestMediaWindow::hide() {
    if (window_) {
        window_->close();
        // The window may be closing from inside one of its own events.
        window_->deleteLater();
    }
    // Deletion is deferred, so the pointer is cleared by hand; otherwise window() would still
    // return the closed window.
    window_.clear();
    shownStepID_.reset();
}

} // namespace orvane::app

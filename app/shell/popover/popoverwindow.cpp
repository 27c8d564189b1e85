#include "shell/popover/popoverwindow.h"

#include "controller/sessioncontroller.h"
#include "shell/popover/popovermotion.h"
#include "shell/popover/popoverview.h"
#include "shell/popupkeeper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace orvane::app {

std::vector<PlacementScreen> desktopScreens() {
    std::vector<PlacementScreen> out;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        out.push_back({primary->geometry(), primary->availableGeometry()});
    for (QScreen *s : QGuiApplication::screens())
        if (s != primary)
            out.push_back({s->geometry(), s->availableGeometry()});
    return out;
}

PopoverWindow::PopoverWindow(SessionController &controller, MoodVariety &moods,
                             std::function<void()> openLibrary, bool titled, QWidget *parent)
    : QWidget(parent, titled ? Qt::Window : Qt::Popup | Qt::FramelessWindowHint),
      controller_(controller), openLibrary_(std::move(openLibrary)), titled_(titled),
      view_(new PopoverView(controller, moods, this)), screens_(&desktopScreens),
      cursor_([]() -> std::optional<QPoint> { return QCursor::pos(); }) {
    setWindowTitle(QCoreApplication::translate("PopoverView", "Orvane"));
    // Every close is accepted (Qt's own on a press outside the popup, the title bar's, a
    // quit's), so it never holds up a quit; it hides and stays built for next time (after the
    // title bar's, Qt makes its native window afresh at the next show).
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_->move(0, 0);
    connect(view_, &PopoverView::contentHeightChanged, this, &PopoverWindow::contentHeightChanged);
    connect(&height_, &AnimatedValue::changed, this,
            [this] { applyHeight(static_cast<int>(std::lround(height_.value()))); });
    connect(&controller_, &SessionController::stateChanged, this, &PopoverWindow::stateChanged);
    // Settings and Quit are the shell's to decide (its one quit rule).
    connect(&view_->state(), &MenuBarState::settingsRequested, this,
            &PopoverWindow::settingsRequested);
    connect(&view_->state(), &MenuBarState::quitRequested, this, &PopoverWindow::quitRequested);
    const int h = view_->sizeHint().height();
    height_.jumpTo(h);
    applyHeight(h);
    if (!titled_) {
        qApp->installEventFilter(this);
        new PopupKeeper(this);
    }
}

PopoverWindow::~PopoverWindow() = default;

void PopoverWindow::setScreensSource(ScreensSource source) {
    screens_ = std::move(source);
}

void PopoverWindow::setCursorSource(CursorSource source) {
    cursor_ = std::move(source);
}

QRect PopoverWindow::placementFor(QSize size) const {
    const std::vector<PlacementScreen> screens = screens_ ? screens_() : desktopScreens();
    std::optional<QPoint> cursor;
    if (!anchor_ && cursor_)
        cursor = cursor_();
    return popoverPlacement(size, anchor_, cursor, screens, 0);
}

void PopoverWindow::showNear(std::optional<QRect> anchor) {
    anchor_ = anchor;
    outsideClose_.invalidate();
    // Whoever opened the library last, a row of this popover opens it from now on.
    controller_.openLibrary = openLibrary_;
    view_->refresh();
    const int h = view_->sizeHint().height();
    height_.jumpTo(h);
    view_->resize(PopoverView::columnWidth, h);
    const QRect place = placementFor(QSize(PopoverView::columnWidth, h));
    if (titled_) {
        setFixedSize(place.size());
        if (!isVisible())
            move(place.topLeft());
    } else {
        setGeometry(place);
    }
    const bool wasOpen = isVisible();
    show();
    raise();
    activateWindow();
    if (!wasOpen)
        emit opened();
}

void PopoverWindow::toggleNear(std::optional<QRect> anchor) {
    if (isOpen()) {
        close();
        return;
    }
    // A tray click this soon after the popup closed on an outside press, with no other press
    // in between, is that press's own click on the icon, not a new request to open it.
    if (outsideClose_.isValid() && outsideClose_.elapsed() < reopenGuardMs_)
        return;
    showNear(anchor);
}

bool PopoverWindow::isOpen() const {
    return isVisible();
}

void PopoverWindow::close() {
    if (isVisible())
        hide();
}

void PopoverWindow::mousePressEvent(QMouseEvent *event) {
    // A popup sees every press while it is open; one outside it closes it (Qt's own handling).
    if (!titled_ && !rect().contains(event->position().toPoint())) {
        outsideClose_.start();
        closingPress_ = event->timestamp();
    }
    QWidget::mousePressEvent(event);
}

bool PopoverWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress && outsideClose_.isValid() && !isVisible() &&
        static_cast<QMouseEvent *>(event)->timestamp() != closingPress_)
        outsideClose_.invalidate(); // a new click: the next toggle opens again
    return QWidget::eventFilter(watched, event);
}

void PopoverWindow::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit closed();
}

void PopoverWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopoverWindow::contentHeightChanged() {
    const int target = view_->sizeHint().height();
    if (target == static_cast<int>(std::lround(height_.target())))
        return;
    const PopoverChange change = popoverChange();
    if (!isVisible() || change.milliseconds <= 0) {
        height_.jumpTo(target);
        return;
    }
    // Layouts do not animate: the popup grows or shrinks to the new column.
    height_.animateTo(target, change.milliseconds / 1000.0, change.curve);
}

void PopoverWindow::applyHeight(int h) {
    h = std::max(h, 1);
    view_->resize(PopoverView::columnWidth, std::max(h, view_->minimumSizeHint().height()));
    if (titled_) {
        // As tall as its content and no taller: a window the user or the window manager could
        // stretch (a drag on its edge, a maximize) showed a blank band under the footer.
        setFixedSize(PopoverView::columnWidth, h);
        return;
    }
    if (!isVisible()) {
        resize(PopoverView::columnWidth, h);
        return;
    }
    setGeometry(placementFor(QSize(PopoverView::columnWidth, h)));
}

void PopoverWindow::stateChanged() {
    const SessionState &s = controller_.state();
    if (std::holds_alternative<phase::BreakPending>(s.phase) && !s.isInMeeting)
        close();
}

} // namespace orvane::app

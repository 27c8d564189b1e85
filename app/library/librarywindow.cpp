/*
 * A top-level window that shows one pane at a time, chosen by the tab the session controller
 * holds. A press on the tab bar only writes to the controller; its change signal then moves the
 * selection and, if the window is visible, swaps the pane. Panes are made on demand when the
 * window is shown or the tab changes, and given up on a switch or on closing. The least size is
 * recomputed when the window is shown, changes screen or the screen's free area changes.
 */
#include "library/librarywindow.h"

#include "library/blockspane.h"
#include "report/statspane.h"

#include "controller/sessioncontroller.h"
#include "library/dragsource.h"
#include "library/timelinespane.h"
#include "theme/style.h"
#include "widgets/editorparts.h"
#include "widgets/pointerfeedback.h"
#include "widgets/segmentbar.h"
#include "widgets/textline.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace orvane::app {
namespace {

// The order must match tabOptions(), since the tab bar reports a bare index that is turned into a
// tab through this list.
const SegmentValues<LibraryTab> tabValues({LibraryTab::timelines, LibraryTab::blocks,
                                           LibraryTab::stats});

constexpr int headerHeight = 52;
// The desktop draws its own title bar: no room to keep free for window buttons.
constexpr int headerLeading = 24;
constexpr int headerTrailing = 24;
constexpr QSize minimumWindow(1080, 680);
constexpr QSize defaultWindow(1240, 800);

std::vector<SegmentOption> tabOptions() {
    return {
        {LibraryWindow::tr("Timelines"), QStringLiteral("list.bullet.rectangle")},
        {LibraryWindow::tr("Blocks"), QStringLiteral("square.grid.2x2.fill")},
        {LibraryWindow::tr("Stats"), QStringLiteral("chart.bar.fill")},
    };
}

// The raised strip the tab bar stands on.
class Header : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(),
                   withOpacity(Theme::fromPalette(palette()).color(OVColor::bgRaised), 0.6));
    }
};

} // namespace

LibraryWindow::LibraryWindow(SessionController &session, LibraryContext context, Panes panes,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), session_(session), context_(std::move(context)),
      panes_(std::move(panes)) {
    setObjectName(QStringLiteral("library"));
    setWindowTitle(tr("Timelines and Blocks"));
    setAttribute(Qt::WA_StyledBackground, false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new Header(this);
    header_->setObjectName(QStringLiteral("libraryHeader"));
    header_->setFixedHeight(headerHeight);
    auto *row = new QHBoxLayout(header_);
    row->setContentsMargins(headerLeading, 0, headerTrailing, 0);
    row->setSpacing(16);
    // Starts on the controller's tab, which may have been set before this window existed.
    tabs_ = new SegmentBar(tabOptions(), tabValues.indexOf(session_.libraryTab()), header_);
    tabs_->setObjectName(QStringLiteral("libraryTabs"));
    tabs_->setAccessibleName(tr("Library tabs"));
    tabs_->setFixedWidth(400);
    row->addWidget(tabs_, 0, Qt::AlignVCenter);
    caption_ = new TextLine(textFont(TextStyle::callout), Tone::secondary, header_);
    // The caption gives up its width to the tabs and is cut instead.
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    caption_->setObjectName(QStringLiteral("libraryCaption"));
    row->addWidget(caption_, 1, Qt::AlignVCenter);
    column->addWidget(header_);
    column->addWidget(new Divider(Qt::Horizontal, this));

    // Neither the pane nor the caption is touched here; both follow from libraryTabChanged, so a
    // tab set elsewhere takes the same path as a press.
    connect(tabs_, &SegmentBar::chosen, this, [this](int index) {
        if (auto tab = tabValues.valueAt(index))
            session_.setLibraryTab(*tab);
    });
    // While hidden, only the selection is kept in step. No pane is built until showEvent calls
    // showTab.
    connect(&session_, &SessionController::libraryTabChanged, this, [this] {
        tabs_->setSelectedIndex(tabValues.indexOf(session_.libraryTab()));
        if (isVisible())
            showTab();
    });

    // Must come before the resize, which uses the minimum set here.
    boundToScreen();
    resize(defaultWindow.boundedTo(maximumSize()).expandedTo(minimumSize()));
    if (QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        // On a screen with 1100 by 700 free, the minimum stays 1080 by 680, and the default 1240
        // by 800 is cut to 1100 by 700.
        resize(size().boundedTo(avail.size()));
        QRect frame(QPoint(), size());
        // Centred within the free area, not the whole screen, so the window stays clear of docks
        // and panels.
        frame.moveCenter(avail.center());
        move(frame.topLeft());
    }
}

LibraryWindow::~LibraryWindow() = default;

QString LibraryWindow::captionOf(LibraryTab tab) {
    switch (tab) {
    case LibraryTab::timelines:
        return tr("A timeline is your blocks in your order. Start it from the panel.");
    case LibraryTab::blocks:
        return tr("A block is a stretch of time with a name, a length and a rule for your "
                  "computer.");
    case LibraryTab::stats:
        return tr("Where your time went, block by block.");
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new tab lacks a caption.
    return {};
}

QSize LibraryWindow::openingSize() {
    return defaultWindow;
}

void LibraryWindow::boundToScreen() {
    // Never larger than the screen can show, or the window could not be placed whole.
    QSize least = minimumWindow;
    // With 1024 by 720 free, the least size becomes 1024 by 680: each side is limited on its own.
    if (QScreen *s = screen())
        least = least.boundedTo(s->availableGeometry().size());
    setMinimumSize(least);
}

void LibraryWindow::showTab() {
    const LibraryTab tab = session_.libraryTab();
    caption_->setText(captionOf(tab));
    // The same tab keeps its pane and the state in it, for example when a minimised window is
    // shown again. Both tests are needed, as pane_ turns null by itself if the pane is destroyed
    // elsewhere.
    if (pane_ && paneTab_ == tab)
        return;
    if (pane_) {
        layout()->removeWidget(pane_);
        // The tab may change from inside the pane (its "New block" or "Edit block").
        passFocusBeforeHiding(pane_, this);
        // Not deleted on the spot, because a handler of this very pane may still be running
        // further up the call stack.
        disposeLater(pane_);
        pane_ = nullptr;
    }
    QWidget *made = nullptr;
    switch (tab) {
    case LibraryTab::timelines:
        made = new TimelinesPane(session_, this);
        break;
    case LibraryTab::blocks:
        made = panes_.blocks ? panes_.blocks(this) : new BlocksPane(session_, context_, this);
        break;
    case LibraryTab::stats:
        made = panes_.stats ? panes_.stats(this) : new StatsPane(session_, this);
        break;
    }
    pane_ = made;
    paneTab_ = tab;
    // The cast holds because the constructor installs a QVBoxLayout. Stretch 1 gives the pane all
    // the height below the header and divider.
    static_cast<QVBoxLayout *>(layout())->addWidget(made, 1);
    // A child added to a window that is already visible stays hidden until it is shown.
    made->show();
}

void LibraryWindow::showEvent(QShowEvent *event) {
    // The native window handle is available by the time of showing, so the screen signals are
    // connected here. The flag keeps this to one time, as Qt::UniqueConnection does not work with
    // lambdas.
    if (QWindow *w = windowHandle(); w && !followsScreen_) {
        followsScreen_ = true;
        // Returning to an earlier screen would connect to it a second time without
        // UniqueConnection. Connections to screens left behind may stay, since boundToScreen reads
        // the current screen whichever one signals.
        connect(w, &QWindow::screenChanged, this, [this](QScreen *s) {
            boundToScreen();
            if (s)
                connect(s, &QScreen::availableGeometryChanged, this, &LibraryWindow::boundToScreen,
                        Qt::UniqueConnection);
        });
        // The first screen is not announced by screenChanged, so it is connected by hand.
        if (QScreen *s = w->screen())
            connect(s, &QScreen::availableGeometryChanged, this, &LibraryWindow::boundToScreen,
                    Qt::UniqueConnection);
    }
    boundToScreen();
    showTab();
    QWidget::showEvent(event);
}

void LibraryWindow::closeEvent(QCloseEvent *event) {
    // What the panes held goes with the window; the next opening shows the tab afresh.
    if (pane_) {
        layout()->removeWidget(pane_);
        disposeLater(pane_);
        pane_ = nullptr;
    }
    // Keeps paneTab() in agreement with pane(): no tab is reported while no pane exists.
    paneTab_.reset();
    QWidget::closeEvent(event);
}

void LibraryWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Theme::fromPalette(palette()).color(OVColor::bgBase));
}

void LibraryWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}

} // namespace orvane::app

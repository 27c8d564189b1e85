#include "platform/panels/floatingpanel.h"

#include "platform/panels/panelfade.h"
#include "theme/shapes.h"
#include "theme/style.h"

#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

namespace orvane::app {

FloatingPanel::FloatingPanel(PanelRole role, bool translucent) : translucent_(translucent) {
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus;
    // A reparenting window manager puts a frame around a managed window, and the frame takes
    // the clicks that the cue's own empty input shape lets through; the cue is therefore not
    // given to the window manager at all (and so is on every desktop and never focused).
    if (role == PanelRole::cue)
        flags |= Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (role == PanelRole::cue)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    if (translucent_) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

void FloatingPanel::setContent(QWidget *content, const QMargins &padding) {
    clearContent();
    content_ = content;
    layout()->setContentsMargins(padding);
    if (content)
        layout()->addWidget(content);
}

void FloatingPanel::clearContent() {
    if (content_) {
        layout()->removeWidget(content_);
        content_->hide();
        // Its own button may be what asked for the notice to go.
        content_->deleteLater();
    }
    content_.clear();
}

void FloatingPanel::setShape(const QRect &rect, qreal radius) {
    if (translucent_) {
        clearMask();
        return;
    }
    // The same continuous corners as the content draws, so no sliver of the window shows.
    const QPainterPath path = continuousRoundedRect(QRectF(rect), radius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

FloatingPanelSlot::FloatingPanelSlot(PanelRole role, QString objectName,
                                     std::shared_ptr<PanelPlatform> platform,
                                     std::shared_ptr<Timers> timers)
    : role_(role), objectName_(std::move(objectName)), platform_(std::move(platform)),
      timers_(std::move(timers)) {}

FloatingPanelSlot::~FloatingPanelSlot() {
    fade_.reset();
    delete panel_;
}

FloatingPanel &FloatingPanelSlot::ensure() {
    const bool translucent = compositorActive();
    if (panel_ && panel_->isTranslucent() == translucent)
        return *panel_;
    fade_.reset();
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
    }
    panel_ = new FloatingPanel(role_, translucent);
    panel_->setObjectName(objectName_);
    fade_ = std::make_unique<PanelFade>(*panel_, *timers_);
    return *panel_;
}

void FloatingPanelSlot::present(const QRect &frame, const QRect &shape, qreal radius,
                                qreal opacity) {
    FloatingPanel &panel = ensure();
    panel.setGeometry(frame);
    panel.setShape(shape, radius);
    panel.setWindowOpacity(opacity);
    if (!panel.isVisible()) {
        panel.winId();
        platform_->prepare(panel, role_);
    }
    panel.show();
    // Set again once shown: some window managers place a new window themselves.
    panel.setGeometry(frame);
    panel.raise();
}

} // namespace orvane::app

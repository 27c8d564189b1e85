#pragma once

#include "platform/ports/panelplatform.h"

#include "platform/ports/timers.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace orvane::app {

// The frameless, stays-on-top window of the notice and the cue: shown without activating the
// application and never focused; translucent where a compositor can draw it, otherwise
// opaque and cut to the rounded shape of its content.
class FloatingPanel final : public QWidget {
    Q_OBJECT
public:
    FloatingPanel(PanelRole role, bool translucent);

    // Replaces the content; the old one is deleted once its events are done.
    void setContent(QWidget *content, const QMargins &padding = {});
    QWidget *content() const { return content_; }
    void clearContent();
    bool isTranslucent() const { return translucent_; }
    // Where the content's rounded shape lies; without a compositor only this area shows.
    void setShape(const QRect &rect, qreal radius);

private:
    bool translucent_;
    QPointer<QWidget> content_;
};

class PanelFade;

// The one floating panel of the notice or the cue, with its fade. The panel is made again when
// a compositor came or went since, because translucency is fixed when a window is made.
class FloatingPanelSlot {
public:
    FloatingPanelSlot(PanelRole role, QString objectName, std::shared_ptr<PanelPlatform> platform,
                      std::shared_ptr<Timers> timers);
    ~FloatingPanelSlot();
    FloatingPanelSlot(const FloatingPanelSlot &) = delete;
    FloatingPanelSlot &operator=(const FloatingPanelSlot &) = delete;

    // The panel, made (again) as the desktop now asks.
    FloatingPanel &ensure();
    // Shows the panel at `frame`, cut to `shape` where there is no compositor, in front.
    void present(const QRect &frame, const QRect &shape, qreal radius, qreal opacity);

    FloatingPanel *panel() const { return panel_; }
    PanelFade *fade() const { return fade_.get(); }

private:
    PanelRole role_;
    QString objectName_;
    std::shared_ptr<PanelPlatform> platform_;
    std::shared_ptr<Timers> timers_;
    QPointer<FloatingPanel> panel_;
    std::unique_ptr<PanelFade> fade_;
};

} // namespace orvane::app

#pragma once

#include "platform/panelplatform.h"

#include <QPointer>
#include <QWidget>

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

} // namespace orvane::app

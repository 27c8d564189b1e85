#pragma once

#include "platform/ports/idletimesource.h"

#include <QObject>

#include <cstdint>
#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

namespace orvane::app {

// The X server's own count of milliseconds since the last input (the XScreenSaver extension),
// on a connection of its own so that it works whatever Qt platform the app runs on. Also
// reports the server's screen saver turning on, which is how a plain X session blanks its
// screens.
class X11IdleTimeSource final : public QObject, public IdleTimeSource {
    Q_OBJECT
public:
    // None when no X display can be opened or the server lacks the extension. An empty
    // display name means $DISPLAY.
    static std::unique_ptr<X11IdleTimeSource> open(const QByteArray &display = {});
    ~X11IdleTimeSource() override;

    // Answers at once: the server is local and the round trip short.
    void read(Answer answer) override;
    QString name() const override { return QStringLiteral("XScreenSaver"); }

signals:
    void screenSaverActivated();

private:
    X11IdleTimeSource(xcb_connection_t *connection, std::uint32_t root, std::uint8_t firstEvent);
    void drainEvents();

    xcb_connection_t *connection_;
    std::uint32_t root_;
    std::uint8_t firstEvent_;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace orvane::app

/*
 * Wraps the X11 platform and steers break covers through sway's IPC socket. prepare() notes a
 * cover by its X window id; when sway announces a new window with that id, its container id is
 * stored and place() can address it. Later events lead to further placing and, while strictPanel
 * is set, refocusing. Replies are told apart only by their order, so every request has to go
 * through send().
 */
#include "platform/wayland/sway/panelplatform_sway.h"

#include "platform/log/applog.h"
#include "platform/wayland/sway/swaytree.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orvane::app {

namespace {

constexpr int connectTimeoutMs = 2000;
// Enough for covers that open side by side; a cover asked back without end would mean some
// other program keeps taking its place.
constexpr int maxCorrections = 8;

} // namespace

std::unique_ptr<SwayPanelPlatform> SwayPanelPlatform::create(std::shared_ptr<PanelPlatform> x11,
                                                             const QString &socketPath,
                                                             AppLog &log) {
    if (!x11 || socketPath.isEmpty())
        return nullptr;
    std::unique_ptr<SwayPanelPlatform> platform(new SwayPanelPlatform(std::move(x11), log));
    platform->socket = std::make_unique<SwaySocket>();
    if (!platform->socket->connectNow(socketPath, connectTimeoutMs))
        return nullptr;
    QObject::connect(platform->socket.get(), &SwaySocket::readyRead, platform.get(),
                     [p = platform.get()] { p->readSocket(); });
    // Subscribed before the lists are requested, so an output that changes in between still raises
    // an event and a fresh getOutputs.
    platform->send(swayipc::subscribe, QByteArrayLiteral(R"(["window","workspace","output"])"));
    platform->send(swayipc::getOutputs, {});
    platform->send(swayipc::getWorkspaces, {});
    // The first screen asked for may come before sway answered: wait for those answers once.
    // (Each wait hands what came to readSocket through readyRead.)
    while (!platform->replies.empty() && platform->socket->waitForReadyRead(connectTimeoutMs)) {
    }
    return platform;
}

SwayPanelPlatform::SwayPanelPlatform(std::shared_ptr<PanelPlatform> x11Platform, AppLog &appLog)
    : x11(std::move(x11Platform)), log(appLog) {}

SwayPanelPlatform::~SwayPanelPlatform() {
    // The socket member outlives reader and replies during destruction, so a late readyRead would
    // run readSocket() on destroyed members.
    if (socket)
        QObject::disconnect(socket.get(), nullptr, this, nullptr);
}

void SwayPanelPlatform::send(quint32 type, const QByteArray &payload) {
    if (!socket || !socket->isConnected())
        return;
    socket->write(swayipc::encode(type, payload));
    // Each request is queued, even one whose answer is ignored: after subscribe, getOutputs and
    // getWorkspaces, the second reply is parsed as outputs only because the first one removed
    // subscribe.
    replies.push_back(type);
}

void SwayPanelPlatform::readSocket() {
    reader.append(socket->readAll());
    for (;;) {
        auto message = reader.next();
        if (!message) {
            // Only the covers' placement is lost; the X11 side still shows them.
            log.error(LogArea::breaks,
                      QStringLiteral("sway's IPC stream broke (%1): break covers are no longer "
                                     "placed on their outputs")
                          .arg(QString::fromStdString(message.error().message)));
            QObject::disconnect(socket.get(), nullptr, this, nullptr);
            socket->abort();
            return;
        }
        if (!*message)
            return;
        handle(**message);
    }
}

void SwayPanelPlatform::handle(const swayipc::Message &message) {
    // Events answer no request, so they must return before the queue is popped, or later replies
    // would be matched to the wrong type.
    if (message.isEvent()) {
        switch (message.type) {
        case swayipc::windowEvent:
            if (auto event = parseSwayWindowEvent(message.payload))
                windowEvent(*event);
            return;
        case swayipc::workspaceEvent:
            // A workspace came into view: the cover of its output goes onto it.
            if (auto event = parseSwayWorkspaceEvent(message.payload);
                event && event->change == QLatin1String("focus")) {
                if (!event->currentOutput.isEmpty())
                    focusedOutput = event->currentOutput;
                placeAll();
                keepFocus();
            }
            return;
        case swayipc::outputEvent:
            send(swayipc::getOutputs, {});
            return;
        default:
            return;
        }
    }
    if (replies.empty())
        return;
    const quint32 type = replies.front();
    replies.pop_front();
    if (type == swayipc::getOutputs) {
        if (auto listed = parseSwayOutputs(message.payload))
            outputs = std::move(*listed);
    } else if (type == swayipc::getWorkspaces) {
        if (auto output = parseSwayFocusedOutput(message.payload); output && !output->isEmpty())
            focusedOutput = *output;
    }
}

SwayPanelPlatform::Cover *SwayPanelPlatform::coverOf(qint64 conId) {
    for (Cover &c : covers)
        if (c.conId == conId && c.panel)
            return &c;
    return nullptr;
}

void SwayPanelPlatform::windowEvent(const SwayWindowEvent &event) {
    const SwayWindow &w = event.window;
    // A cover is recognised by its X window id, so prepare() must have recorded it before sway
    // reports the window.
    if (event.change == QLatin1String("new") && w.xwayland && w.xWindow) {
        for (Cover &c : covers)
            if (c.panel && c.xWindow == w.xWindow) {
                c.conId = w.conId;
                c.corrections = 0;
                place(c);
            }
        return;
    }
    // sway lets one window per workspace be full screen: a cover that opened next to another
    // before it was moved away took it from that one, which then goes full screen again.
    if (event.change == QLatin1String("fullscreen_mode") && !w.fullscreen)
        if (Cover *c = coverOf(w.conId); c && c->corrections < maxCorrections) {
            // With covers A and B opened on one workspace, B takes full screen from A; the event
            // for A raises its count from 0 to 1 and places it again. At 8 it is left alone.
            ++c->corrections;
            place(*c);
        }
    if (event.change == QLatin1String("close")) {
        // The entry stays, since the same X window may be shown again under a new container; 0
        // keeps place() from addressing the old one.
        for (Cover &c : covers)
            if (c.conId == w.conId)
                c.conId = 0;
        return;
    }
    // Focus landing on a cover is accepted, so the event caused by keepFocus() itself does not
    // trigger another command.
    if (event.change == QLatin1String("focus") && !coverOf(w.conId))
        keepFocus();
}

void SwayPanelPlatform::place(const Cover &cover) {
    if (!cover.conId || !cover.panel)
        return;
    // Outputs are matched by exact rectangle: a cover for 1920x1080 at x 1920 fits only an active
    // output with that same position and size.
    const auto output = std::find_if(outputs.begin(), outputs.end(), [&](const SwayOutput &o) {
        return o.active && QRect(o.x, o.y, o.width, o.height) == cover.screen;
    });
    if (output == outputs.end())
        return; // a screen sway does not know as an output: left where sway put it
    const std::optional<QString> name = swayQuoted(output->name);
    if (!name)
        return;

    // sway forgets the criteria after a semicolon, so they are repeated; otherwise the second
    // command would hit the focused window. Moving first makes the cover full screen on the target
    // output, not on the one it opened on.
    const QString target = QStringLiteral("[con_id=%1] ").arg(cover.conId);
    send(swayipc::runCommand, (target + QStringLiteral("move container to output ") + *name +
                               QStringLiteral("; ") + target + QStringLiteral("fullscreen enable"))
                                  .toUtf8());
}

void SwayPanelPlatform::placeAll() {
    std::erase_if(covers, [](const Cover &c) { return !c.panel; });
    for (const Cover &c : covers)
        place(c);
}

void SwayPanelPlatform::keepFocus() {
    if (!strictPanel)
        return;
    // A cover without a container id yet is skipped; a later workspace switch or loss of focus
    // tries again.
    for (const Cover &c : covers)
        if (c.panel == strictPanel && c.conId)
            send(swayipc::runCommand, QStringLiteral("[con_id=%1] focus").arg(c.conId).toUtf8());
}

void SwayPanelPlatform::prepare(QWidget &panel, PanelRole role) {
    x11->prepare(panel, role);
    if (role != PanelRole::breakCover)
        return;
    std::erase_if(covers, [](const Cover &c) { return !c.panel; });
    // winId() creates the native window if needed, so the id is known before the panel is shown.
    // The panel must already have its screen's geometry, because place() compares that.
    const auto xWindow = quint32(panel.winId());
    for (Cover &c : covers)
        if (c.xWindow == xWindow) {
            c.screen = panel.geometry();
            return;
        }
    covers.push_back({&panel, xWindow, panel.geometry(), 0});
}

bool SwayPanelPlatform::hasFocus() const {
    return x11->hasFocus();
}

QScreen *SwayPanelPlatform::mainScreen() const {
    // Falls back to X11 while sway's focus is unknown or no Qt screen has the output's exact
    // rectangle.
    for (const SwayOutput &o : outputs)
        if (o.name == focusedOutput)
            for (QScreen *screen : QGuiApplication::screens())
                if (screen->geometry() == QRect(o.x, o.y, o.width, o.height))
                    return screen;
    return x11->mainScreen();
}

PanelPlatform::Grab SwayPanelPlatform::grabKeyboard(QWidget &panel) {
    const Grab grab = x11->grabKeyboard(panel);
    if (grab == Grab::held) {
        strictPanel = &panel;
        keepFocus();
    }
    return grab;
}

void SwayPanelPlatform::releaseKeyboard(QWidget &panel) {
    x11->releaseKeyboard(panel);
    // Another panel letting go must not end the strict hold of the one recorded last.
    if (strictPanel == &panel)
        strictPanel.clear();
}

} // namespace orvane::app

/*
 * Starts client processes and ties each one to the window it opens, using the probe's own copy of
 * the compositor's toplevel list. The ids listed before a start are set aside, so a window that
 * shows up afterwards under the same app id can be told from older ones. That id then names the
 * process for kill, and the destructor stops whatever was started.
 */
#include "wlrprobe.h"

#include <QTest>

#include <algorithm>

namespace orvane::app::testing {

namespace {
constexpr int deadline = 10000;
}

// When opening fails, list stays null; check ok() first, as the window lookups and startNative
// dereference it.
WlrProbe::WlrProbe() {
    if (auto opened = WlrToplevels::open())
        list = std::move(*opened);
}

WlrProbe::~WlrProbe() {
    for (auto &[id, c] : clients) {
        c->kill();
        c->waitForFinished(deadline);
    }
}

std::optional<WlrToplevel> WlrProbe::window(quint64 id) const {
    const auto it = list->toplevels().find(id);
    if (it == list->toplevels().end())
        return std::nullopt;
    return it->second;
}

std::optional<WlrToplevel> WlrProbe::windowOf(const QString &appId) const {
    for (const auto &[id, t] : list->toplevels())
        if (t.appId == appId)
            return t;
    return std::nullopt;
}

// Waits in a running event loop, which lets the list change between checks. An app id alone would
// not do, since an earlier client may have used the same one.
quint64 WlrProbe::waitForNewWindow(QProcess &process, const std::vector<quint64> &before,
                                   const QString &appId) {
    if (!process.waitForStarted(deadline))
        return 0;
    quint64 found = 0;
    (void)QTest::qWaitFor(
        [&] {
            for (const auto &[id, t] : list->toplevels())
                if (std::find(before.begin(), before.end(), id) == before.end() &&
                    t.appId == appId && t.activated)
                    found = id;
            return found != 0;
        },
        deadline);
    return found;
}

quint64 WlrProbe::startNative(const QString &appId) {
    std::vector<quint64> before;
    for (const auto &[id, t] : list->toplevels())
        before.push_back(id);
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ORVANE_WAYLAND_CLIENT), {appId});
    const quint64 id = waitForNewWindow(*process, before, appId);
    // Stored even when id is 0, so the destructor still stops a client whose window never came.
    clients.emplace_back(id, std::move(process));
    return id;
}

void WlrProbe::kill(quint64 id) {
    for (auto &[window, c] : clients)
        if (window == id) {
            c->kill();
            c->waitForFinished(deadline);
        }
}

} // namespace orvane::app::testing

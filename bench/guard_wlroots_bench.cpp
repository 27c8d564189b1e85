// How fast the app guard on a compositor with the wlr-foreign-toplevel protocol minimises a
// blocked native window the user brings back. Needs such a session: run it through
// tools/bench-guard-wlroots.sh (headless Mir from tools/with-wayland.sh, native Qt 6 Wayland
// clients).
//
//   reaction: a toplevel list of its own (a taskbar's) shows and activates the minimised
//   window; the time runs from the compositor reporting it activated to the compositor
//   reporting it minimised again; N tries, median and 95th percentile.
//
//   orvane_bench_guard_wlroots [--tries N]
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/log/applog.h"
#include "platform/wayland/wlroots/wlrtoplevels.h"
#include "platform/wayland/wlroots/workspace_wlroots.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace orvane::app;
using Clock = std::chrono::steady_clock;

namespace {

// Tests the condition before the deadline, so one that already holds returns true without running
// the event loop, and one that comes true in the last pass still counts. The deadline is looked at
// between passes only, so a slow event handler can push the wait past `ms`. Given a condition that
// never holds, it serves as a plain timed wait.
bool pumpUntil(const std::function<bool()> &done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Takes a window only while it is activated, so an app's window that is listed but lacks the focus
// gives nothing. The id stays the key for the window after the focus moves on.
std::optional<quint64> windowOf(const WlrToplevels &list, const QString &appId) {
    for (const auto &[id, t] : list.toplevels())
        if (t.appId == appId && t.activated)
            return id;
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int tries = 100;
    const QStringList args = app.arguments();
    // Index 0 is the program's own name. With "--tries" as the last argument, value() gives an
    // empty string and toInt() 0, so no try runs and the program ends with 1.
    if (const qsizetype at = args.indexOf(QStringLiteral("--tries")); at > 0)
        tries = args.value(at + 1).toInt();

    auto probe = WlrToplevels::open();
    if (!probe) {
        std::fprintf(stderr, "%s\n", probe.error().message.c_str());
        return 1;
    }
    WlrToplevels &list = **probe;
    std::vector<std::unique_ptr<QProcess>> clients;
    // Ends the clients on every return from here on, the early ones included. It refers to the
    // vector, so clients started later are covered, and being declared after it, it runs before
    // the vector is destroyed.
    struct Stop {
        std::vector<std::unique_ptr<QProcess>> &of;
        ~Stop() {
            for (auto &c : of) {
                c->kill();
                c->waitForFinished(5000);
            }
        }
    } stop{clients};
    std::optional<quint64> desk, blocked;
    for (const QString &id :
         {QStringLiteral("org.example.Allowed"), QStringLiteral("org.example.Blocked")}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(ORVANE_WAYLAND_CLIENT), {id});
        clients.push_back(std::move(p));
        std::optional<quint64> &w = id.endsWith(QLatin1String("Allowed")) ? desk : blocked;
        // The lambda stores the id as it tests it. Each window is awaited before the next client
        // starts, because windowOf needs it to hold the focus; the blocked one must be found
        // before the guard begins to minimise it.
        if (!pumpUntil([&] { return bool(w = windowOf(list, id)); }, 10000)) {
            std::fprintf(stderr, "the window of %s did not come\n", qPrintable(id));
            return 1;
        }
    }

    QTemporaryDir scratch;
    AppLog log(scratch.path(), false);
    auto opened =
        WlrootsWorkspace::open({}, nullptr, log, scratch.filePath(QStringLiteral("hidden.json")));
    if (!opened) {
        std::fprintf(stderr, "%s\n", opened.error().message.c_str());
        return 1;
    }
    AppGuard guard(std::move(*opened), log);
    orvane::Profile profile;
    profile.name = "Bench";
    profile.mode = orvane::BlockMode::onlyApps;
    profile.macBundleIDs = {"org.example.Allowed"};
    guard.apply(profile);
    // Looks the window up afresh on each call; one that has left the list counts as not minimised.
    const auto minimised = [&] {
        const auto it = list.toplevels().find(*blocked);
        return it != list.toplevels().end() && it->second.minimized;
    };
    // Every try has to start from a minimised window, and this wait sets that up for the first.
    if (!pumpUntil(minimised, 10000)) {
        std::fprintf(stderr, "the guard did not minimise the blocked window\n");
        return 1;
    }

    std::vector<double> ms;
    int missed = 0;
    for (int i = 0; i < tries; ++i) {
        std::optional<Clock::time_point> activatedAt, minimisedAt;
        // The handler writes to this try's local variables by reference, so it has to be
        // disconnected before they go out of scope, on a missed try too.
        const auto watch = QObject::connect(
            &list, &WlrToplevels::changed, [&](const WlrToplevel &now, const auto &) {
                if (now.id != *blocked)
                    return;
                // A report of the window still minimised from before is passed over: the end
                // counts only once a start is set, and later reports overwrite neither. So a set
                // minimisedAt means that activatedAt is set as well.
                if (now.activated && !now.minimized && !activatedAt)
                    activatedAt = Clock::now();
                else if (now.minimized && activatedAt && !minimisedAt)
                    minimisedAt = Clock::now();
            });
        list.unminimize(*blocked);
        list.activate(*blocked);
        const bool back = pumpUntil([&] { return bool(minimisedAt); }, 2000);
        QObject::disconnect(watch);
        // A missed try adds no time to the figures. It gets up to 2 s more to end minimised, so
        // that the next try can start from there.
        if (!back) {
            ++missed;
            pumpUntil(minimised, 2000);
            continue;
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(*minimisedAt - *activatedAt).count());
        // The guard counts tries against a clock of its own; let the compositor settle.
        pumpUntil([] { return false; }, 20);
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) {
        std::printf("no try was minimised again (%d missed)\n", missed);
        return 1;
    }
    // Nearest rank in the sorted times: of 50, 0.95 gives ceil(47.5) - 1 = index 47. It relies on
    // the empty case having returned above, as size() - 1 would wrap around.
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, size_t(std::ceil(q * double(ms.size())) - 1))];
    };
    // An even count takes the mean of the middle two: with 4 times, indexes 1 and 2; with 5, index
    // 2 alone.
    const double median =
        ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("a minimised blocked native window activated -> minimised again (%d tries)\n"
                "  median %.2f ms  p95 %.2f ms  max %.2f ms  missed %d\n",
                tries, median, at(0.95), ms.back(), missed);
    return 0;
}

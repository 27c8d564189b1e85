// How fast the app guard hides a blocked native Wayland window on KWin, what KWin's script
// costs KWin per activation, and what an active guard costs while nothing happens. Needs the
// headless KWin: run it through tools/bench-guard-kwin.sh.
//
//   reaction: a KWin script of the bench's own brings the hidden window back to the front
//   (as a click in the taskbar does) and takes the time in KWin when it is minimised again;
//   median and 95th percentile over N tries (KWin's script clock counts whole milliseconds).
//   script's work: KWin's CPU time over the same N tries, less its CPU time for N tries in
//   which the bench's script minimises the window itself with no guard loaded, per try.
//   idle cost: CPU time of this process and of KWin over S seconds with 20 native windows and
//   the guard active (its sweep every 1.5 s on the real clock), as a share of one core.
//
//   orvane_bench_guard_kwin [--tries N] [--idle-seconds S]
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"
#include "platform/log/applog.h"
#include "platform/wayland/kwin/workspace_kwin.h"
#include "processcpu.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace orvane::app;
using orvane::bench::processCpuSeconds;

namespace {

const QString driverPath = QStringLiteral("/org/orvane/bench/Driver");
const QString driverInterface = QStringLiteral("org.orvane.bench.Driver");

// Runs the event loop until `done` holds (looked at every 10 ms) or the time is up.
bool waitFor(const std::function<bool()> &done, int ms) {
    QDeadlineTimer deadline(ms);
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    look.start(10);
    if (!done())
        loop.exec();
    return done();
}

// Runs the event loop for this long, waking for nothing but the app's own work.
void idleFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

double ownCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// Takes the bench script's results.
class Driver final : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.member() != QLatin1String("Done"))
            return false;
        results.clear();
        for (const QJsonValue &v :
             QJsonDocument::fromJson(message.arguments().value(0).toString().toUtf8()).array())
            results.push_back(v.toDouble());
        done = true;
        connection.send(message.createReply());
        return true;
    }
    std::vector<double> results;
    bool done = false;
};

QDBusMessage scripting(const QString &method, const QVariantList &args) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                       QStringLiteral("org.kde.kwin.Scripting"), method);
    m.setArguments(args);
    return m;
}

// Loads and runs the bench's script: `tries` times, bring the window to the front and wait
// until it is minimised again (by the guard, or by the script itself when `selfMinimise`).
bool runTries(QDBusConnection &bus, Driver &driver, const QString &folder, qint32 pid, int tries,
              bool selfMinimise) {
    const QString script =
        QStringLiteral(R"js(
var bench = %1;
var six = typeof workspace.windowList === "function";
var list = six ? workspace.windowList() : workspace.clientList();
var w = null;
for (var i = 0; i < list.length; i++) if (list[i].pid === %2 && list[i].normalWindow) w = list[i];
var tries = %3, selfMinimise = %4, times = [], t0 = 0;
var pause = new QTimer(); pause.singleShot = true; pause.interval = 30;
function go() {
    t0 = Date.now();
    w.minimized = false;
    if (six) workspace.activeWindow = w; else workspace.activeClient = w;
    if (selfMinimise) w.minimized = true;
}
w.minimizedChanged.connect(function () {
    if (!w.minimized || !t0) return;
    times.push(Date.now() - t0);
    t0 = 0;
    if (times.length < tries) pause.start();
    else callDBus(bench[0], bench[1], bench[2], "Done", JSON.stringify(times));
});
pause.timeout.connect(go);
go();
)js")
            .arg(QString::fromUtf8(
                     QJsonDocument(QJsonArray{bus.baseService(), driverPath, driverInterface})
                         .toJson(QJsonDocument::Compact)),
                 QString::number(pid), QString::number(tries),
                 selfMinimise ? QStringLiteral("true") : QStringLiteral("false"));
    const QString file = folder + QStringLiteral("/bench.js");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(script.toUtf8());
    f.close();
    const QString name = QStringLiteral("orvane-bench");
    bus.call(scripting(QStringLiteral("unloadScript"), {name}));
    const int n = bus.call(scripting(QStringLiteral("loadScript"), {file, name}))
                      .arguments()
                      .value(0)
                      .toInt();
    driver.done = false;
    for (const QString &p :
         {QStringLiteral("/Scripting/Script%1").arg(n), QStringLiteral("/%1").arg(n)})
        if (bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), p,
                                                    QStringLiteral("org.kde.kwin.Script"),
                                                    QStringLiteral("run")))
                .type() == QDBusMessage::ReplyMessage)
            break;
    const bool ok = waitFor([&] { return driver.done; }, 30000 + tries * 1000);
    bus.call(scripting(QStringLiteral("unloadScript"), {name}));
    return ok;
}

struct Client {
    explicit Client(const QString &appId) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ORVANE_QT_WAYLAND_CLIENT), {appId});
    }
    ~Client() {
        process.kill();
        process.waitForFinished(5000);
    }
    QProcess process;
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the bench draws nothing; KWin is what it drives
    QGuiApplication app(argc, argv);
    int tries = 100;
    double idleSeconds = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--tries"))
            tries = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--idle-seconds"))
            idleSeconds = std::max(1.0, args[i + 1].toDouble());
    }
    const qint64 kwinPid = qEnvironmentVariable("ORVANE_KWIN_PID").toLongLong();
    if (kwinPid <= 0) {
        std::fputs("run through tools/bench-guard-kwin.sh\n", stderr);
        return 2;
    }

    QTemporaryDir folder;
    AppLog log(folder.path(), false);
    QDBusConnection driverBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench-driver"));
    Driver driver;
    driverBus.registerVirtualObject(driverPath, &driver, QDBusConnection::SingleNode);

    std::vector<std::unique_ptr<Client>> clients;
    clients.push_back(std::make_unique<Client>(QStringLiteral("org.example.Allowed")));
    clients.push_back(std::make_unique<Client>(QStringLiteral("org.example.Blocked")));
    auto opened = KWinWorkspace::open(QDBusConnection::sessionBus(), folder.path(),
                                      std::make_shared<DesktopEntryIndex>(QStringList{}), log);
    if (!opened) {
        std::fprintf(stderr, "KWin: %s\n", opened.error().message.c_str());
        return 1;
    }
    KWinWorkspace *kwin = opened->get();
    const qint32 blockedPid = qint32(clients[1]->process.processId());
    if (!waitFor([&] { return kwin->hasWindows() && kwin->app(blockedPid); }, 20000)) {
        std::fputs("the blocked client did not show\n", stderr);
        return 1;
    }
    auto guard = std::make_unique<AppGuard>(std::move(*opened), log);
    orvane::Profile block;
    block.id = orvane::Uuid::random();
    block.name = "Bench";
    block.mode = orvane::BlockMode::onlyApps;
    block.macBundleIDs = {"org.example.Allowed"};
    guard->apply(block);
    if (!waitFor([&] { return kwin->app(blockedPid)->hidden; }, 20000)) {
        std::fputs("the guard did not hide the blocked client\n", stderr);
        return 1;
    }

    // Reaction, and KWin's CPU for it with the guard's script.
    const double kwinBefore = processCpuSeconds(kwinPid);
    const double ownBefore = ownCpuSeconds();
    if (!runTries(driverBus, driver, folder.path(), blockedPid, tries, false)) {
        std::fputs("the tries with the guard did not finish\n", stderr);
        return 1;
    }
    const double kwinGuarded = processCpuSeconds(kwinPid) - kwinBefore;
    const double ownGuarded = ownCpuSeconds() - ownBefore;
    const std::vector<double> reaction = driver.results;

    // Idle: 20 native windows, the guard active, nothing happening.
    for (int i = 0; i < 18; ++i)
        clients.push_back(std::make_unique<Client>(QStringLiteral("org.example.Idle%1").arg(i)));
    if (!waitFor([&] { return kwin->runningApps().size() >= 20; }, 60000))
        std::fputs("not every idle client showed\n", stderr);
    idleFor(3); // the new windows hidden, the dust settled
    const size_t idleWindows = kwin->runningApps().size();
    const double idleStart = steadySeconds();
    const double ownIdleBefore = ownCpuSeconds(), kwinIdleBefore = processCpuSeconds(kwinPid);
    idleFor(idleSeconds);
    const double idleWall = steadySeconds() - idleStart;
    const double ownIdle = (ownCpuSeconds() - ownIdleBefore) / idleWall;
    const double kwinIdle = (processCpuSeconds(kwinPid) - kwinIdleBefore) / idleWall;

    // The same tries with no guard: the bench's script minimises the window itself.
    guard.reset(); // unloads Orvane's script
    clients.resize(2);
    idleFor(2);
    const double kwinBareBefore = processCpuSeconds(kwinPid);
    if (!runTries(driverBus, driver, folder.path(), blockedPid, tries, true)) {
        std::fputs("the tries without the guard did not finish\n", stderr);
        return 1;
    }
    const double kwinBare = processCpuSeconds(kwinPid) - kwinBareBefore;

    std::printf("activation -> minimised (KWin's clock, whole ms), %d tries: median %.0f ms, p95 "
                "%.0f ms, max %.0f ms\n",
                tries, percentile(reaction, 0.5), percentile(reaction, 0.95),
                percentile(reaction, 1.0));
    std::printf("KWin CPU per try: %.2f ms with the guard's script, %.2f ms without; the "
                "script's share %.2f ms\n",
                1000 * kwinGuarded / tries, 1000 * kwinBare / tries,
                1000 * (kwinGuarded - kwinBare) / tries);
    std::printf("Orvane CPU per try (guard, D-Bus, reports): %.2f ms\n", 1000 * ownGuarded / tries);
    std::printf(
        "idle with %zu native windows over %.0f s: Orvane %.3f %% of a core, KWin %.3f %%\n",
        idleWindows, idleWall, 100 * ownIdle, 100 * kwinIdle);
    return 0;
}

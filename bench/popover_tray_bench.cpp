// The popover opened from the real tray icon on a private headless desktop (Xvfb, openbox,
// trayer), the shell in this process as the program runs it. Run it through
// tools/bench-popover.sh.
//
//   click → popover shown: from the button press on the icon (Qt's press event on the tray's
//   window) to the popup exposed (its window's Expose after MapNotify), first show apart;
//   the same from the moment xdotool is asked to click, an upper bound that holds its start;
//   idle CPU: this process and the X server over a stretch, popover open (nothing running,
//   then a focus block with its clock counting) and closed; what the open popover repaints,
//   counted over the next stretch.
//
//   orvane_bench_popover_tray [--clicks N] [--idle-seconds S]
#include "controller/sessioncontroller.h"
#include "desktop/trayhost.h"
#include "loadaverage.h"
#include "platform/ports/instanceclaim.h"
#include "processcpu.h"
#include "shell/appshell.h"
#include "shell/popover/popoverwindow.h"
#include "shell/trayicon.h"
#include "theme/frameclock.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

using namespace orvane;
using namespace orvane::app;
using orvane::bench::processCpuSeconds;
using namespace orvane::app::testing;
using Clock = std::chrono::steady_clock;

namespace {

class HeldClaim final : public InstanceClaim {
public:
    Outcome outcome() const override { return Outcome::ours; }
    QString means() const override { return QStringLiteral("bench"); }
    bool askOwnerToShow() override { return false; }
};

QWidget *trayWidget() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (QByteArray(w->metaObject()->className()).contains("SystemTrayIcon"))
            return w;
    return nullptr;
}

// The times of one event kind on one object.
struct Stamp : QObject {
    Stamp(QObject *on, QEvent::Type type, std::function<bool(QObject *)> when = {})
        : type_(type), when_(std::move(when)) {
        on->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == type_ && (!when_ || when_(o)))
            at = Clock::now();
        return false;
    }
    std::optional<Clock::time_point> at;

private:
    QEvent::Type type_;
    std::function<bool(QObject *)> when_;
};

// A widget by its class, or for a plain QWidget (a container, or a small class of our own
// without a meta-object) by its name and its parents' up to the first that has a class of
// its own: what a count of "QWidget" is made of.
QByteArray widgetName(const QObject *o) {
    QByteArray name = o->metaObject()->className();
    if (name != "QWidget")
        return name;
    name.clear();
    for (const QObject *at = o; at; at = at->parent()) {
        const QByteArray cls = at->metaObject()->className();
        const QByteArray own = at->objectName().isEmpty() ? "?" : at->objectName().toLatin1();
        name = (cls == "QWidget" ? own : cls) + (name.isEmpty() ? "" : "/" + name);
        if (cls != "QWidget")
            break;
    }
    return "QWidget(" + name + ")";
}

// Paint events by widget class, to see what an open popover repaints, and the frame clock's
// ticks over the same stretch.
struct PaintCounts : QObject {
    PaintCounts() {
        connect(&FrameClock::shared(), &FrameClock::ticked, this, [this] { ++ticks; });
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            ++counts[widgetName(o)];
        return false;
    }
    std::vector<std::pair<int, QByteArray>> top(std::size_t n) const {
        std::vector<std::pair<int, QByteArray>> v;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            v.emplace_back(it.value(), it.key());
        std::sort(v.rbegin(), v.rend());
        v.resize(std::min(n, v.size()));
        return v;
    }
    void print(int seconds) const {
        std::printf("    frame clock every %d ms, %.1f ticks a second; paints a second, by widget:",
                    FrameClock::shared().isTicking() ? FrameClock::shared().tickInterval() : 0,
                    ticks / double(seconds));
        for (const auto &[count, name] : top(24))
            std::printf(" %s %.1f;", name.constData() + (name.startsWith("orvane::app::") ? 13 : 0),
                        count / double(seconds));
        std::printf("\n");
    }
    QHash<QByteArray, int> counts;
    int ticks = 0;
};

double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The X server of $DISPLAY: the process holding a socket bound to its path.
qint64 xServerPid() {
    const QString display = qEnvironmentVariable("DISPLAY")
                                .section(QLatin1Char(':'), 1)
                                .section(QLatin1Char('.'), 0, 0);
    const QByteArray path = "/tmp/.X11-unix/X" + display.toLatin1();
    QFile unix(QStringLiteral("/proc/net/unix"));
    if (!unix.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> inodes;
    for (const QByteArray &line : unix.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 8 && (f[7] == path || f[7] == '@' + path))
            inodes.insert("socket:[" + f[6] + ']');
    }
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 p = pid.toLongLong(&number);
        if (!number)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot))
            if (inodes.contains(
                    QFile::symLinkTarget(fds.filePath(fd))
                        .toLatin1()
                        .mid(QFile::symLinkTarget(fds.filePath(fd)).lastIndexOf(QLatin1Char('/')) +
                             1)))
                return p;
    }
    return -1;
}

double selfCpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using orvane::bench::loadAverage;

struct Share {
    double self = 0, server = 0;
};

Share idleShare(qint64 server, int seconds) {
    const double self0 = selfCpuSeconds();
    const double server0 = processCpuSeconds(server);
    const auto t0 = Clock::now();
    // A plain event loop: QTest::qWait wakes every few milliseconds, which would count here.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = ms(t0, Clock::now()) / 1000.0;
    return {(selfCpuSeconds() - self0) / wall * 100,
            (processCpuSeconds(server) - server0) / wall * 100};
}

int run(int clicks, int idleSeconds) {
    TrayHost tray;
    if (!tray.waitUntilReady()) {
        std::fprintf(stderr, "trayer did not come up\n");
        return 1;
    }
    QTemporaryDir home;
    for (const char *name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(name, home.filePath(QLatin1String(name)).toLocal8Bit());
    {
        QSettings s(home.filePath(QStringLiteral("XDG_CONFIG_HOME/Orvane/Orvane.conf")),
                    QSettings::IniFormat);
        s.setValue(QStringLiteral("onboardingDone"), true);
    }
    HeldClaim claim;
    AppShell shell(claim, nullptr);
    PopoverWindow &popover = shell.popover();

    // The icon in the tray, at rest inside the screen.
    QRect icon;
    const bool resting = QTest::qWaitFor(
        [&] {
            QWidget *w = trayWidget();
            if (!w || !w->isVisible() || !tray.isEmbedded(w->winId()))
                return false;
            icon = tray.rootGeometry(w->winId());
            return shell.tray().anchor() == icon &&
                   QGuiApplication::primaryScreen()->geometry().contains(icon);
        },
        30000);
    if (!resting) {
        std::fprintf(stderr, "the icon never rested in the tray\n");
        return 1;
    }

    std::vector<double> pressToShown, clickToShown;
    for (int i = 0; i < clicks; ++i) {
        QWidget *w = trayWidget();
        const QPoint at = icon.center() + (i % 2 ? QPoint(3, 3) : QPoint(-3, -3));
        xdotool({QStringLiteral("mousemove"), QString::number(at.x() - 200),
                 QString::number(at.y() + 200)});
        (void)QTest::qWaitFor([&] { return !w->underMouse(); }, 10000);
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        if (!QTest::qWaitFor([&] { return w->underMouse(); }, 10000)) {
            std::fprintf(stderr, "the pointer never reached the icon\n");
            return 1;
        }
        Stamp press(w, QEvent::MouseButtonPress);
        popover.winId(); // its window exists from the start: the popup is built once
        Stamp exposed(popover.windowHandle(), QEvent::Expose,
                      [](QObject *o) { return static_cast<QWindow *>(o)->isExposed(); });
        const auto asked = Clock::now();
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        if (!QTest::qWaitFor([&] { return exposed.at.has_value(); }, 30000) || !press.at) {
            std::fprintf(stderr, "the popover did not show on click %d\n", i + 1);
            return 1;
        }
        pressToShown.push_back(ms(*press.at, *exposed.at));
        clickToShown.push_back(ms(asked, *exposed.at));
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        if (!QTest::qWaitFor([&] { return !popover.isOpen(); }, 30000)) {
            std::fprintf(stderr, "the popover did not close\n");
            return 1;
        }
    }
    std::printf("Popover from the tray icon on Xvfb + openbox + trayer (%d clicks)\n", clicks);
    std::printf("  press -> popover exposed: first show %.1f ms; later median %.1f ms, max %.1f "
                "ms (target <= 50 ms)\n",
                pressToShown.front(), median({pressToShown.begin() + 1, pressToShown.end()}),
                *std::max_element(pressToShown.begin() + 1, pressToShown.end()));
    std::printf("  xdotool asked -> popover exposed: first %.1f ms; later median %.1f ms\n",
                clickToShown.front(), median({clickToShown.begin() + 1, clickToShown.end()}));
    std::fflush(stdout);

    const qint64 server = xServerPid();
    if (server <= 0) {
        std::fprintf(stderr, "the X server's process was not found\n");
        return 1;
    }
    const auto report = [&](const char *what, Share s) {
        std::printf("  %s: %.2f %% of a core here + %.2f %% in the X server = %.2f %% "
                    "(over %d s; load average %s)\n",
                    what, s.self, s.server, s.self + s.server, idleSeconds,
                    loadAverage().constData());
        std::fflush(stdout);
        return s.self + s.server;
    };
    // What the phase costs with the popover closed, then open: the difference is the open
    // popover's own. Each stretch starts once the change before it has played out (the cue
    // of a new phase shows for about 3 s).
    const auto settle = [] { QTest::qWait(5000); };
    const auto open = [&] {
        popover.showNear(shell.tray().anchor());
        (void)QTest::qWaitFor([&] { return popover.isOpen(); }, 10000);
        settle();
    };
    const auto close = [&] {
        popover.close();
        (void)QTest::qWaitFor([&] { return !popover.isOpen(); }, 10000);
        settle();
    };
    settle();
    const double idleClosed =
        report("nothing running, popover closed", idleShare(server, idleSeconds));
    // The paints are counted over a stretch of their own after the measured one: a filter on
    // the whole application sees every event of every object, and its cost would count in
    // the share it is there to explain.
    const auto countPaints = [&] {
        PaintCounts paints;
        qApp->installEventFilter(&paints);
        QEventLoop loop;
        QTimer::singleShot(idleSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        qApp->removeEventFilter(&paints);
        paints.print(idleSeconds);
    };
    open();
    const double idleOpen =
        report("nothing running, popover open (target <= 3 %)", idleShare(server, idleSeconds));
    countPaints();
    close();
    shell.session().start();
    settle();
    const double focusClosed =
        report("a focus block running, popover closed", idleShare(server, idleSeconds));
    open();
    const double focusOpen = report("a focus block running, popover open (target <= 3 %)",
                                    idleShare(server, idleSeconds));
    countPaints();
    std::printf("  the open popover's own share: %.2f %% idle, %.2f %% with the focus clock\n",
                idleOpen - idleClosed, focusOpen - focusClosed);
    std::printf("  cores: %d\n", QThread::idealThreadCount());
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    int clicks = 20, idleSeconds = 30;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--clicks"))
            clicks = std::max(2, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--idle-seconds"))
            idleSeconds = args[i + 1].toInt();
    }
    return run(clicks, idleSeconds);
}

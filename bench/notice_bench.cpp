// The CPU a shown blocked-app notice costs, on a real desktop: one notice at a time from its
// show to its own hide five seconds later, motion on, first on the bare desktop and then with
// a compositing manager. Run through tools/bench-notice.sh.
#include "platform/log/applog.h"
#include "platform/panels/noticepanel.h"
#include "platform/panelsfactory.h"
#include "platform/ports/compositor.h"
#include "screens/blockednotice.h"
#include "theme/motion.h"
#include "theme/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <ctime>

using namespace orvane::app;

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Per cent of one core over one notice's life, from its show until its panel is gone.
double oneNotice(const PanelBackends &backends, int tryNumber) {
    NoticePanel notice(&makeBlockedNoticeView, backends.platform, backends.timers);
    BlockedNoticeContent c;
    c.appName = QStringLiteral("Firefox");
    c.blockName = QStringLiteral("Deep work");
    c.minutesLeft = 18;
    c.blockDone = 0.42;
    c.tryNumber = tryNumber;
    QPixmap icon(64, 64);
    icon.fill(QColor(230, 90, 40));
    c.icon = QIcon(icon);
    c.onAllow = [] {};
    c.onClose = [] {};
    QElapsedTimer wall;
    const double cpu0 = processCpuSeconds();
    wall.start();
    notice.show(c);
    // A plain event loop, checked ten times a second: qWaitFor's own polling would be measured
    // as well.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if ((notice.panel() && !notice.panel()->isVisible()) || wall.elapsed() > 20000)
            loop.quit();
    });
    check.start(100);
    loop.exec();
    const double cpu = processCpuSeconds() - cpu0;
    return 100.0 * cpu / (static_cast<double>(wall.nsecsElapsed()) * 1e-9);
}

void report(QTextStream &out, const char *what, const PanelBackends &backends, int runs) {
    double worst = 0, sum = 0;
    for (int i = 0; i < runs; ++i) {
        const double pct = oneNotice(backends, 2 + i);
        worst = std::max(worst, pct);
        sum += pct;
    }
    out << what << ": mean " << QString::number(sum / runs, 'f', 2) << " % of one core, worst "
        << QString::number(worst, 'f', 2) << " % (" << runs << " notices of 5 s)\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Motion::overrideReduceMotion(false);
    QTemporaryDir logs;
    AppLog log(logs.path(), false);
    const PanelBackends backends = makePanelBackends(log);
    QTextStream out(stdout);
    const int runs = 3;

    // The theme's compositor flag follows the desktop, as in the app.
    const std::unique_ptr<CompositorCheck> check = followCompositor();
    report(out, "bare desktop", backends, runs);

    QProcess compositor;
    compositor.start(QStringLiteral("xcompmgr"), {});
    if (compositor.waitForStarted(5000) &&
        QTest::qWaitFor([] { return compositorActive(); }, 10000)) {
        report(out, "with xcompmgr", backends, runs);
        compositor.terminate();
        compositor.waitForFinished(5000);
    } else {
        out << "with xcompmgr: not measured (no compositor came up)\n";
    }
    return 0;
}

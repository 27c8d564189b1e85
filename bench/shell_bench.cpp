// The shell's figures as a user meets them, with the real program on a private headless desktop
// with a real XEmbed tray (trayer). Run it through tools/bench-shell.sh.
//
//   exec → icon embedded: from starting the program to its tray window taken into the tray and
//   mapped there (seen on an X connection of our own: ReparentNotify from the root, then
//   MapNotify), with the starter library, with a year's log (3,000 entries) and with 100,000;
//   exec → icon painted: on to its picture shown there (its pixels read back until they differ);
//   idle RSS: VmRSS a while after the start (60 s), per log size;
//   idle CPU: utime + stime of the idle program, popover closed, over 5 minutes;
//   orvanectl timelines: wall time of the whole command, start to exit, median of many;
//   second launch → popover shown: from starting a second copy to the first copy's popover
//   mapped.
//
//   orvane_bench_shell ORVANE ORVANECTL [--launches N] [--settle-seconds S]
//                      [--idle-seconds S] [--ctl-runs N] [--second-launches N] [--idle-only]
//                      [--memory-runs N]
//
// --memory-runs N measures memory only: for each log size, N fresh starts, each settled
// --settle-seconds, VmRSS and Pss as min / median / max, then the last run's mappings grouped
// (heap, anonymous, each shared object, fonts, the rest) from /proc/PID/smaps.
#include "desktop/orvaneprocess.h"
#include "desktop/trayhost.h"
#include "loadaverage.h"
#include "orvane/store/jsonstore.h"
#include "processcpu.h"
#include "samplelog.h"
#include "xwatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

using namespace orvane;
using namespace orvane::app;
using orvane::bench::processCpuSeconds;
using namespace orvane::app::testing;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Options {
    QString orvane, orvanectl;
    int launches = 5;
    int settleSeconds = 60;
    int idleSeconds = 300;
    int ctlRuns = 50;
    int secondLaunches = 10;
    // Only the idle CPU of the 3,000-entry case, after one launch: a few minutes instead of
    // eight, for comparing builds.
    bool idleOnly = false;
    int memoryRuns = 0;
};

struct Figures {
    std::vector<double> samples;
    double median() const {
        std::vector<double> s = samples;
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : s[s.size() / 2];
    }
    double min() const {
        return samples.empty() ? 0 : *std::min_element(samples.begin(), samples.end());
    }
    double max() const {
        return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
    }
};

long rssKiB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Rss and Pss of one group of mappings, in KiB.
struct MappedSize {
    long rss = 0, pss = 0, anonymous = 0;
};

// What a mapping is, in the words of the breakdown: the heap, anonymous memory, a shared object
// by name, a font file by name, or the file's path.
QString mappingGroup(const QByteArray &path) {
    if (path.isEmpty())
        return QStringLiteral("[anonymous]");
    const QString p = QString::fromUtf8(path);
    const QString name = p.section(QLatin1Char('/'), -1);
    if (p.startsWith(QLatin1String("/usr/share/fonts/")))
        return QStringLiteral("font ") + name;
    if (p.contains(QLatin1String("fontconfig")))
        return QStringLiteral("fontconfig cache ") + name;
    if (name.contains(QLatin1String(".so")))
        return name.section(QLatin1String(".so"), 0, 0) + QStringLiteral(".so");
    return p;
}

// The kind of a group, for the subtotals.
QString mappingKind(const QString &group) {
    if (group.startsWith(QLatin1String("font ")))
        return QStringLiteral("fonts");
    if (group.startsWith(QLatin1String("fontconfig")))
        return QStringLiteral("fontconfig cache");
    if (group.endsWith(QLatin1String(".so")))
        return QStringLiteral("shared objects");
    if (group.startsWith(QLatin1Char('[')))
        return group;
    return QStringLiteral("other files");
}

std::vector<std::pair<QString, MappedSize>> mappings(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    std::vector<std::pair<QString, MappedSize>> groups;
    if (!f.open(QIODevice::ReadOnly))
        return groups;
    const auto add = [&](const QString &group, MappedSize s) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto &g) { return g.first == group; });
        if (it == groups.end())
            groups.push_back({group, s});
        else {
            it->second.rss += s.rss;
            it->second.pss += s.pss;
            it->second.anonymous += s.anonymous;
        }
    };
    QString group;
    MappedSize size;
    bool open = false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty() || fields[0].isEmpty())
            continue;
        if (fields[0].contains('-') && !fields[0].endsWith(':')) {
            if (open)
                add(group, size);
            // address perms offset dev inode [path]
            group =
                mappingGroup(fields.size() > 5 ? line.mid(line.indexOf(fields[5])) : QByteArray());
            size = {};
            open = true;
        } else if (fields[0] == "Rss:") {
            size.rss = fields.value(1).toLong();
        } else if (fields[0] == "Pss:") {
            size.pss = fields.value(1).toLong();
        } else if (fields[0] == "Anonymous:") {
            size.anonymous = fields.value(1).toLong();
        }
    }
    if (open)
        add(group, size);
    std::sort(groups.begin(), groups.end(),
              [](const auto &a, const auto &b) { return a.second.rss > b.second.rss; });
    return groups;
}

void printMappings(qint64 pid) {
    const auto groups = mappings(pid);
    std::vector<std::pair<QString, MappedSize>> kinds;
    for (const auto &[group, size] : groups) {
        const QString kind = mappingKind(group);
        auto it = std::find_if(kinds.begin(), kinds.end(),
                               [&](const auto &k) { return k.first == kind; });
        if (it == kinds.end())
            kinds.push_back({kind, size});
        else {
            it->second.rss += size.rss;
            it->second.pss += size.pss;
            it->second.anonymous += size.anonymous;
        }
    }
    std::printf("  mappings by kind (KiB):        Rss     Pss    Anon\n");
    for (const auto &[kind, s] : kinds)
        std::printf("    %-26s %7ld %7ld %7ld\n", qPrintable(kind), s.rss, s.pss, s.anonymous);
    std::printf("  largest mappings (KiB):         Rss     Pss    Anon\n");
    int shown = 0;
    for (const auto &[group, s] : groups) {
        if (shown++ == 30 || s.rss < 64)
            break;
        std::printf("    %-26s %7ld %7ld %7ld\n", qPrintable(group.right(26)), s.rss, s.pss,
                    s.anonymous);
    }
}

// The last run's smaps_rollup totals and its thread count.
void printRollup(qint64 pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
        return;
    std::printf("  smaps_rollup (KiB):");
    for (const QByteArray &line : rollup.readAll().split('\n'))
        for (const char *key : {"Rss:", "Pss:", "Pss_Anon:", "Pss_File:", "Anonymous:"})
            if (line.startsWith(key))
                std::printf(
                    " %s %s", key,
                    line.mid(int(std::strlen(key))).simplified().split(' ').front().constData());
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            std::printf("; threads %s", line.mid(8).trimmed().constData());
    std::printf("\n");
}

long pssKiB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').front().toLong();
    return -1;
}

using orvane::bench::loadAverage;

bool waitForLaunchLine(const UserFolders &folders, int count) {
    return QTest::qWaitFor(
        [&] { return folders.logText().count(QStringLiteral("Launched: ")) >= count; }, 60000);
}

void stop(OrvaneProcess &app) {
    app.signal(SIGTERM);
    app.process.waitForFinished(30000);
}

struct LogCase {
    const char *name;
    std::size_t entries;
};

// Launches the program `launches` times on the same folders; returns the exec → embedded times
// (and in `painted` the exec → picture shown ones) and leaves the last copy running in `last`.
Figures launchTimes(const Options &o, XWatch &x, UserFolders &folders,
                    std::unique_ptr<OrvaneProcess> &last, Figures &painted) {
    Figures f;
    for (int i = 0; i < o.launches; ++i) {
        if (last) {
            stop(*last);
            last.reset();
        }
        x.drain();
        const auto t0 = Clock::now();
        last = std::make_unique<OrvaneProcess>(o.orvane, folders);
        if (!last->process.waitForStarted(30000)) {
            std::fprintf(stderr, "the program did not start\n");
            std::exit(1);
        }
        const auto t = x.waitEmbedded(last->process.processId(), t0, 60000);
        if (!t) {
            std::fprintf(stderr, "the tray icon was never embedded\n");
            std::exit(1);
        }
        f.samples.push_back(*t);
        if (const auto p = x.waitPainted(t0, 10000))
            painted.samples.push_back(*p);
        waitForLaunchLine(folders, i + 1);
    }
    return f;
}

void saveLog(UserFolders &folders, std::size_t entries) {
    if (!entries)
        return;
    const auto saved = JSONStore<std::vector<SessionLogEntry>>(
                           (folders.data + QStringLiteral("/Orvane/log.json")).toStdString())
                           .save(makeLog(entries));
    if (!saved) {
        std::fprintf(stderr, "cannot write the log: %s\n", saved.error().message.c_str());
        std::exit(1);
    }
}

// Memory only: fresh starts per log size, each settled, and what the last one maps.
int runMemory(const Options &o, XWatch &x) {
    std::printf("Idle memory %d s after start (%d runs each)\n", o.settleSeconds, o.memoryRuns);
    for (const LogCase &k :
         {LogCase{"3,000-entry log", 3000}, LogCase{"100,000-entry log", 100000}}) {
        UserFolders folders;
        saveLog(folders, k.entries);
        Figures rss, pss;
        std::unique_ptr<OrvaneProcess> app;
        for (int i = 0; i < o.memoryRuns; ++i) {
            if (app) {
                stop(*app);
                app.reset();
            }
            x.drain();
            const auto t0 = Clock::now();
            app = std::make_unique<OrvaneProcess>(o.orvane, folders);
            if (!app->process.waitForStarted(30000) ||
                !x.waitEmbedded(app->process.processId(), t0, 60000)) {
                std::fprintf(stderr, "the program did not start or show its icon\n");
                return 1;
            }
            waitForLaunchLine(folders, i + 1);
            QTest::qWait(std::max(0, o.settleSeconds * 1000 - static_cast<int>(msSince(t0))));
            const qint64 pid = app->process.processId();
            rss.samples.push_back(rssKiB(pid) / 1024.0);
            pss.samples.push_back(pssKiB(pid) / 1024.0);
        }
        std::printf("\n[%s]\n  VmRSS min / median / max: %.1f / %.1f / %.1f MiB\n"
                    "  Pss   min / median / max: %.1f / %.1f / %.1f MiB\n",
                    k.name, rss.min(), rss.median(), rss.max(), pss.min(), pss.median(), pss.max());
        std::printf("  load average %s\n", loadAverage().constData());
        printRollup(app->process.processId());
        printMappings(app->process.processId());
        std::fflush(stdout);
        stop(*app);
    }
    return 0;
}

int run(const Options &o) {
    TrayHost tray;
    if (!tray.waitUntilReady()) {
        std::fprintf(stderr, "trayer did not come up\n");
        return 1;
    }
    XWatch x;
    if (o.memoryRuns > 0)
        return runMemory(o, x);
    std::printf("Shell on Xvfb + openbox + trayer (%d launches each)\n", o.launches);

    for (const LogCase &k :
         {LogCase{"starter library, no log", 0}, LogCase{"starter library, 3,000-entry log", 3000},
          LogCase{"starter library, 100,000-entry log", 100000}}) {
        if (o.idleOnly && k.entries != 3000)
            continue;
        UserFolders folders;
        saveLog(folders, k.entries);
        std::unique_ptr<OrvaneProcess> app;
        Figures painted;
        const Figures exec = launchTimes(o, x, folders, app, painted);
        std::printf("\n[%s]\n  exec -> icon embedded: min %.1f / median %.1f / max %.1f ms "
                    "(target <= %d ms)\n",
                    k.name, exec.min(), exec.median(), exec.max(), k.entries > 3000 ? 120 : 60);
        std::printf("  exec -> icon painted:  min %.1f / median %.1f / max %.1f ms (%zu of %zu)\n",
                    painted.min(), painted.median(), painted.max(), painted.samples.size(),
                    exec.samples.size());
        std::fflush(stdout);
        const qint64 pid = app->process.processId();
        if (k.entries == 0)
            continue;
        QTest::qWait(o.settleSeconds * 1000);
        const long rss = rssKiB(pid);
        std::printf("  idle RSS %d s after start: %.1f MiB (target <= %d MiB)\n", o.settleSeconds,
                    rss / 1024.0, k.entries > 3000 ? 60 : 40);
        std::fflush(stdout);
        if (k.entries != 3000 || o.idleSeconds <= 0)
            continue;

        const double cpu0 = processCpuSeconds(pid);
        QTest::qWait(o.idleSeconds * 1000);
        const double cpu = processCpuSeconds(pid) - cpu0;
        std::printf("  idle CPU, popover closed: %.3f s over %d s = %.4f s per minute "
                    "(target <= 0.01 s per minute)\n",
                    cpu, o.idleSeconds, cpu * 60.0 / o.idleSeconds);
        std::printf("  load average %s\n", loadAverage().constData());
        std::fflush(stdout);
        if (o.idleOnly) {
            stop(*app);
            continue;
        }

        Figures ctl;
        for (int i = 0; i < o.ctlRuns; ++i) {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            const auto t0 = Clock::now();
            p.start(o.orvanectl, {QStringLiteral("timelines")});
            p.waitForFinished(30000);
            ctl.samples.push_back(msSince(t0));
            if (p.exitCode() != 0) {
                std::fprintf(stderr, "orvanectl timelines failed: %d\n", p.exitCode());
                return 1;
            }
        }
        std::printf("  orvanectl timelines: median %.1f ms, max %.1f ms over %d runs "
                    "(target <= 20 ms median)\n",
                    ctl.median(), ctl.max(), o.ctlRuns);

        Figures second;
        for (int i = 0; i < o.secondLaunches; ++i) {
            x.drain();
            const auto t0 = Clock::now();
            OrvaneProcess copy(o.orvane, folders);
            xcb_window_t popover = 0;
            const auto t = x.waitMapped(pid, QStringLiteral("Orvane"), t0, 60000, popover);
            if (!t) {
                std::fprintf(stderr, "the popover never showed\n");
                return 1;
            }
            second.samples.push_back(*t);
            copy.process.waitForFinished(30000);
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            if (!x.waitUnmapped(popover, 30000)) {
                std::fprintf(stderr, "the popover did not close\n");
                return 1;
            }
        }
        std::printf("  second launch -> popover shown: median %.1f ms, max %.1f ms over %d "
                    "(target <= 200 ms)\n",
                    second.median(), second.max(), o.secondLaunches);
        std::fflush(stdout);
        stop(*app);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s ORVANE ORVANECTL [options]\n", argv[0]);
        return 2;
    }
    Options o;
    o.orvane = args[1];
    o.orvanectl = args[2];
    for (int i = 3; i < args.size(); i += 2) {
        if (args[i] == QLatin1String("--idle-only")) {
            o.idleOnly = true;
            o.launches = 1;
            --i;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "%s needs a value\n", qPrintable(args[i]));
            return 2;
        }
        const int v = args[i + 1].toInt();
        if (args[i] == QLatin1String("--launches"))
            o.launches = v;
        else if (args[i] == QLatin1String("--settle-seconds"))
            o.settleSeconds = v;
        else if (args[i] == QLatin1String("--idle-seconds"))
            o.idleSeconds = v;
        else if (args[i] == QLatin1String("--ctl-runs"))
            o.ctlRuns = v;
        else if (args[i] == QLatin1String("--second-launches"))
            o.secondLaunches = v;
        else if (args[i] == QLatin1String("--memory-runs"))
            o.memoryRuns = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    return run(o);
}

// Orvane beside the break reminders people run on Linux, on one private headless desktop with a
// real XEmbed tray (trayer), each program started in turn, round after round, so that a change
// of the machine's load falls on all of them alike. Run it through tools/bench-peers.sh.
//
//   exec → tray icon: from starting the program to its icon taken into the tray and mapped
//   there (a program that never shows an XEmbed icon, e.g. one with only a StatusNotifierItem,
//   gets "no XEmbed icon" and is measured all the same);
//   RSS and PSS a while after the start (20 s), from smaps_rollup, summed over the program's
//   processes;
//   CPU: user and system time of those processes over the next 60 s, from each one's CPU clock
//   in nanoseconds (and, in /proc's ticks, of the children they reaped).
//
// Each program is started once, unmeasured, before the rounds, so that none meets the new
// desktop first.
//
// Every run has fresh, empty folders (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME),
// holding only the setting that keeps a first-run dialog away, so that each program starts as
// it does for a user who has dismissed it once.
//
//   orvane_bench_peers ORVANE [--runs N] [--settle-seconds S] [--measure-seconds S]
#include "desktop/trayhost.h"
#include "loadaverage.h"
#include "processcpu.h"
#include "xwatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

using namespace orvane::app::testing;
using orvane::bench::processCpuSeconds;
using Clock = std::chrono::steady_clock;

namespace {

// A file a program finds in its fresh folders, relative to them.
struct Seed {
    QString path;
    QByteArray text;
};

struct Program {
    QString name;
    QString executable;
    std::vector<Seed> seeds;
};

// The peers, found on PATH. RSIBreak greets every start with a welcome dialog until it is told
// not to, as its "do not show again" box does; Workrave shows its own status window, which is
// how it runs for everyone and stays.
std::vector<Program> peers() {
    return {
        {QStringLiteral("Workrave"), QStringLiteral("workrave"), {}},
        {QStringLiteral("RSIBreak"),
         QStringLiteral("rsibreak"),
         {{QStringLiteral("config/rsibreak.kmessagebox"),
           "[General]\ndont_show_welcome_again_for_001=4\n"}}},
    };
}

Program orvane(const QString &executable) {
    // Without the set-up done, the first launch opens the set-up window instead of settling
    // in the tray.
    return {QStringLiteral("Orvane"),
            executable,
            {{QStringLiteral("config/Orvane/Orvane.conf"), "[General]\nonboardingDone=true\n"}}};
}

struct Options {
    QString orvane;
    int runs = 5;
    int settleSeconds = 20;
    int measureSeconds = 60;
};

struct Run {
    std::optional<double> iconMs;
    double rssMiB = 0, pssMiB = 0, cpuSeconds = 0;
    int processes = 0;
};

// The program's processes: it and every descendant.
QSet<qint64> processTree(qint64 root) {
    QHash<qint64, QList<qint64>> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = f.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        children[fields.value(1).toLongLong()].append(pid);
    }
    QSet<qint64> tree{root};
    QList<qint64> todo{root};
    while (!todo.isEmpty())
        for (const qint64 child : children.value(todo.takeLast()))
            if (!tree.contains(child)) {
                tree.insert(child);
                todo.append(child);
            }
    return tree;
}

// The CPU time of each process, in seconds: its own from its CPU clock (an idle minute is a
// few milliseconds, which /proc's 10 ms ticks round to 0 or 0.01), and in ticks that of the
// children it ran and reaped (cutime + cstime), which still count in their parent.
QHash<qint64, double> cpuTimes(const QSet<qint64> &pids) {
    QHash<qint64, double> out;
    const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
    for (const qint64 pid : pids) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = f.readAll();
        const double own = processCpuSeconds(pid);
        if (own < 0)
            continue;
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        out[pid] = own + (fields.value(13).toDouble() + fields.value(14).toDouble()) / ticks;
    }
    return out;
}

// Rss and Pss summed over the processes, in MiB.
std::pair<double, double> memory(const QSet<qint64> &pids) {
    double rss = 0, pss = 0;
    for (const qint64 pid : pids) {
        QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const auto kib = [&] { return line.split(':').value(1).simplified().split(' ')[0]; };
            if (line.startsWith("Rss:"))
                rss += kib().toDouble() / 1024.0;
            else if (line.startsWith("Pss:"))
                pss += kib().toDouble() / 1024.0;
        }
    }
    return {rss, pss};
}

// When the process began, in ticks since boot: with its pid it names one process, never a
// later one given the same pid.
QByteArray startTime(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = f.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(19);
}

QHash<qint64, QByteArray> withStartTimes(const QSet<qint64> &pids) {
    QHash<qint64, QByteArray> out;
    for (const qint64 pid : pids)
        out[pid] = startTime(pid);
    return out;
}

// Signals those of `processes` that still run; returns how many did.
int signalLiving(const QHash<qint64, QByteArray> &processes, int s) {
    int living = 0;
    for (auto it = processes.begin(); it != processes.end(); ++it)
        if (!it.value().isEmpty() && startTime(it.key()) == it.value()) {
            ++living;
            if (s)
                ::kill(static_cast<pid_t>(it.key()), s);
        }
    return living;
}

// Asks the program and what it started to end, then makes sure they did: the next run must
// find the desktop, its bus names and its tray as the first did.
void stop(QProcess &p) {
    const QHash<qint64, QByteArray> tree = withStartTimes(processTree(p.processId()));
    signalLiving(tree, SIGTERM);
    if (!QTest::qWaitFor([&] { return signalLiving(tree, 0) == 0; }, 15000))
        signalLiving(tree, SIGKILL);
    p.waitForFinished(5000);
    if (!QTest::qWaitFor([&] { return signalLiving(tree, 0) == 0; }, 5000))
        std::fprintf(stderr, "a process of the program outlived SIGKILL\n");
}

enum class Measure { all, nothing };

// One start of the program, measured or not.
std::optional<Run> runOnce(const Program &program, const Options &o, XWatch &x,
                           Measure measure = Measure::all) {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const auto &[variable, folder] :
         {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
          std::pair{"XDG_CACHE_HOME", "cache"}}) {
        QDir().mkpath(dir.filePath(QLatin1String(folder)));
        env.insert(QLatin1String(variable), dir.filePath(QLatin1String(folder)));
    }
    QDir().mkpath(home);
    // What is left falls below the fresh home.
    env.remove(QStringLiteral("XDG_STATE_HOME"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const Seed &seed : program.seeds) {
        const QString path = dir.filePath(seed.path);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(seed.text) != seed.text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return std::nullopt;
        }
    }

    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    x.drain();
    const auto t0 = Clock::now();
    p.start(program.executable, {});
    if (!p.waitForStarted(30000)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program.name));
        return std::nullopt;
    }
    const qint64 root = p.processId();
    const auto settleEnd = t0 + std::chrono::seconds(o.settleSeconds);
    const int deadlineMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(settleEnd - Clock::now()).count());
    Run run;
    run.iconMs =
        x.waitEmbedded([root](qint64 pid) { return pid > 0 && processTree(root).contains(pid); },
                       t0, std::max(deadlineMs, 0));
    if (measure == Measure::nothing) {
        stop(p);
        return run;
    }
    while (Clock::now() < settleEnd && p.state() == QProcess::Running)
        QTest::qWait(
            std::clamp(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            settleEnd - Clock::now())
                                            .count()),
                       1, 200));
    if (p.state() != QProcess::Running) {
        std::fprintf(stderr, "%s ended within %d s of its start\n", qPrintable(program.name),
                     o.settleSeconds);
        return std::nullopt;
    }
    const QSet<qint64> tree = processTree(root);
    std::tie(run.rssMiB, run.pssMiB) = memory(tree);
    run.processes = static_cast<int>(tree.size());

    const QHash<qint64, double> before = cpuTimes(tree);
    QTest::qWait(o.measureSeconds * 1000);
    const QHash<qint64, double> after = cpuTimes(processTree(root));
    for (auto it = after.begin(); it != after.end(); ++it)
        run.cpuSeconds += it.value() - before.value(it.key(), 0.0);
    stop(p);
    return run;
}

struct Spread {
    double min = 0, median = 0, max = 0;
    int count = 0;
};

Spread spread(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back(), static_cast<int>(n)};
}

QString cell(const Spread &s, int decimals) {
    const auto f = [&](double d) { return QString::number(d, 'f', decimals); };
    return f(s.min) + QStringLiteral(" / ") + f(s.median) + QStringLiteral(" / ") + f(s.max);
}

struct Figures {
    Spread icon, rss, pss, cpu;
    int runs = 0;
};

Figures figures(const std::vector<Run> &runs) {
    std::vector<double> icon, rss, pss, cpu;
    for (const Run &r : runs) {
        if (r.iconMs)
            icon.push_back(*r.iconMs);
        rss.push_back(r.rssMiB);
        pss.push_back(r.pssMiB);
        cpu.push_back(r.cpuSeconds);
    }
    return {spread(icon), spread(rss), spread(pss), spread(cpu), static_cast<int>(runs.size())};
}

QString iconCell(const Figures &f) {
    if (f.icon.count == 0)
        return QStringLiteral("no XEmbed icon");
    QString text = cell(f.icon, 0);
    if (f.icon.count < f.runs)
        text += QStringLiteral(" (icon in %1 of %2 runs)").arg(f.icon.count).arg(f.runs);
    return text;
}

QString ratio(const Spread &ours, const Spread &theirs) {
    if (ours.count == 0 || theirs.count == 0 || theirs.median <= 0)
        return QStringLiteral("–");
    return QString::number(ours.median / theirs.median, 'f', 2) + QStringLiteral("×");
}

QByteArray firstLine(const QString &path, const QByteArray &key) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(line.indexOf(':') + 1).trimmed();
    return {};
}

using orvane::bench::loadAverage;

QString machine() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cpus = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    const double ramGiB =
        firstLine(QStringLiteral("/proc/meminfo"), "MemTotal").split(' ')[0].toDouble() /
        (1024.0 * 1024.0);
    return QStringLiteral("%1 × %2, %3 GiB RAM")
        .arg(cpus)
        .arg(QString::fromUtf8(firstLine(QStringLiteral("/proc/cpuinfo"), "model name")))
        .arg(QString::number(ramGiB, 'f', 1));
}

// Services the bus starts for a program (dconf's, which takes GSettings writes) run with the
// bus's environment, whose home is the user's own: give them folders of the benchmark's, so
// nothing lands in the real home. A program still reads its settings from its own fresh
// folders.
bool sendServicesToScratch(const QTemporaryDir &scratch) {
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QMap<QString, QString> env;
    env.insert(QStringLiteral("HOME"), scratch.path());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QLatin1String(variable), scratch.filePath(QLatin1String(variable)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    call << QVariant::fromValue(env);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "the session bus kept its environment: %s\n",
                     qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

int run(const Options &o) {
    std::vector<Program> programs{orvane(o.orvane)};
    for (Program &peer : peers()) {
        const QString found = QStandardPaths::findExecutable(peer.executable);
        if (found.isEmpty()) {
            std::printf("%s is not installed (no %s on PATH): skipped\n", qPrintable(peer.name),
                        qPrintable(peer.executable));
            continue;
        }
        peer.executable = found;
        programs.push_back(std::move(peer));
    }

    const QTemporaryDir scratch;
    if (!sendServicesToScratch(scratch))
        return 1;
    TrayHost tray;
    if (!tray.waitUntilReady()) {
        std::fprintf(stderr, "trayer did not come up\n");
        return 1;
    }
    XWatch x;
    const QByteArray loadBefore = loadAverage();
    std::printf("Orvane beside its peers on Xvfb + openbox + trayer: %d runs each, in turn; "
                "memory %d s after the start, CPU over the %d s after that, after one unmeasured "
                "start of each\n",
                o.runs, o.settleSeconds, o.measureSeconds);
    std::printf("load average at the start: %s\n", loadBefore.constData());
    std::fflush(stdout);

    // The first GTK 3 program on a new X server probes OpenGL for its visuals (loading Mesa's
    // software renderer, some 50 MiB) and leaves the answer on the root window for every later
    // one, as on any desktop that has been up a while: one unmeasured start of each program
    // first, so that no program pays for the desktop being new.
    for (const Program &program : programs)
        if (!runOnce(program, o, x, Measure::nothing))
            return 1;

    std::vector<std::vector<Run>> runs(programs.size());
    for (int round = 0; round < o.runs; ++round)
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const auto r = runOnce(programs[i], o, x);
            if (!r)
                return 1;
            runs[i].push_back(*r);
            std::printf(
                "  %d/%d %-9s icon %s, RSS %.1f MiB, PSS %.1f MiB (%d process%s), "
                "CPU %.3f s\n",
                round + 1, o.runs, qPrintable(programs[i].name),
                r->iconMs ? qPrintable(QString::number(*r->iconMs, 'f', 0) + QStringLiteral(" ms"))
                          : "none",
                r->rssMiB, r->pssMiB, r->processes, r->processes == 1 ? "" : "es", r->cpuSeconds);
            std::fflush(stdout);
        }

    std::vector<Figures> all;
    for (const auto &r : runs)
        all.push_back(figures(r));
    // Markdown, to paste as it stands.
    std::printf("\n%s; %s; load average %s at the start, %s at the end; %d runs each, "
                "min / median / max\n\n",
                qPrintable(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd"))),
                qPrintable(machine()), loadBefore.constData(), loadAverage().constData(), o.runs);
    std::printf("| program | exec → tray icon (ms) | RSS at %d s (MiB) | PSS at %d s (MiB) | "
                "CPU over %d s (s) |\n|---|---|---|---|---|\n",
                o.settleSeconds, o.settleSeconds, o.measureSeconds);
    for (std::size_t i = 0; i < programs.size(); ++i)
        std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(programs[i].name),
                    qPrintable(iconCell(all[i])), qPrintable(cell(all[i].rss, 1)),
                    qPrintable(cell(all[i].pss, 1)), qPrintable(cell(all[i].cpu, 3)));
    for (std::size_t i = 1; i < programs.size(); ++i)
        std::printf(
            "| Orvane ÷ %s (medians) | %s | %s | %s | %s |\n", qPrintable(programs[i].name),
            qPrintable(ratio(all[0].icon, all[i].icon)), qPrintable(ratio(all[0].rss, all[i].rss)),
            qPrintable(ratio(all[0].pss, all[i].pss)), qPrintable(ratio(all[0].cpu, all[i].cpu)));
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s ORVANE [options]\n", argv[0]);
        return 2;
    }
    Options o;
    o.orvane = QFileInfo(args[1]).absoluteFilePath();
    for (int i = 2; i < args.size(); i += 2) {
        bool number = false;
        const int v = args.value(i + 1).toInt(&number);
        if (!number || v < 1) {
            std::fprintf(stderr, "%s wants a whole number above 0\n", qPrintable(args[i]));
            return 2;
        }
        if (args[i] == QLatin1String("--runs"))
            o.runs = v;
        else if (args[i] == QLatin1String("--settle-seconds"))
            o.settleSeconds = v;
        else if (args[i] == QLatin1String("--measure-seconds"))
            o.measureSeconds = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    return run(o);
}

#include "platform/log/applog.h"
#include "platform/log/logdescribe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace orvane::app;

namespace {

QStringList readLines(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The length of one log line with this message: the fixed prefix is
// "yyyy-MM-dd HH:mm:ss.zzz LEVEL [area] (main) " and a line feed ends it.
qint64 lineBytes(const QString &area, const QString &message) {
    return 23 + 1 + 5 + 1 + (area.size() + 2) + 1 + 6 + 1 + message.toUtf8().size() + 1;
}

void writeFileOfSize(const QString &path, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(size));
}

} // namespace

TEST(AppLog, WritesTheLineFormatWithLevelsAreasAndThreadTags) {
    QTemporaryDir dir;
    {
        AppLog log(dir.path(), false);
        log.info(LogArea::idle, QStringLiteral("Away: screen locked"));
        log.warn(LogArea::session, QStringLiteral("Start refused: no timeline selected"));
        log.error(LogArea::store, QStringLiteral("Saving failed: x"));
        log.write(LogType::debug, LogArea::ui, QStringLiteral("debug"));
        log.write(LogType::fault, LogArea::ai, QStringLiteral("fault"));
        std::thread([&] { log.info(LogArea::notify, QStringLiteral("from a worker")); }).join();
        log.flush();
    }
    const QStringList lines = readLines(dir.filePath(QStringLiteral("Orvane.log")));
    ASSERT_EQ(lines.size(), 6);
    const QRegularExpression stamp(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )"));
    for (const QString &l : lines)
        EXPECT_TRUE(stamp.match(l).hasMatch()) << l.toStdString();
    EXPECT_EQ(lines[0].mid(24), QStringLiteral("INFO  [idle] (main) Away: screen locked"));
    EXPECT_EQ(lines[1].mid(24),
              QStringLiteral("WARN  [session] (main) Start refused: no timeline selected"));
    EXPECT_EQ(lines[2].mid(24), QStringLiteral("ERROR [store] (main) Saving failed: x"));
    EXPECT_EQ(lines[3].mid(24), QStringLiteral("INFO  [ui] (main) debug"));
    EXPECT_EQ(lines[4].mid(24), QStringLiteral("ERROR [ai] (main) fault"));
    EXPECT_EQ(lines[5].mid(24), QStringLiteral("INFO  [notify] (bg) from a worker"));
}

// A name from another program or from the user goes into a line as it is: nothing in it may
// start a line of its own or act on the terminal that shows the log.
TEST(AppLog, ControlCharactersInAMessageAreWrittenAsReadableEscapesOnOneLine) {
    struct Case {
        QString message;
        QString written;
    };
    const Case cases[] = {
        {u"Blocked try: Evil\n2024-01-01 00:00:00.000 ERROR [store] (main) forged"_qs,
         u"Blocked try: Evil\\n2024-01-01 00:00:00.000 ERROR [store] (main) forged"_qs},
        {u"A\r\nB\tC"_qs, u"A\\r\\nB\\tC"_qs},
        {u"Red\x1b[31m bell\a del\x7f"_qs, u"Red\\x1B[31m bell\\x07 del\\x7F"_qs},
        // C1: next line and the single-character escape sequence introducer.
        {u"NEL\u0085 CSI\u009b2J"_qs, u"NEL\\x85 CSI\\x9B2J"_qs},
        {u"\u202Eevil.exe \u2066x\u2069 \u202A\u202C line\u2028sep"_qs,
         u"\\u202Eevil.exe \\u2066x\\u2069 \\u202A\\u202C line\\u2028sep"_qs},
        // Ordinary text of every script stays as it is, and so does a backslash.
        {u"Блокнот 微信 محرر עורך 🦉 C:\\path"_qs,
         u"Блокнот 微信 محرر עורך 🦉 C:\\path"_qs},
    };
    QTemporaryDir dir;
    {
        AppLog log(dir.path(), false);
        for (const Case &c : cases)
            log.info(LogArea::blocking, c.message);
        log.flush();
    }
    const QStringList lines = readLines(dir.filePath(QStringLiteral("Orvane.log")));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[static_cast<qsizetype>(i)].mid(24),
                  QStringLiteral("INFO  [blocking] (main) ") + cases[i].written)
            << cases[i].written.toStdString();
}

TEST(AppLog, RotatesOnlyWhenALineWouldPassTheLimit) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Orvane.log"));
    const QString message = QStringLiteral("exactly at the limit");
    // The file plus this one line is exactly 5,000,000 bytes.
    writeFileOfSize(file, AppLog::rotationBytes - lineBytes(QStringLiteral("app"), message));
    AppLog log(dir.path(), false);
    log.info(LogArea::app, message);
    log.flush();
    EXPECT_EQ(QFileInfo(file).size(), AppLog::rotationBytes);
    EXPECT_FALSE(QFile::exists(log.oldFilePath()));

    log.info(LogArea::app, QStringLiteral("first of the new file"));
    log.flush();
    EXPECT_EQ(QFileInfo(log.oldFilePath()).size(), AppLog::rotationBytes);
    const QStringList lines = readLines(file);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("first of the new file")));
}

TEST(AppLog, RotatesAnOversizedFileAtCreationAndKeepsOneOldLog) {
    struct Case {
        qint64 size;
        bool rotates;
    } cases[] = {{AppLog::rotationBytes, false}, {AppLog::rotationBytes + 1, true}};
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Orvane.log"));
        writeFileOfSize(file, c.size);
        writeFileOfSize(dir.filePath(QStringLiteral("Orvane.old.log")), 7);
        AppLog log(dir.path(), false);
        log.flush();
        EXPECT_EQ(QFileInfo(file).size(), c.rotates ? 0 : c.size) << c.size;
        EXPECT_EQ(QFileInfo(log.oldFilePath()).size(), c.rotates ? c.size : 7) << c.size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }
}

TEST(AppLog, GoesOnWhenTheFolderCannotBeMade) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    writeFileOfSize(blocker, 1);
    AppLog log(blocker + QStringLiteral("/Orvane"), false);
    log.info(LogArea::app, QStringLiteral("nowhere to go"));
    log.flush(); // returns; nothing thrown, nothing written
    EXPECT_FALSE(QFile::exists(log.filePath()));
}

// A process killed outright still leaves every line its log's thread had written: no line
// waits in a buffer of the process for a flush that never comes.
TEST(AppLog, LinesReachTheFileWhileTheProcessRunsAndSurviveAKill) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Orvane.log"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Never returns: it waits for the kill once its lines are written.
        auto *log = new AppLog(dir.path(), false);
        log->info(LogArea::app, QStringLiteral("======"));
        for (int i = 0; i < 20; ++i)
            log->info(LogArea::session, QStringLiteral("line %1").arg(i));
        for (;;)
            ::pause();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (readLines(file).size() < 21 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList lines = readLines(file);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("======")));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("line 19")));
}

// Two threads flushing at once: each flush returns only once the lines written before it are on
// the disk, also when the other thread's sync was already running when it asked.
TEST(AppLog, EachOfTwoConcurrentFlushesCoversTheLinesWrittenBeforeIt) {
    QTemporaryDir dir;
    AppLog log(dir.path(), false);
    std::atomic<std::uint64_t> written{0};
    std::atomic<int> broken{0};
    auto flusher = [&](int who) {
        for (int i = 0; i < 300; ++i) {
            log.info(LogArea::app, QStringLiteral("flusher %1 line %2").arg(who).arg(i));
            const std::uint64_t before = ++written;
            log.flush();
            if (log.linesOnDisk() < before)
                ++broken;
        }
    };
    std::thread a(flusher, 1), b(flusher, 2);
    a.join();
    b.join();
    EXPECT_EQ(broken.load(), 0);
    EXPECT_EQ(readLines(log.filePath()).size(), 600);
}

TEST(LogDescribe, NamesKindPathAndMessage) {
    orvane::Error e;
    e.kind = orvane::Error::Kind::typeMismatch;
    e.path = {"Index 0", "kind"};
    e.message = "Invalid number of keys found, expected one.";
    const QString text = Log::describe(e);
    EXPECT_TRUE(text.contains(QStringLiteral("isn’t in the correct format")));
    EXPECT_TRUE(text.contains(QStringLiteral("[OrvaneCodingError 4864]")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "typeMismatch(path: Index 0.kind, Invalid number of keys found, expected one.)")));

    orvane::Error io;
    io.kind = orvane::Error::Kind::writeFailed;
    io.code = 13;
    io.message = "Cannot write \"/x\": Permission denied";
    EXPECT_TRUE(Log::describe(io).contains(QStringLiteral("[POSIX 13]")));
}

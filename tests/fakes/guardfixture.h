#pragma once

// What every desktop's guard test sets up the same way: the installed entries it reads, the
// guard over the desktop's workspace, the guard's log and hand-driven clock, and the tries it
// reported. Each desktop's fixture derives from it and adds its own clients and eyes.
#include "platform/apps/installedapps.h"
#include "platform/guard/appguard.h"

#include "fakes/logtail.h"
#include "fakes/manualtimers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvane::app::testing {

// A block as the user keeps one: this mode over these app ids.
inline orvane::Profile guardBlock(orvane::BlockMode mode, std::set<std::string> ids) {
    orvane::Profile p;
    p.id = orvane::Uuid::random();
    p.name = "Desk";
    p.mode = mode;
    p.macBundleIDs = std::move(ids);
    return p;
}

// An installed entry a test writes: its desktop id and what the file says.
struct TestEntry {
    QString id;
    QByteArray text;
};

class GuardFixture : public ::testing::Test {
protected:
    // Writes the entries where an installed app's would be and reads them as the desktop's
    // index does, in this locale. Call through ASSERT_NO_FATAL_FAILURE.
    void installEntries(std::initializer_list<TestEntry> list,
                        const QString &locale = QStringLiteral("en_US")) {
        const QString apps = entries.filePath(QStringLiteral("applications"));
        QDir().mkpath(apps);
        for (const TestEntry &e : list) {
            QFile f(apps + QLatin1Char('/') + e.id + QStringLiteral(".desktop"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(e.text);
        }
        index = std::make_shared<DesktopEntryIndex>(QStringList{apps}, locale);
    }

    // A guard over this workspace, on a fresh clock of the test's hand, reporting into
    // `reports`.
    void adoptWorkspace(std::unique_ptr<Workspace> ws) {
        clock = std::make_shared<ManualTimers>();
        guard = std::make_unique<AppGuard>(std::move(ws), log.log(), clock);
        guard->onBlocked = [this](const BlockedTry &t) { reports.push_back(t); };
    }

    // True once every window listed is as `holds` says, within the timeout (ms).
    template <class Id, class Holds>
    static bool waitEach(std::initializer_list<Id> windows, Holds holds, int timeout) {
        return QTest::qWaitFor([&] { return std::ranges::all_of(windows, holds); }, timeout);
    }

    // Lifts what the guard still holds and lets it go, so that it is gone before the clients
    // of the desktop's fixture are.
    void dropGuard() {
        if (guard && guard->isActive())
            guard->clear();
        guard.reset();
    }

    QTemporaryDir entries;
    std::shared_ptr<DesktopEntryIndex> index;
    LogTail log{LogArea::blocking}; // before the guard, which writes to it until it is gone
    std::shared_ptr<ManualTimers> clock;
    std::unique_ptr<AppGuard> guard;
    std::vector<BlockedTry> reports;
};

} // namespace orvane::app::testing

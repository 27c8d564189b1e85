#include "platform/ports/instanceclaim.h"

#include "platform/dbus/instanceclaim_dbus.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvane::app {
namespace {

// Without a session bus: an exclusive lock on a file only this user can reach. The lock goes
// with the process, also when it crashes.
class LockFileClaim final : public InstanceClaim {
public:
    LockFileClaim(const QString &path, std::chrono::milliseconds waitForName) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return; // nothing to lock: run rather than refuse to start
        const QDeadlineTimer deadline(waitForName);
        // A lock's release sends no event: look again every tenth of a second.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || deadline.hasExpired()) {
                outcome_ = errno == EWOULDBLOCK ? Outcome::taken : Outcome::ours;
                return;
            }
            QThread::msleep(100);
        }
        outcome_ = Outcome::ours;
    }
    ~LockFileClaim() override {
        if (fd_ >= 0)
            ::close(fd_);
    }

    Outcome outcome() const override { return outcome_; }
    QString means() const override { return QStringLiteral("lock file"); }
    bool askOwnerToShow() override { return false; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::ours;
};

QString runtimeFolder() {
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    if (!dir.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(dir)))
        return QFile::decodeName(dir);
    return QDir::tempPath();
}

} // namespace

std::unique_ptr<InstanceClaim> claimInstance(const QString &name,
                                             std::chrono::milliseconds waitForName) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        if (auto claim = DBusInstanceClaim::claim(bus, name, waitForName))
            return claim;
    }
    const QString file = runtimeFolder() + QLatin1Char('/') + name + QStringLiteral("-") +
                         QString::number(::getuid()) + QStringLiteral(".lock");
    return std::make_unique<LockFileClaim>(file, waitForName);
}

} // namespace orvane::app

#include "platform/filereveal.h"

#include "platform/log/applog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace orvane::app {
namespace {

class FileManagerReveal final : public FileRevealPort {
public:
    explicit FileManagerReveal(AppLog &log) : log_(log) {}

    void reveal(const QString &path) override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            openFolder(path);
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10'000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [this, path](QDBusPendingCallWatcher *w) {
                             w->deleteLater();
                             if (w->isError()) {
                                 log_.info(LogArea::ui,
                                           QStringLiteral("No file manager shows items (") +
                                               w->error().name() +
                                               QStringLiteral("); opening the log folder"));
                                 openFolder(path);
                             }
                         });
    }

private:
    void openFolder(const QString &path) {
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
        if (!QDesktopServices::openUrl(folder))
            log_.warn(LogArea::ui, QStringLiteral("The log folder could not be opened: ") +
                                       folder.toLocalFile());
    }

    AppLog &log_;
};

} // namespace

std::unique_ptr<FileRevealPort> makeFileReveal(AppLog &log) {
    return std::make_unique<FileManagerReveal>(log);
}

} // namespace orvane::app

/*
 * Asks the desktop's file manager over the session bus to show a file, and opens the containing
 * folder instead when that fails. The call is asynchronous, so reveal() returns before the outcome
 * is known; the fallback runs at once when there is no bus, otherwise from the reply handler.
 * Failures go to the log, not to the caller. The log is held by reference and must outlive this
 * object.
 */
#include "platform/ports/filereveal.h"

#include "platform/log/applog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace orvane::app {
namespace {

class FileManagerReveal final : public FileRevealPort {
public:
    FileManagerReveal(AppLog &log, FolderOpener openFolder)
        : log_(log), openFolder_(std::move(openFolder)) {}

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
        // ShowItems takes a list of URIs and a startup id, left empty here. Full encoding turns a
        // space in the path into %20.
        call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
        // Owned here: a reply coming after this reveal is gone finds nobody to call.
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10'000), &pending_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [this, path](QDBusPendingCallWatcher *w) {
                             // Deletion is deferred because the watcher is still emitting the
                             // signal that led here.
                             w->deleteLater();
                             // A reply that does not come within the 10,000 ms limit arrives here
                             // as an error too, so the folder may open with that delay.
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
        // The file's parent is what gets opened: "/var/log/foo.log" gives "/var/log".
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
        if (!openFolder_(folder))
            log_.warn(LogArea::ui, QStringLiteral("The log folder could not be opened: ") +
                                       folder.toLocalFile());
    }

    AppLog &log_;
    FolderOpener openFolder_;
    // Declared last and so destroyed first: waiting watchers go while the log and the opener their
    // handlers use still exist.
    QObject pending_;
};

} // namespace

std::unique_ptr<FileRevealPort> makeFileReveal(AppLog &log, FolderOpener openFolder) {
    // Filled in here so that openFolder_ can be called without a check.
    if (!openFolder)
        openFolder = [](const QUrl &folder) { return QDesktopServices::openUrl(folder); };
    return std::make_unique<FileManagerReveal>(log, std::move(openFolder));
}

} // namespace orvane::app

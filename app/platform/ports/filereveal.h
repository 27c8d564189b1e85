#pragma once

#include <QString>

#include <functional>
#include <memory>

class QUrl;

namespace orvane::app {

class AppLog;

// Shows one file selected in the desktop's file manager.
class FileRevealPort {
public:
    virtual ~FileRevealPort() = default;
    // Never blocks; when no file manager takes the request, the file's folder is opened.
    virtual void reveal(const QString &path) = 0;
};

// Opens a folder the way the desktop does; false when nothing took it.
using FolderOpener = std::function<bool(const QUrl &folder)>;

// The file manager through org.freedesktop.FileManager1 on the session bus, else the folder
// through `openFolder` (empty: the desktop's URL handler). `log` must outlive it.
std::unique_ptr<FileRevealPort> makeFileReveal(AppLog &log, FolderOpener openFolder = {});

} // namespace orvane::app

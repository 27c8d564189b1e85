#pragma once

#include <QString>

#include <memory>

namespace orvane::app {

class AppLog;

// Shows one file selected in the desktop's file manager.
class FileRevealPort {
public:
    virtual ~FileRevealPort() = default;
    // Never blocks; when no file manager takes the request, the file's folder is opened.
    virtual void reveal(const QString &path) = 0;
};

// The file manager through org.freedesktop.FileManager1 on the session bus, else the folder
// through the desktop's URL handler. `log` must outlive it.
std::unique_ptr<FileRevealPort> makeFileReveal(AppLog &log);

} // namespace orvane::app

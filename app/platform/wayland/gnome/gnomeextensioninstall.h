#pragma once

#include "orvane/util/result.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QProcess;

namespace orvane::app {

// Installs Orvane's GNOME Shell extension for this user, as asked: writes its files into the
// user's extension folder in the format the given shell version loads, then adds it to the
// extensions GNOME turns on (org.gnome.shell enabled-extensions, through gsettings), so the
// shell enables it when it loads it at the next login. The answer comes once, when done.
class GnomeExtensionInstall : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(orvane::Result<void>)>;

    explicit GnomeExtensionInstall(QObject *parent = nullptr);
    ~GnomeExtensionInstall() override;

    // Starts the install; `done` is called later with the outcome. One install at a time.
    void start(int shellMajor, Done done);
    bool running() const { return bool(done_); }

private:
    void runGsettings(const QStringList &arguments, std::function<void(const QString &)> next);
    void finish(orvane::Result<void> outcome);

    Done done_;
    std::unique_ptr<QProcess> process_;
};

} // namespace orvane::app

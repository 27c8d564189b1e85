/*
 * Puts the extension's files in place and then adds its uuid to GNOME's list of enabled
 * extensions, as a chain of steps that does not block on gsettings. Each gsettings run is a child
 * process whose output goes to the next step, and a failing step ends the chain. The outcomes of a
 * running install go through finish(), which hands the result over once. The stored callback
 * doubles as the busy flag, so it must stay set until the chain has ended.
 */
#include "platform/wayland/gnome/gnomeextensioninstall.h"

#include "platform/wayland/gnome/gnomeshellextension.h"

#include <QProcess>
#include <QTimer>

namespace orvane::app {

namespace {

const QString schema = QStringLiteral("org.gnome.shell");
const QString key = QStringLiteral("enabled-extensions");

orvane::Error failure(const QString &why) {
    return {orvane::Error::Kind::serviceFailed, {}, why.toStdString()};
}

} // namespace

GnomeExtensionInstall::GnomeExtensionInstall(QObject *parent) : QObject(parent) {}

// Disconnecting comes first, because killing the process makes it emit signals whose handlers
// would call finish() and the caller's callback during destruction.
GnomeExtensionInstall::~GnomeExtensionInstall() {
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(1000);
    }
}

void GnomeExtensionInstall::start(int shellMajor, Done done) {
    if (done_) {
        // This refusal bypasses finish(), which would use up the callback of the install still
        // running.
        QTimer::singleShot(0, this, [d = std::move(done)] {
            d(orvane::fail(failure(QStringLiteral("an install is already running"))));
        });
        return;
    }
    done_ = std::move(done);
    const std::optional<QString> folder = gnomeshell::userExtensionFolder();
    if (!folder) {
        finish(orvane::fail(failure(QStringLiteral("there is no home folder"))));
        return;
    }
    // The files come before the list, so a failed write leaves the user's enabled extensions as
    // they were.
    if (auto written = gnomeshell::writeExtension(*folder, shellMajor); !written) {
        finish(written);
        return;
    }
    runGsettings({QStringLiteral("get"), schema, key}, [this](const QString &out) {
        std::optional<QStringList> enabled = gnomeshell::parseStringList(out);
        if (!enabled) {
            finish(orvane::fail(
                failure(QStringLiteral("gsettings gave an unreadable list: ") + out.trimmed())));
            return;
        }
        // A repeated install ends here with success and adds no second entry.
        if (enabled->contains(gnomeshell::extensionUuid())) {
            finish({});
            return;
        }
        // gsettings replaces the whole value, so the new list has to carry the entries just read
        // as well.
        enabled->append(gnomeshell::extensionUuid());
        runGsettings({QStringLiteral("set"), schema, key, gnomeshell::formatStringList(*enabled)},
                     [this](const QString &) { finish({}); });
    });
}

void GnomeExtensionInstall::runGsettings(const QStringList &arguments,
                                         std::function<void(const QString &)> next) {
    process_ = std::make_unique<QProcess>();
    QProcess *p = process_.get();
    // A process that fails to start never emits finished, so the chain would hang without this.
    // Other errors, such as a crash, are left to the finished handler.
    connect(p, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(orvane::fail(failure(QStringLiteral("gsettings cannot be started"))));
    });
    connect(p, &QProcess::finished, this,
            [this, p, next = std::move(next)](int code, QProcess::ExitStatus status) {
                const QString out = QString::fromUtf8(p->readAllStandardOutput());
                const QString err = QString::fromUtf8(p->readAllStandardError()).trimmed();
                if (status != QProcess::NormalExit || code != 0) {
                    finish(orvane::fail(
                        failure(QStringLiteral("gsettings failed") +
                                (err.isEmpty() ? QString() : QStringLiteral(": ") + err))));
                    return;
                }
                // The next step may start another process in place of this one.
                QTimer::singleShot(0, this, [next, out] { next(out); });
            });
    p->start(QStringLiteral("gsettings"), arguments);
}

void GnomeExtensionInstall::finish(orvane::Result<void> outcome) {
    if (!done_)
        return;
    // The callback is moved out and the member cleared before the call, so running() is already
    // false inside it and a later finish() does nothing.
    Done done = std::move(done_);
    done_ = nullptr;
    if (process_)
        process_.release()->deleteLater();
    done(std::move(outcome));
}

} // namespace orvane::app

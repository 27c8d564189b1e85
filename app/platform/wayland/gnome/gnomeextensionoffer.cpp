/*
 * Tracks what GNOME Shell says about the extension and turns it into one stage for the interface
 * to show. Answers to check() and the shell's state signal both pass through take(), and stage
 * changes after construction go through set(), which announces them. The same answers fill in the
 * shell version and whether the shell knows the extension, and install() relies on both to choose
 * its steps. Outside a GNOME Wayland session nothing is sent on the bus and the stage stays
 * notOffered.
 */
#include "platform/wayland/gnome/gnomeextensionoffer.h"

#include "platform/guard/guardfactory.h"
#include "platform/wayland/gnome/gnomeextensioninstall.h"
#include "platform/wayland/gnome/gnomeshellextension.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFileInfo>

namespace orvane::app {

namespace {

const QString shellService = QStringLiteral("org.gnome.Shell");
const QString shellPath = QStringLiteral("/org/gnome/Shell");
const QString extensionsInterface = QStringLiteral("org.gnome.Shell.Extensions");

// writeExtension() writes metadata.json after extension.js, so a first install that broke off
// between the two does not count as present.
bool filesPresent() {
    const std::optional<QString> folder = gnomeshell::userExtensionFolder();
    return folder && QFileInfo::exists(*folder + QStringLiteral("/metadata.json"));
}

} // namespace

GnomeExtensionOffer::GnomeExtensionOffer(QObject *parent)
    : GnomeExtensionOffer(GuardEnvironment::fromProcess(), parent) {}

GnomeExtensionOffer::GnomeExtensionOffer(const GuardEnvironment &env, QObject *parent)
    : QObject(parent) {
    if (!applies(env))
        return;
    stage_ = Stage::checking;
    // Subscribing before check() keeps a state change from slipping by between the answer and the
    // subscription. The slot is found by its signature as text, so renaming it or changing its
    // parameters still compiles but breaks the connection at run time.
    QDBusConnection::sessionBus().connect(shellService, shellPath, extensionsInterface,
                                          QStringLiteral("ExtensionStateChanged"), this,
                                          SLOT(onExtensionStateChanged(QString, QVariantMap)));
    check();
}

// Defined here because the header only declares GnomeExtensionInstall, and unique_ptr needs the
// complete type to delete it.
GnomeExtensionOffer::~GnomeExtensionOffer() = default;

bool GnomeExtensionOffer::applies(const GuardEnvironment &env) {
    return env.wayland && env.desktopIs("GNOME");
}

// Sends two independent calls and returns at once. The version answer only fills shellMajor_; the
// extension answer alone moves the stage.
void GnomeExtensionOffer::check() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage version = QDBusMessage::createMethodCall(
        shellService, shellPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    // Properties.Get takes an interface name and a property name; the shell's interface has the
    // same name as its service.
    version << shellService << QStringLiteral("ShellVersion");
    auto *v = new QDBusPendingCallWatcher(bus.asyncCall(version), this);
    connect(v, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        // The property arrives wrapped in a D-Bus variant. A text such as "46.2" gives 46, one
        // without a version gives 0, and an error reply keeps the earlier value.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            shellMajor_ = gnomeshell::shellMajorVersion(
                              qvariant_cast<QDBusVariant>(reply.arguments().constFirst())
                                  .variant()
                                  .toString())
                              .value_or(0);
    });

    QDBusMessage info = QDBusMessage::createMethodCall(shellService, shellPath, extensionsInterface,
                                                       QStringLiteral("GetExtensionInfo"));
    info << gnomeshell::extensionUuid();
    auto *i = new QDBusPendingCallWatcher(bus.asyncCall(info), this);
    connect(i, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            set(Stage::failed, QStringLiteral("GNOME Shell does not answer on the session bus"));
            return;
        }
        take(qdbus_cast<QVariantMap>(reply.arguments().constFirst()));
    });
}

// The shell sends this signal for other extensions too, hence the uuid test. During an install it
// is dropped, and the install's callback picks the next stage.
void GnomeExtensionOffer::onExtensionStateChanged(const QString &uuid, const QVariantMap &info) {
    if (uuid == gnomeshell::extensionUuid() && stage_ != Stage::installing)
        take(info);
}

void GnomeExtensionOffer::take(const QVariantMap &info) {
    // An answer without a state means the shell has not loaded the extension; install() uses this
    // to choose between waiting for a login and enabling it at once.
    shellKnowsIt_ = info.contains(QStringLiteral("state"));
    const gnomeshell::ExtensionState state = gnomeshell::extensionState(info, filesPresent());
    switch (state) {
    // Both cases lead to the same offer, since installing writes the files and also adds the
    // extension to the enabled list.
    case gnomeshell::ExtensionState::notInstalled:
    case gnomeshell::ExtensionState::disabled:
        set(Stage::offer);
        return;
    case gnomeshell::ExtensionState::waitingForLogin:
        set(Stage::waitingForLogin);
        return;
    case gnomeshell::ExtensionState::enabled:
        set(Stage::running);
        return;
    case gnomeshell::ExtensionState::failed:
        set(Stage::failed, gnomeshell::whyNotUsable(state, info));
        return;
    }
}

void GnomeExtensionOffer::install() {
    if (stage_ != Stage::offer && stage_ != Stage::failed)
        return;
    // The version stays 0 until the shell's answer has been read. Passed on, 0 would count as
    // below 45 and select the older file format.
    if (shellMajor_ <= 0) {
        set(Stage::failed, QStringLiteral("GNOME Shell does not say its version"));
        return;
    }
    set(Stage::installing);
    // Owned by this object, so destroying the offer also stops a running gsettings and the
    // callback cannot outlive the captured pointer.
    install_ = std::make_unique<GnomeExtensionInstall>();
    install_->start(shellMajor_, [this](orvane::Result<void> outcome) {
        if (!outcome) {
            set(Stage::failed, QString::fromStdString(outcome.error().message));
            return;
        }
        if (!shellKnowsIt_) {
            set(Stage::waitingForLogin);
            return;
        }
        // Loaded and turned off: the shell turns it on at once, and says so in its signal.
        set(Stage::checking);
        // The stage has left installing by now, so onExtensionStateChanged() accepts the signal
        // this call brings about.
        QDBusMessage enable = QDBusMessage::createMethodCall(
            shellService, shellPath, extensionsInterface, QStringLiteral("EnableExtension"));
        enable << gnomeshell::extensionUuid();
        auto *e =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(enable), this);
        connect(e, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            // Asked again whether or not the call succeeded: the stage follows the state the shell
            // reports, not the reply to EnableExtension.
            check();
        });
    });
}

// Emits only on a real change, though a new reason within the same stage counts as one. Leaving
// out the reason clears the old one, and both fields are set before the signal so that its
// receivers read the new values.
void GnomeExtensionOffer::set(Stage stage, const QString &failure) {
    if (stage == stage_ && failure == failure_)
        return;
    stage_ = stage;
    failure_ = failure;
    Q_EMIT changed();
}

} // namespace orvane::app

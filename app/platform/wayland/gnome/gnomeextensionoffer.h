#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace orvane::app {

struct GuardEnvironment;
class GnomeExtensionInstall;

// Whether Orvane's GNOME Shell extension is running, and installing it when the user asks. It
// is offered in a GNOME session under Wayland only, where the guard cannot hide native apps
// without it. The state comes from the shell's org.gnome.Shell.Extensions answers and its
// ExtensionStateChanged signal, read without waiting.
class GnomeExtensionOffer : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        notOffered,      // not a GNOME session under Wayland
        checking,        // the shell has not answered yet
        offer,           // not installed, or turned off: the user may install it
        installing,      // the user asked; writing the files
        waitingForLogin, // installed; GNOME loads it at the next login
        running,         // on
        failed,          // the install or the extension failed; failure() says why
    };

    // The offer for this session (GuardEnvironment::fromProcess()).
    explicit GnomeExtensionOffer(QObject *parent = nullptr);
    GnomeExtensionOffer(const GuardEnvironment &env, QObject *parent = nullptr);
    ~GnomeExtensionOffer() override;

    static bool applies(const GuardEnvironment &env);

    Stage stage() const { return stage_; }
    // Why the install or the extension failed, in English (for the log and the detail line).
    QString failure() const { return failure_; }
    // Installs the extension for this user (the user asked): from offer or failed.
    void install();

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    // Target of the shell's signal (Qt 6.4 matches bus signals to slots by signature).
    void onExtensionStateChanged(const QString &uuid, const QVariantMap &info);

private:
    void check();
    void take(const QVariantMap &info);
    void set(Stage stage, const QString &failure = {});

    Stage stage_ = Stage::notOffered;
    QString failure_;
    int shellMajor_ = 0;
    bool shellKnowsIt_ = false;
    std::unique_ptr<GnomeExtensionInstall> install_;
};

} // namespace orvane::app

#pragma once

#include "platform/ports/loginitem.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane::app {

// The login item as an XDG autostart entry, $XDG_CONFIG_HOME/autostart/org.orvane.Orvane.desktop.
// It counts as enabled exactly when the file exists and does not say Hidden=true; a missing
// file is simply not registered. Registering writes the entry atomically (a file of its own
// in the same folder, then renamed over); unregistering removes it.
class XdgAutostart final : public LoginItem {
public:
    static QString fileName() { return QStringLiteral("org.orvane.Orvane.desktop"); }
    // $XDG_CONFIG_HOME/autostart; none without a home folder.
    static std::optional<QString> defaultFolder();

    // `program` is the absolute path the desktop starts at login.
    XdgAutostart(std::optional<QString> folder, QString program);

    int status() const override;
    [[nodiscard]] orvane::Result<void> setEnabled(bool on) override;

    QString filePath() const;

private:
    std::optional<QString> folder_;
    QString program_;
};

// One argument of an Exec key, quoted by the desktop-entry rules: `%` doubled; an argument
// holding a blank, a quote, `\`, `$` or another reserved character (or empty) put in double
// quotes with `"`, `` ` ``, `$` and `\` escaped; then escaped as a string value (`\` doubled,
// line breaks and tabs as `\n`, `\t`, `\r`).
QString desktopExecQuote(const QString &argument);

// The whole entry that starts `program`.
QByteArray autostartEntry(const QString &program);

// Whether an entry with these contents makes the desktop start the app: none (no file) does
// not, one whose main group says Hidden=true does not, any other does.
bool autostartEnabled(const std::optional<QByteArray> &contents);

} // namespace orvane::app

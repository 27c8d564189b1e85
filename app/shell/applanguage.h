#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QSettings;

namespace orvane::app {

class AppLog;
class TranslationCatalogue;

// The app's own language, apart from the desktop's: the table of languages the app speaks,
// the one in use, and the restart that applies a new choice. The choice is the settings key
// "language", absent (follow the system) or a list of exactly one code of the table.
namespace AppLanguage {

struct Language {
    QString code;
    // The language's own name for itself, never translated.
    QString name;
};

// English, Oʻzbekcha, Русский, 简体中文, 日本語, 한국어, Deutsch, Français, Español,
// Português (Brasil), Türkçe.
const std::vector<Language> &all();
inline QString key() {
    return QStringLiteral("language");
}

// The stored choice when it names a language of the table; anything else counts as absent.
std::optional<QString> stored(const QSettings &settings);
// The catalogue to use: the stored choice, else the best match of the system's languages
// among the catalogues there are, else "en".
QString chosen(const QSettings &settings, const QStringList &systemLanguages,
               const QStringList &available);
// Installs the catalogue `chosen` gives (English when it cannot be read) and makes it the
// current one. The composition root calls it once, before any text is shown.
QString use(TranslationCatalogue &catalogue, const QSettings &settings);
// The code of the catalogue in use; "en" until use() ran.
QString current();
void setCurrent(const QString &code);
// The table's name for a code; "English" for a code that is not in it.
QString name(const QString &code);

// Starts a program detached; false when it could not be started.
using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;
Starter detachedStarter();
// Starts the child that opens this program again 0.6 s from now, with --relaunched:
// /bin/sh -c 'sleep 0.6; exec "$0" --relaunched' PROGRAM. False, with an error line, when the
// child could not start: the caller must then keep running.
bool startRelaunch(const QString &program, AppLog &log, const Starter &start = detachedStarter());

} // namespace AppLanguage

} // namespace orvane::app

/*
 * Settles the interface language, applies it, and can start the program again. At startup, use
 * takes a valid stored code or else the best match for the system's languages, loads its
 * catalogue, records the code and may change the default locale. The recorded code is shared by
 * the whole process: setCurrent writes it, and current returns "en" until then. startRelaunch
 * works apart from this and takes its process starter as a parameter.
 */
#include "shell/applanguage.h"

#include "content/translationcatalogue.h"
#include "platform/log/applog.h"

#include <QProcess>
#include <QSettings>

#include <algorithm>

namespace orvane::app {

namespace {

QString &currentCode() {
    static QString code = QStringLiteral("en");
    return code;
}

bool inTable(const QString &code) {
    const auto &table = AppLanguage::all();
    return std::any_of(table.begin(), table.end(),
                       [&](const AppLanguage::Language &l) { return l.code == code; });
}

} // namespace

namespace AppLanguage {

// This table decides which codes count: a stored code or an available catalogue that is not listed
// here is ignored.
const std::vector<Language> &all() {
    static const std::vector<Language> table{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("uz"), QString::fromUtf8("O\u02BBzbekcha")},
        {QStringLiteral("ru"), QString::fromUtf8("Русский")},
        {QStringLiteral("zh-Hans"), QString::fromUtf8("简体中文")},
        {QStringLiteral("ja"), QString::fromUtf8("日本語")},
        {QStringLiteral("ko"), QString::fromUtf8("한국어")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QString::fromUtf8("Français")},
        {QStringLiteral("es"), QString::fromUtf8("Español")},
        {QStringLiteral("pt-BR"), QString::fromUtf8("Português (Brasil)")},
        {QStringLiteral("tr"), QString::fromUtf8("Türkçe")},
    };
    return table;
}

std::optional<QString> stored(const QSettings &settings) {
    const QVariant value = settings.value(key());
    QStringList list;
    // The settings file writes a one-element list as its only element.
    if (value.metaType().id() == QMetaType::QStringList)
        list = value.toStringList();
    else if (value.metaType().id() == QMetaType::QString)
        list = QStringList{value.toString()};
    // The size is tested first because front needs a non-empty list. Both "de" and a list holding
    // only "de" give "de"; a missing value, two entries or an unlisted code give none.
    if (list.size() != 1 || !inTable(list.front()))
        return std::nullopt;
    return list.front();
}

// A stored code wins without being checked against `available`; use handles a catalogue that then
// fails to load. Only codes that are both available and in the table are offered for matching.
QString chosen(const QSettings &settings, const QStringList &systemLanguages,
               const QStringList &available) {
    if (const std::optional<QString> code = stored(settings))
        return *code;
    QStringList spoken;
    for (const QString &code : available)
        if (inTable(code))
            spoken << code;
    return TranslationCatalogue::bestMatch(systemLanguages, spoken);
}

QString use(TranslationCatalogue &catalogue, const QSettings &settings) {
    QString code =
        chosen(settings, QLocale::system().uiLanguages(), TranslationCatalogue::availableCodes());
    // After a failed load, English is recorded whatever the second call returns.
    if (!catalogue.use(code)) {
        code = QStringLiteral("en");
        (void)catalogue.use(code);
    }
    setCurrent(code);
    // Dates, weekdays and lists speak the chosen language too. A language taken from the
    // system keeps the system's own locale, with its region's conventions.
    const QLocale system = QLocale::system();
    // replace works in place, so it gets a copy and the code itself keeps its hyphen: "pt-BR"
    // becomes "pt_BR" here only.
    const QLocale spoken(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
    // Only the language is compared, not the region: on a de_AT system, "de" keeps the Austrian
    // conventions, while "fr" makes French the default locale.
    if (spoken.language() != system.language())
        QLocale::setDefault(spoken);
    return code;
}

QString current() {
    return currentCode();
}

void setCurrent(const QString &code) {
    currentCode() = code;
}

QString name(const QString &code) {
    for (const Language &l : all())
        if (l.code == code)
            return l.name;
    return QStringLiteral("English");
}

// A detached process outlives the one that started it, which a relaunch depends on.
Starter detachedStarter() {
    return [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

// The shell receives the program's path as $0, outside the script text, so spaces or quotes in it
// need no escaping. It waits 0.6 seconds and then exec replaces the shell with the program. True
// means that the shell started; this function does not end the running process.
bool startRelaunch(const QString &program, AppLog &log, const Starter &start) {
    const QStringList arguments{QStringLiteral("-c"),
                                QStringLiteral("sleep 0.6; exec \"$0\" --relaunched"), program};
    if (start(QStringLiteral("/bin/sh"), arguments))
        return true;
    log.error(LogArea::app,
              QStringLiteral("Relaunch failed: /bin/sh could not start; Orvane keeps running"));
    return false;
}

} // namespace AppLanguage

} // namespace orvane::app

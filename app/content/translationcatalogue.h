#pragma once

#include "orvane/util/result.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace orvane::app {

// The app's catalogue of translated texts, switchable while the app runs. Installing a
// catalogue sends QEvent::LanguageChange to every widget, and every text function of the
// content layer looks its words up at each call, so everything shown follows at once.
class TranslationCatalogue {
public:
    // Where the build embeds the catalogues.
    static QString builtInDirectory() { return QStringLiteral(":/i18n"); }
    // The catalogue's file name for a language code of the language menu: "de" ->
    // "orvane_de.qm", "zh-Hans" -> "orvane_zh_Hans.qm".
    static QString fileName(const QString &code);
    // The codes that have a catalogue in `directory`, sorted.
    static QStringList availableCodes(const QString &directory = builtInDirectory());
    // The first of the preferred languages (BCP 47 tags such as QLocale::uiLanguages()
    // gives, "pt-PT", "zh-Hans-CN") that one of `available` serves, by exact code, then by
    // language and script, then by language alone; Chinese only by the Simplified script or
    // a region that writes it. "en" when none matches.
    static QString bestMatch(const QStringList &preferred, const QStringList &available);

    TranslationCatalogue();
    ~TranslationCatalogue();
    TranslationCatalogue(const TranslationCatalogue &) = delete;
    TranslationCatalogue &operator=(const TranslationCatalogue &) = delete;

    // Installs the catalogue of `code` from `directory` in place of the one this object
    // installed before. A code without a readable catalogue changes nothing and gives the
    // error: invalidValue for a code that is no plain name, readFailed for a missing file,
    // dataCorrupted for a file that is no catalogue.
    [[nodiscard]] orvane::Result<void> use(const QString &code,
                                           const QString &directory = builtInDirectory());
    // The code in use, empty before the first successful use().
    QString code() const { return code_; }

private:
    std::unique_ptr<QTranslator> translator_;
    QString code_;
};

} // namespace orvane::app

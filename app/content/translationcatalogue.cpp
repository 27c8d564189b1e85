/*
 * Lists, chooses and installs the app's translation files. Codes are written with hyphens and file
 * names with underscores, and the conversion here runs both ways, so the codes found in a
 * directory can go to bestMatch() and its answer on to use(). A new catalogue is loaded in full
 * before the installed one is touched, which is why a failed switch leaves the texts and the
 * stored code as they were.
 */
#include "content/translationcatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <cerrno>

namespace orvane::app {

namespace {

const QString kPrefix = QStringLiteral("orvane_");
const QString kSuffix = QStringLiteral(".qm");

// Lets "zh_Hans_CN" compare like "zh-Hans-CN".
QString normalised(QString tag) {
    return tag.replace(u'_', u'-');
}

// The script a tag writes Chinese in, from its script subtag or its region.
bool isSimplifiedChinese(const QString &tag) {
    const QStringList parts = tag.split(u'-');
    if (parts.isEmpty() || parts.front().compare(u"zh", Qt::CaseInsensitive) != 0)
        return false;
    // A bare "zh" counts as Simplified.
    if (parts.size() == 1)
        return true;
    // A script subtag decides before the region is looked at: "zh-Hant-CN" is refused although its
    // region is CN.
    for (const QString &p : parts.mid(1)) {
        if (p.compare(u"Hans", Qt::CaseInsensitive) == 0)
            return true;
        if (p.compare(u"Hant", Qt::CaseInsensitive) == 0)
            return false;
    }
    const QString region = parts.back();
    return region.compare(u"CN", Qt::CaseInsensitive) == 0 ||
           region.compare(u"SG", Qt::CaseInsensitive) == 0;
}

QString languageOf(const QString &tag) {
    return tag.section(u'-', 0, 0).toLower();
}

} // namespace

QString TranslationCatalogue::fileName(const QString &code) {
    QString base = code;
    return kPrefix + base.replace(u'-', u'_') + kSuffix;
}

QStringList TranslationCatalogue::availableCodes(const QString &directory) {
    QStringList codes;
    const QStringList files =
        QDir(directory).entryList({kPrefix + u'*' + kSuffix}, QDir::Files, QDir::Name);
    for (const QString &f : files) {
        // "orvane_zh_Hans.qm" has 17 characters; without the prefix of 7 and the suffix of 3, the
        // middle 7 are "zh_Hans", which becomes "zh-Hans".
        QString code = f.mid(kPrefix.size(), f.size() - kPrefix.size() - kSuffix.size());
        codes.push_back(code.replace(u'_', u'-'));
    }
    return codes;
}

QString TranslationCatalogue::bestMatch(const QStringList &preferred,
                                        const QStringList &available) {
    // The user's order outranks the closeness of a match: for "pt-PT" then "en", with "en" and
    // "pt-BR" available, the answer is "pt-BR".
    for (const QString &raw : preferred) {
        const QString tag = normalised(raw);
        for (const QString &code : available)
            if (code.compare(tag, Qt::CaseInsensitive) == 0)
                return code;
        const QString lang = languageOf(tag);
        // Chinese never reaches the match by language alone below, which would pair readers of one
        // script with a catalogue in the other. "zh-TW" followed by "de" therefore moves on to
        // German.
        if (lang == u"zh") {
            if (!isSimplifiedChinese(tag))
                continue;
            for (const QString &code : available)
                if (isSimplifiedChinese(code))
                    return code;
            continue;
        }
        for (const QString &code : available)
            if (languageOf(code) == lang)
                return code;
    }
    // Returned even when `available` does not list it.
    return QStringLiteral("en");
}

TranslationCatalogue::TranslationCatalogue() = default;

TranslationCatalogue::~TranslationCatalogue() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

orvane::Result<void> TranslationCatalogue::use(const QString &code, const QString &directory) {
    const auto failed = [&](orvane::Error::Kind kind, const char *why, int errorCode = 0) {
        return orvane::fail({kind, {}, code.toStdString() + ": " + why, errorCode});
    };
    // The code only ever names a file inside the directory.
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\') || code.contains(u'.'))
        return failed(orvane::Error::Kind::invalidValue, "not a language code");
    // Exactly this file: QTranslator would otherwise fall back to shorter names.
    const QString path = QDir(directory).filePath(fileName(code));
    // A folder of that name fails here too and is reported as a missing file.
    if (!QFileInfo(path).isFile())
        return failed(orvane::Error::Kind::readFailed, "no catalogue file", ENOENT);
    // Loaded into a local first, so a broken file costs only this object.
    auto next = std::make_unique<QTranslator>();
    if (!next->load(path))
        return failed(orvane::Error::Kind::dataCorrupted, "the file is no catalogue");
    // The application holds a plain pointer to the translator, so the old one is taken off its
    // list before the assignment below destroys it.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    QCoreApplication::installTranslator(translator_.get());
    code_ = code;
    return {};
}

} // namespace orvane::app

/*
 * Tests the app's translations from two sides. One half reads the .ts catalogues in the source
 * tree through readCatalogue, which turns a file into a map of messages, and compares them in a
 * chain: English against a fresh lupdate run, then the other languages against English. The other
 * half loads languages through TranslationCatalogue and asks plain functions such as durationText
 * for texts. Those functions are handed no catalogue, so the language in use is shared state, and
 * a test that reads texts must choose a language first.
 */
#include "content/blocktext.h"
#include "content/palette.h"
#include "content/steptext.h"
#include "content/timeformat.h"
#include "content/translationcatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <compare>
#include <map>
#include <set>

using namespace orvane;
using namespace orvane::app;

namespace {

// One message of a catalogue: whether it has a finished, non-empty translation.
struct CatalogueEntry {
    // Needs a translation element without a type attribute and some text; for a plural message one
    // non-empty form is enough.
    bool finished = false;
    // Set for both "vanished" and "obsolete": the message is still in the file, but the sources no
    // longer ask for it.
    bool vanished = false;
    bool numerus = false;
    QStringList texts; // the translation, or each of its plural forms
};
// A message as lupdate tells one from another: a disambiguation makes a second message of the
// same source text.
struct MessageKey {
    QString context, source, disambiguation;
    // Compares context, then source, then disambiguation, which lets the key serve in std::map and
    // std::set and groups a catalogue by context.
    std::strong_ordering operator<=>(const MessageKey &) const = default;
    bool operator==(const MessageKey &) const = default;
};
using Catalogue = std::map<MessageKey, CatalogueEntry>;

// Reads the XML as a stream and stores a message when its end tag arrives. A file that cannot be
// opened gives an empty catalogue without a test failure of its own.
Catalogue readCatalogue(const QString &path) {
    Catalogue out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context, source, disambiguation;
    CatalogueEntry entry;
    bool anyText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                // A context names itself once, before its messages, so this value stays in force
                // until the next name element.
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                // The comment element is optional: without this reset a message lacking one would
                // take over the disambiguation of the message before it.
                source.clear();
                disambiguation.clear();
                entry = {};
                entry.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
                anyText = false;
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"comment") {
                disambiguation = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QStringLiteral("type"));
                entry.vanished = type == u"vanished" || type == u"obsolete";
                // No type at all means finished; type="unfinished" leaves both finished and
                // vanished false.
                entry.finished = type.isEmpty();
                // Either the text itself or its numerus forms.
                QString text;
                // Walks to the closing tag by hand, because readElementText reports an error when
                // it meets child elements such as numerusform. The atEnd check stops the loop on
                // broken XML, where the closing tag never comes.
                while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == u"numerusform") {
                        entry.texts.push_back(xml.readElementText());
                        anyText = anyText || !entry.texts.back().isEmpty();
                    } else if (xml.isCharacters()) {
                        // Text may arrive in several pieces, hence the appending. For a plural
                        // message this also gathers the white space between the forms, which is
                        // why text is used below for singular messages alone.
                        text += xml.text();
                    }
                }
                if (!entry.numerus) {
                    entry.texts = {text};
                    anyText = !text.isEmpty();
                }
                // An empty translation does not count as finished, even when its type says nothing
                // against it.
                entry.finished = entry.finished && anyText;
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            out[{context, source, disambiguation}] = entry;
        }
    }
    // Not fatal: whatever was read before the error is still returned and checked.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

QString englishCataloguePath() {
    return QStringLiteral(ORVANE_APP_DIR "/translations/orvane_en.ts");
}

// Leaves English out because it is the reference the others are measured against. entryList gives
// bare file names, so the folder is put back in front.
QStringList otherCataloguePaths() {
    QDir dir(QStringLiteral(ORVANE_APP_DIR "/translations"));
    QStringList out;
    for (const QString &name : dir.entryList({QStringLiteral("orvane_*.ts")}, QDir::Files))
        if (name != u"orvane_en.ts")
            out.push_back(dir.filePath(name));
    return out;
}

// Qt's placeholders in a text: %1 … %99, their %L forms and %n / %Ln, each counted once.
std::multiset<QString> placeholders(const QString &text) {
    // Takes one or two digits and no leading zero, so "%123" is read as %12 followed by a plain 3.
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    std::set<QString> seen;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        QString m = it.next().captured();
        // remove changes m in place, so %L2 and %2 become the same entry.
        seen.insert(m.remove(u'L'));
    }
    return {seen.begin(), seen.end()};
}

} // namespace

// The build embeds what the .ts files hold; this checks that the English one holds every
// text the sources ask for, so no user ever sees an untranslatable text.
TEST(Translations, EnglishCatalogueHoldsEverySourceText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A new file in a temporary folder: lupdate has no older entries to merge with, and the
    // catalogue in the source tree stays untouched.
    const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
    QProcess lupdate;
    // Puts lupdate's error output into readAll, and so into the failure message below.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ORVANE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-I"), QStringLiteral(ORVANE_APP_DIR),
                   QStringLiteral("@" ORVANE_APP_TRANSLATION_SOURCES), QStringLiteral("-ts"),
                   fresh});
    // Waits up to two minutes; a program that could not be started fails here as well.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    const Catalogue found = readCatalogue(fresh);
    const Catalogue english = readCatalogue(englishCataloguePath());
    // Guards against a run that found next to nothing, which would let the loop below pass without
    // checking much.
    ASSERT_GT(found.size(), 30u);
    for (const auto &[key, entry] : found) {
        auto it = english.find(key);
        const std::string where = key.context.toStdString() + " / \"" + key.source.toStdString() +
                                  "\" (run scripts/translations)";
        // Fatal, because the next lines read through the iterator.
        ASSERT_NE(it, english.end()) << "missing from the English catalogue: " << where;
        EXPECT_FALSE(it->second.vanished) << "marked vanished: " << where;
        EXPECT_TRUE(it->second.finished) << "not finished in English: " << where;
    }
}

// Every other catalogue follows the sources as the English one does: the same messages, none
// missing and none left over.
TEST(Translations, EveryCatalogueHoldsExactlyTheEnglishSourceTexts) {
    const Catalogue english = readCatalogue(englishCataloguePath());
    std::set<MessageKey> live;
    for (const auto &[key, entry] : english)
        if (!entry.vanished)
            live.insert(key);
    const QStringList others = otherCataloguePaths();
    // The eleven languages of the menu without English. Adding a language means raising this
    // number and extending the list in EveryLanguageOfTheMenuIsEmbedded.
    ASSERT_EQ(others.size(), 10);
    for (const QString &path : others) {
        SCOPED_TRACE(path.toStdString());
        std::set<MessageKey> keys;
        for (const auto &[key, entry] : readCatalogue(path))
            if (!entry.vanished)
                keys.insert(key);
        // Two passes, one in each direction: this one finds missing messages, the next one
        // messages left over.
        for (const auto &key : live)
            EXPECT_TRUE(keys.contains(key))
                << "missing: " << key.context.toStdString() << " / \"" << key.source.toStdString()
                << "\" (run scripts/translations)";
        for (const auto &key : keys)
            EXPECT_TRUE(live.contains(key)) << "not a source text: " << key.context.toStdString()
                                            << " / \"" << key.source.toStdString() << "\"";
    }
}

// A translation that drops or invents a placeholder shows a raw "%1" or loses a name or a
// number; a plural form without %n hides the count.
TEST(Translations, EveryTranslationKeepsItsSourcesPlaceholders) {
    QStringList paths = otherCataloguePaths();
    // English is checked too, since its plural forms are translations of the source text like any
    // other.
    paths.push_back(englishCataloguePath());
    for (const QString &path : paths) {
        for (const auto &[key, entry] : readCatalogue(path)) {
            // An unfinished entry may be empty and would then fail for lacking the placeholders of
            // its source.
            if (!entry.finished || entry.vanished)
                continue;
            const std::multiset<QString> expected = placeholders(key.source);
            // Each plural form is held to the full set by itself, so a form for "one" must also
            // carry %n.
            for (const QString &text : entry.texts)
                EXPECT_EQ(placeholders(text), expected)
                    << path.toStdString() << ": " << key.context.toStdString() << " / \""
                    << key.source.toStdString() << "\" as \"" << text.toStdString() << "\"";
        }
    }
}

// Names are stored in the language they were made in and compared later (a pack's blocks, the
// builder's reuse of a block, the setup's name chips): one English text must have one
// translation wherever it is asked for, or the same block would be made twice. A text given a
// disambiguation in the code means something else and may read otherwise.
TEST(Translations, OneSourceTextHasOneTranslationInEveryContext) {
    for (const QString &path : otherCataloguePaths()) {
        // (source, disambiguation) -> context, texts
        std::map<std::pair<QString, QString>, std::pair<QString, QStringList>> first;
        for (const auto &[key, entry] : readCatalogue(path)) {
            if (!entry.finished || entry.vanished)
                continue;
            // The first context in map order sets the translation; try_emplace leaves it alone
            // when the same text comes up again, and the later one is compared with it.
            const auto [it, added] =
                first.try_emplace({key.source, key.disambiguation}, key.context, entry.texts);
            if (!added) {
                EXPECT_EQ(it->second.second, entry.texts)
                    << path.toStdString() << ": \"" << key.source.toStdString() << "\" in "
                    << it->second.first.toStdString() << " and " << key.context.toStdString();
            }
        }
    }
}

TEST(Translations, PlaceholdersAreReadAsQtReadsThem) {
    // %L2 is read as %2 and the second %1 adds nothing, which leaves two entries.
    EXPECT_EQ(placeholders(u"%1 of %L2, %1 again"_qs),
              (std::multiset<QString>{u"%1"_qs, u"%2"_qs}));
    EXPECT_EQ(placeholders(u"%Ln minutes"_qs), std::multiset<QString>{u"%n"_qs});
    // The percent sign is followed by a space, so nothing matches.
    EXPECT_EQ(placeholders(u"100% sure"_qs), std::multiset<QString>{});
}

TEST(Translations, EveryLanguageOfTheMenuIsEmbedded) {
    const QStringList expected{u"de"_qs,    u"en"_qs, u"es"_qs, u"fr"_qs, u"ja"_qs,     u"ko"_qs,
                               u"pt-BR"_qs, u"ru"_qs, u"tr"_qs, u"uz"_qs, u"zh-Hans"_qs};
    // Lists are compared in order, so the codes must also come sorted as written here.
    EXPECT_EQ(TranslationCatalogue::availableCodes(), expected);
    TranslationCatalogue catalogue;
    for (const QString &code : expected)
        EXPECT_TRUE(catalogue.use(code)) << code.toStdString();
    // The last successful use decides, and zh-Hans is last in the list.
    EXPECT_EQ(catalogue.code(), u"zh-Hans"_qs);
}

TEST(Translations, SwitchingLanguageChangesTheTextsAtOnce) {
    TranslationCatalogue catalogue;
    ASSERT_TRUE(catalogue.use(u"en"_qs));
    Profile apps;
    apps.macBundleIDs = {"a", "b", "c"};
    Profile closed;
    closed.role = BlockRole::health;
    // The 120 seconds here come back as "120 s" in both languages below.
    closed.movement = movement::TimerOnly{120};
    RoutineStep orphan;
    // A random id, looked up in the empty list given to StepText::title below, matches no block
    // and so yields the text for a deleted one.
    orphan.kind = stepkind::Focus{Uuid::random()};

    EXPECT_EQ(durationText(90), u"1 h 30 min"_qs);
    // Takes seconds, while durationText takes minutes: 60 is one minute here and 90 is an hour and
    // a half there.
    EXPECT_EQ(spokenMinutes(60), u"1 minute left"_qs);

    // The second argument names the folder to load from, so the German words below are those of
    // the test catalogue.
    ASSERT_TRUE(catalogue.use(u"de"_qs, QStringLiteral(ORVANE_TEST_I18N_DIR)));
    EXPECT_EQ(catalogue.code(), u"de"_qs);
    EXPECT_EQ(durationText(90), u"1 Std. 30 Min."_qs);
    EXPECT_EQ(durationText(5), u"5 Min."_qs);
    EXPECT_EQ(spokenMinutes(60), u"Noch 1 Minute"_qs);
    // 60 and 300 seconds ask for the singular and the plural form of one message.
    EXPECT_EQ(spokenMinutes(300), u"Noch 5 Minuten"_qs);
    // 754 seconds are 12 times 60 plus 34.
    EXPECT_EQ(clockString(754), u"12:34"_qs);
    EXPECT_EQ(OVPalette::swatch(std::nullopt).name, u"Indigoblau"_qs);
    EXPECT_EQ(title(BlockMode::onlyApps), u"Nur diese Apps"_qs);
    EXPECT_EQ(BlockText::summary(apps), u"Nur 3 Apps"_qs);
    EXPECT_EQ(BlockText::summary(closed), u"Bildschirm zu bis: 120 s aufstehen"_qs);
    EXPECT_EQ(StepText::title(orphan, {}), u"Gelöschter Arbeitsblock"_qs);

    // Back to English: nothing of German stays behind.
    ASSERT_TRUE(catalogue.use(u"en"_qs));
    EXPECT_EQ(durationText(90), u"1 h 30 min"_qs);
    EXPECT_EQ(OVPalette::swatch(std::nullopt).name, u"Indigo"_qs);
    EXPECT_EQ(BlockText::summary(closed), u"Screen closed until: stand up 120 s"_qs);
}

TEST(Translations, UnknownOrUnsafeCodesChangeNothing) {
    TranslationCatalogue catalogue;
    ASSERT_TRUE(catalogue.use(u"en"_qs));
    using K = orvane::Error::Kind;
    // A well-formed code without a catalogue fails on reading, while one with path parts or a file
    // ending is turned down as a value.
    const std::pair<QString, K> bad[] = {{u"it"_qs, K::readFailed},
                                         {u""_qs, K::invalidValue},
                                         {u"../en"_qs, K::invalidValue},
                                         {u"en/../en"_qs, K::invalidValue},
                                         {u"en.qm"_qs, K::invalidValue}};
    for (const auto &[code, kind] : bad) {
        const auto used = catalogue.use(code);
        ASSERT_FALSE(used) << code.toStdString();
        EXPECT_EQ(used.error().kind, kind) << code.toStdString();
    }
    // The failed calls must leave both the code and the loaded texts as they were.
    EXPECT_EQ(catalogue.code(), u"en"_qs);
    EXPECT_EQ(spokenMinutes(60), u"1 minute left"_qs);
    // A language with a catalogue elsewhere is not taken from the built-in folder.
    EXPECT_FALSE(catalogue.use(u"xx"_qs, QStringLiteral(ORVANE_TEST_I18N_DIR)));
}

// Preferences are tried in order and the first one with a usable catalogue wins; English is the
// answer when none has. Either separator and any letter case are accepted.
TEST(Translations, BestMatchForPreferredLanguages) {
    const QStringList available = TranslationCatalogue::availableCodes();
    struct Case {
        QStringList preferred;
        const char *code;
    };
    // it-IT then fr-CA gives fr, because Italian has no catalogue. pt-PT settles for pt-BR, but
    // zh-TW and zh-Hant-TW do not settle for zh-Hans: the script counts, not the language alone.
    const Case cases[] = {
        {{u"de-DE"_qs}, "de"},
        {{u"de_AT"_qs}, "de"},
        {{u"it-IT"_qs, u"fr-CA"_qs}, "fr"},
        {{u"it-IT"_qs}, "en"},
        {{}, "en"},
        {{u"pt-PT"_qs}, "pt-BR"},
        {{u"pt-BR"_qs}, "pt-BR"},
        {{u"zh-Hans-CN"_qs}, "zh-Hans"},
        {{u"zh-CN"_qs}, "zh-Hans"},
        {{u"zh"_qs}, "zh-Hans"},
        {{u"zh-Hant-TW"_qs, u"ja-JP"_qs}, "ja"},
        {{u"zh-TW"_qs}, "en"},
        {{u"uz-Latn-UZ"_qs}, "uz"},
        {{u"EN-us"_qs}, "en"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TranslationCatalogue::bestMatch(c.preferred, available),
                  QString::fromUtf8(c.code))
            << c.preferred.join(u',').toStdString();
}

/*
 * Covers the start sounds a block can have: the built-in list, suggestions for a profile, lookup
 * of a key and import of a user's file. A key is either the name of a built-in resource or the
 * file prefix followed by a file name in the media folder. importFile creates keys of the second
 * kind, and url() resolves both kinds to something the sound output can load. Suggestions are
 * ranked by gathering candidates from the most specific hint to the most general, then keeping the
 * first few distinct ones. Failures of an import are logged here, while a failed lookup just
 * yields no URL.
 */
#include "platform/sound/startsound.h"

#include <orvane/model/stepmedia.h>

#include "content/perlanguage.h"
#include "orvane/util/error.h"
#include "orvane/util/uuid.h"
#include "platform/log/logdescribe.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSoundResources() {
    // Needed when the resources are linked in from a static library, where nothing else would pull
    // in their registration.
    Q_INIT_RESOURCE(sounds);
}

namespace orvane::app {

void ensureSoundResources() {
    // The static initialiser runs once, also when several threads call at the same time, so
    // repeated calls cost next to nothing.
    static const bool done = (initSoundResources(), true);
    (void)done;
}

namespace {

// Ties a set of keywords to two resource names, the better match first. The span does not own its
// words: it views the arrays below, which live as long as the program.
struct KeywordRow {
    std::span<const char16_t *const> keywords;
    const char16_t *first;
    const char16_t *second;
};

// Keywords in English, Uzbek (Latin letters) and Russian; some are stems ("meditat", "трен").
constexpr std::array row1{u"coffee", u"tea",   u"kofe",    u"choy", u"чай",
                          u"кофе",   u"lunch", u"tushlik", u"обед"};
// Keywords have to be in lower case, because the profile name is lowered before it is searched.
constexpr std::array row2{u"walk", u"yur", u"sayr", u"прогул", u"outside", u"tashqari"};
constexpr std::array row3{u"pull",  u"turnik", u"gym", u"sport", u"workout", u"trening",
                          u"mashq", u"трен",   u"run", u"yugur", u"push",    u"sprint"};
constexpr std::array row4{u"stretch", u"yoga",  u"mobility", u"meditat",
                          u"breath",  u"nafas", u"cho'z",    u"растяж"};
constexpr std::array row5{u"eye", u"ko'z", u"глаз", u"water", u"suv", u"вода", u"drink"};
constexpr std::array row6{u"rest",  u"dam",    u"отдых", u"break", u"tanaffus",
                          u"relax", u"reward", u"sleep", u"uxla"};
constexpr std::array row7{u"lesson", u"dars", u"lecture", u"study", u"o'qi",   u"учеб",
                          u"урок",   u"read", u"book",    u"kitob", u"listen", u"tingla"};
constexpr std::array row8{u"write",  u"yoz",    u"пис",   u"edit", u"design",
                          u"dizayn", u"create", u"music", u"draw", u"chiz"};
constexpr std::array row9{u"code", u"kod", u"код", u"dev", u"program", u"debug", u"review"};
constexpr std::array row10{u"email", u"mail",     u"pochta",  u"почт",   u"chat",
                           u"slack", u"telegram", u"meeting", u"uchrash"};
constexpr std::array row11{u"quiz",  u"test",  u"exam",  u"imtihon",
                           u"экзам", u"flash", u"vocab", u"so'z"};

// Row order matters: when a name matches several rows, the earlier row's sounds come first and may
// fill all the places. Each name here needs a .wav resource, or url() finds nothing for it.
const std::array<KeywordRow, 11> keywordTable{{
    {row1, u"start_pour", u"rest_start"},
    {row2, u"start_birds", u"start_waves"},
    {row3, u"start_whistle", u"start_drum"},
    {row4, u"start_bell", u"start_gong"},
    {row5, u"start_chime", u"start_waves"},
    {row6, u"start_waves", u"rest_start"},
    {row7, u"start_piano", u"start_chime"},
    {row8, u"start_piano", u"start_bell"},
    {row9, u"start_digital", u"work_start"},
    {row10, u"work_start", u"start_digital"},
    {row11, u"start_chime", u"start_digital"},
}};

// Reads up to the terminating zero, so it suits only literals like those above.
QString text(const char16_t *s) {
    return QString::fromUtf16(s);
}

// The general suggestions for a profile. The mode decides before the role, and a profile with
// neither gets the work sounds. Each set holds three different keys, which lets suggested() offer
// at least two after leaving out the current one.
std::array<const char16_t *, 3> ruleKeys(const orvane::Profile &profile) {
    constexpr std::array<const char16_t *, 3> work{u"work_start", u"start_digital", u"start_piano"};
    constexpr std::array<const char16_t *, 3> rest{u"rest_start", u"start_waves", u"start_pour"};
    constexpr std::array<const char16_t *, 3> health{u"health_start", u"start_whistle",
                                                     u"start_bell"};
    constexpr std::array<const char16_t *, 3> media{u"start_gong", u"start_piano", u"health_start"};
    if (profile.mode) {
        switch (*profile.mode) {
        case orvane::BlockMode::onlyApps:
        case orvane::BlockMode::blockApps:
            return work;
        case orvane::BlockMode::allApps:
            return rest;
        case orvane::BlockMode::blockAll:
            return health;
        case orvane::BlockMode::mediaOnly:
            return media;
        }
    }
    if (profile.role) {
        switch (*profile.role) {
        case orvane::BlockRole::work:
            return work;
        case orvane::BlockRole::rest:
            return rest;
        case orvane::BlockRole::health:
            return health;
        }
    }
    return work;
}

// Gives ":/sounds/start_bell.wav" for "start_bell", the form QFileInfo understands; url() puts
// "qrc" in front to make it a URL.
QString resourcePath(const QString &key) {
    return QStringLiteral(":/sounds/") + key + QStringLiteral(".wav");
}

// Keeps both the system's message and its number, so the log line can show the cause.
orvane::Error fileError(orvane::Error::Kind kind, const std::error_code &ec) {
    return orvane::Error{kind, {}, ec.message(), ec.value()};
}

} // namespace

// The first field is the key that url() and title() match, so it must stay untranslated and equal
// to the resource name; only the title goes through tr(). The list is built through perLanguage
// because those titles depend on the language.
const std::vector<StartSound::Option> &StartSound::builtIn() {
    return perLanguage([] {
        return std::vector<Option>{
            {QStringLiteral("work_start"), tr("Marimba"), QStringLiteral("music.note")},
            {QStringLiteral("rest_start"), tr("Kalimba"), QStringLiteral("leaf.fill")},
            {QStringLiteral("health_start"), tr("Rising bells"), QStringLiteral("bell.fill")},
            {QStringLiteral("start_bell"), tr("Singing bowl"), QStringLiteral("circle.circle")},
            {QStringLiteral("start_gong"), tr("Gong"), QStringLiteral("circle.fill")},
            {QStringLiteral("start_chime"), tr("Wind chime"), QStringLiteral("wind")},
            {QStringLiteral("start_piano"), tr("Piano"), QStringLiteral("pianokeys")},
            {QStringLiteral("start_digital"), tr("Digital beep"), QStringLiteral("waveform")},
            {QStringLiteral("start_birds"), tr("Birds"), QStringLiteral("bird.fill")},
            {QStringLiteral("start_waves"), tr("Ocean wave"), QStringLiteral("water.waves")},
            {QStringLiteral("start_pour"), tr("Coffee pour"),
             QStringLiteral("cup.and.saucer.fill")},
            {QStringLiteral("start_whistle"), tr("Coach whistle"),
             QStringLiteral("megaphone.fill")},
            {QStringLiteral("start_drum"), tr("Drum roll"), QStringLiteral("flame.fill")},
            {QStringLiteral("health_done"), tr("Success"), QStringLiteral("checkmark.seal.fill")},
        };
    });
}

// Name matches come first, then symbol matches, then the mode or role. For "Read a book" with no
// symbol, mode or role, the candidates are start_piano, start_chime, work_start, start_digital and
// start_piano again, so the result is the first three. If start_piano is already the profile's
// sound, the result is start_chime, work_start and start_digital.
std::vector<QString> StartSound::suggested(const orvane::Profile &profile) {
    std::vector<QString> candidates;
    const QString name = QString::fromStdString(profile.name).toLower();
    for (const KeywordRow &row : keywordTable) {
        for (const char16_t *keyword : row.keywords) {
            // A plain substring search, which is what lets stems work: "meditat" is found in
            // "meditation".
            if (name.contains(text(keyword))) {
                candidates.push_back(text(row.first));
                candidates.push_back(text(row.second));
                // One hit is enough; a second keyword of the same row would only add the same two
                // keys again.
                break;
            }
        }
    }
    const QString symbol = QString::fromStdString(profile.symbol);
    if (symbol.startsWith(QLatin1String("figure")) || symbol.contains(QLatin1String("dumbbell"))) {
        candidates.push_back(QStringLiteral("start_whistle"));
        candidates.push_back(QStringLiteral("start_bell"));
    }
    if (symbol.contains(QLatin1String("cup")) || symbol.contains(QLatin1String("mug")))
        candidates.push_back(QStringLiteral("start_pour"));
    if (symbol.contains(QLatin1String("book")) || symbol.contains(QLatin1String("graduation")))
        candidates.push_back(QStringLiteral("start_piano"));
    // Added for every profile, so there are suggestions even when the name and symbol say nothing.
    for (const char16_t *key : ruleKeys(profile))
        candidates.push_back(text(key));

    // Stays empty when the profile has no start sound, and then equals no candidate.
    const std::optional<QString> current =
        profile.startSound ? std::optional(QString::fromStdString(*profile.startSound))
                           : std::nullopt;
    std::vector<QString> picked;
    for (const QString &key : candidates) {
        if (picked.size() == 3)
            break;
        // Skips the sound already in use and repeats, which are common because several hints share
        // sounds. The first occurrence keeps its place.
        if (key == current || std::find(picked.begin(), picked.end(), key) != picked.end())
            continue;
        picked.push_back(key);
    }
    return picked;
}

// An unknown key is returned as it stands, so a profile with a key no longer in the list still
// shows something.
QString StartSound::title(const QString &key) {
    if (key == noneKey)
        return tr("Silent");
    if (key.startsWith(filePrefix))
        return tr("Your file");
    for (const Option &option : builtIn())
        if (option.key == key)
            return option.title;
    return key;
}

bool StartSound::isPlainFileName(const QString &name) {
    return orvane::isPlainFileName(name.toStdString());
}

// Returns no URL for an unusable name or a file that is not there, so a caller can treat a deleted
// import and an unknown key alike. The existence check is made anew at each call.
std::optional<QUrl> StartSound::url(const QString &key, const QString &mediaFolder) {
    if (key.startsWith(filePrefix)) {
        // A stored key is outside input: only a plain name inside the media folder is used,
        // never a path that leads elsewhere.
        const QString name = key.mid(filePrefix.size());
        // With an empty folder the path built below would start at the root of the file system.
        if (!isPlainFileName(name) || mediaFolder.isEmpty())
            return std::nullopt;
        const QFileInfo file(mediaFolder + QLatin1Char('/') + name);
        if (!file.isFile())
            return std::nullopt;
        // The media folder may be given as a relative path, while a file URL needs an absolute
        // one.
        return QUrl::fromLocalFile(file.absoluteFilePath());
    }
    // The key becomes part of a resource path, so it is held to the same rule as a file name.
    if (!isPlainFileName(key))
        return std::nullopt;
    // Static, and callable before a SoundPlayer exists, so it cannot count on the player's
    // constructor having registered the resources.
    ensureSoundResources();
    if (!QFileInfo::exists(resourcePath(key)))
        return std::nullopt;
    // The "qrc" scheme also tells the Qt output to use its low-latency effect player instead of
    // the media player.
    return QUrl(QStringLiteral("qrc") + resourcePath(key));
}

// Copies the file into the media folder under a new random name and returns the key for it. The
// profile then no longer depends on the original, which may be moved or deleted.
orvane::Result<QString> StartSound::importFile(const QString &chosenPath,
                                               const QString &mediaFolder, AppLog &log) {
    const QFileInfo chosen(chosenPath);
    const QString chosenName = chosen.fileName();
    // Each failure leaves through here, so it is logged once, with the file's name but not its
    // folder.
    auto failed = [&](orvane::Error error) -> orvane::Result<QString> {
        log.error(LogArea::sound, QStringLiteral("Importing sound ") + chosenName +
                                      QStringLiteral(" failed: ") + Log::describe(error));
        return orvane::fail(std::move(error));
    };

    const std::filesystem::path source = chosenPath.toStdString();
    std::error_code ec;
    // Only a regular file is copied: reading a pipe or a device could block for ever.
    if (!std::filesystem::is_regular_file(source, ec))
        return failed(
            ec ? fileError(orvane::Error::Kind::readFailed, ec)
               : orvane::Error{orvane::Error::Kind::readFailed, {}, "not a regular file", EINVAL});
    const std::filesystem::path folder = mediaFolder.toStdString();
    // Returns false when the folder already exists, which is no error, so `ec` is tested instead
    // of the result.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return failed(fileError(orvane::Error::Kind::writeFailed, ec));

    // Only the last extension is kept, in lower case: "Song.MP3" becomes a random name ending in
    // ".mp3". A file without one gets no trailing dot.
    const QString suffix = chosen.suffix().toLower();
    const QString newName = QString::fromStdString(orvane::Uuid::random().toString()) +
                            (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    // With no options set, an existing target is reported as an error and not overwritten, so an
    // import cannot replace an earlier sound.
    std::filesystem::copy_file(source, folder / newName.toStdString(),
                               std::filesystem::copy_options::none, ec);
    if (ec)
        return failed(fileError(orvane::Error::Kind::writeFailed, ec));

    log.info(LogArea::sound,
             QStringLiteral("Imported sound ") + chosenName + QStringLiteral(" as ") + newName);
    // url() strips this prefix again and looks for the rest in the media folder, so both calls
    // must be given the same folder.
    return filePrefix + newName;
}

// The type check comes before the copy, so a file of another kind leaves nothing in the media
// folder.
std::optional<QString> StartSound::importChosen(const QString &chosenPath,
                                                const QString &mediaFolder, AppLog &log) {
    // The chooser offers audio files only, but a typed name can be anything.
    if (!QMimeDatabase().mimeTypeForFile(chosenPath).name().startsWith(QLatin1String("audio/"))) {
        log.error(LogArea::sound,
                  QStringLiteral("Importing sound ") + QFileInfo(chosenPath).fileName() +
                      QStringLiteral(" failed: ") +
                      Log::describe(orvane::Error{
                          orvane::Error::Kind::dataCorrupted, {}, "not an audio file", 0}));
        return std::nullopt;
    }
    // importFile has logged a failure; the caller only learns there is no new key.
    auto imported = importFile(chosenPath, mediaFolder, log);
    return imported ? std::optional<QString>(*imported) : std::nullopt;
}

} // namespace orvane::app

/*
 * Checks sounds from the stored key to the call that plays them. A key is either the name of a
 * built-in sound or "file:" with a name in the media folder; StartSound resolves, titles, suggests
 * and imports keys, and SoundPlayer turns them into loads and plays. The built-in files are parsed
 * and measured as WAV data, and file handling runs in temporary folders. The player works over a
 * fake output that writes down its loads, plays and stops, and tests compare that whole list, so
 * an extra call or a wrong order fails as well.
 */
#include "library/filechoosers.h"
#include "platform/sound/deferredsoundoutput.h"
#include "platform/sound/soundplayer.h"
#include "platform/sound/startsound.h"

#include "app/servicestest_support.h"
#include "fakes/fakesoundoutput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <map>

using namespace orvane::app;
using orvane::app::test::FakeSoundOutput;
using orvane::app::test::TestLog;

namespace {

// The parts of a WAV file the sound check needs.
struct Wav {
    // The numbers stay 0 until a format chunk has been read.
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    // Filled from 16-bit data alone; with another sample size it stays empty.
    std::vector<qint16> samples;
    // Correct for one channel, since the samples of several channels would be counted together. At
    // a rate of 22050, 15876 samples make 0.72 seconds; a rate of 0 gives 0 instead of a division
    // by zero.
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Walks the chunks of a RIFF file and picks out the format and the samples, skipping chunks it
// does not know. Returns nothing for a wrong header, a chunk that runs past the end or a file
// without a format; a file without sample data still gives a Wav, with no samples.
std::optional<Wav> parseWav(const QByteArray &bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wav wav;
    bool haveFormat = false;
    // The chunks begin after "RIFF", a four-byte size and "WAVE".
    qsizetype at = 12;
    // A chunk needs eight bytes for its name and size; fewer left over at the end are ignored.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is touched, so the reads below stay inside the bytes.
        if (body + qsizetype(size) > bytes.size())
            return std::nullopt;
        const char *p = bytes.constData() + body;
        if (id == "fmt " && size >= 16) {
            // The fields lie at fixed offsets: format 0, channels 2, rate 4, bits 14. The last one
            // ends at byte 16, hence the smallest size accepted above.
            wav.format = qFromLittleEndian<quint16>(p);
            wav.channels = qFromLittleEndian<quint16>(p + 2);
            wav.rate = int(qFromLittleEndian<quint32>(p + 4));
            wav.bits = qFromLittleEndian<quint16>(p + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            // Steps over whole samples: with a size of 5 it reads at 0 and 2 and leaves the odd
            // last byte. Data that comes before the format chunk is skipped, as its sample size is
            // not known yet.
            for (quint32 i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(qFromLittleEndian<qint16>(p + i));
        }
        // A chunk of odd size is followed by a padding byte. One at 12 with size 5 has its body at
        // 20, so the next starts at 26; without the padding the next name would be read one byte
        // off.
        at = body + size + (size & 1);
    }
    if (!haveFormat)
        return std::nullopt;
    return wav;
}

// Every sound file with the length the script gives it.
const std::map<QString, double> expectedLengths{
    {QStringLiteral("work_start"), 0.72},    {QStringLiteral("rest_start"), 0.85},
    {QStringLiteral("health_start"), 1.14},  {QStringLiteral("health_done"), 0.84},
    {QStringLiteral("blocked"), 0.34},       {QStringLiteral("session_end"), 0.96},
    {QStringLiteral("start_bell"), 1.60},    {QStringLiteral("start_gong"), 1.60},
    {QStringLiteral("start_chime"), 1.10},   {QStringLiteral("start_piano"), 0.98},
    {QStringLiteral("start_digital"), 0.38}, {QStringLiteral("start_birds"), 0.64},
    {QStringLiteral("start_waves"), 1.60},   {QStringLiteral("start_pour"), 1.20},
    {QStringLiteral("start_whistle"), 0.70}, {QStringLiteral("start_drum"), 1.12},
};

// Joins the event sounds and the start sounds on offer. A key in both lists is kept once, so the
// test below counts files and not uses.
QStringList allKeys() {
    QStringList keys;
    for (Sound s : orvane::allCases<Sound>())
        keys << rawValue(s);
    for (const StartSound::Option &o : StartSound::builtIn())
        keys << o.key;
    keys.removeDuplicates();
    return keys;
}

} // namespace

// Measures the real files, so a sound that was left out, truncated, silent or saved in another
// format is noticed here and not by ear.
TEST(SoundResources, EveryKeyHasAShortAudibleMonoWav) {
    const QStringList keys = allKeys();
    // Must agree with the table of lengths; a new sound needs an entry in both places.
    EXPECT_EQ(keys.size(), 16);
    for (const QString &key : keys) {
        SCOPED_TRACE(key.toStdString());
        const std::optional<QUrl> url = StartSound::url(key, QString());
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->scheme(), QStringLiteral("qrc"));
        // QFile opens resources by a path with a leading colon, not by a qrc URL, so qrc:/a.wav
        // becomes :/a.wav.
        QFile file(QLatin1Char(':') + url->path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<Wav> wav = parseWav(file.readAll());
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->format, 1); // PCM
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bits, 16);
        EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << wav->rate;
        ASSERT_TRUE(expectedLengths.contains(key));
        // One millisecond of tolerance is about 22 samples at a rate of 22050.
        EXPECT_NEAR(wav->seconds(), expectedLengths.at(key), 0.001);

        double peak = 0;
        double sumSquares = 0;
        for (qint16 s : wav->samples) {
            // Scales a sample to the range from -1 up to just below 1.
            const double v = s / 32768.0;
            peak = std::max(peak, std::abs(v));
            sumSquares += v * v;
        }
        // The divisor is at least 1, so a file without samples gives 0 and fails the checks below
        // instead of dividing by zero.
        const double rms = std::sqrt(sumSquares / std::max<std::size_t>(1, wav->samples.size()));
        // The peak shows that the sound gets loud at some point, the root mean square that it is
        // more than a single click in silence.
        EXPECT_GT(peak, 0.5);
        EXPECT_LT(peak, 0.99); // headroom: nothing clips
        EXPECT_GT(rms, 0.05);
        // Ends in silence, so a sound cut off or started over does not click.
        ASSERT_FALSE(wav->samples.empty());
        // 200 out of 32768 is about 0.6 percent of full scale.
        EXPECT_LT(std::abs(wav->samples.back()), 200);
    }
}

// Keys matched by name or symbol come first, and the keys for the mode or role fill up to three
// places without repeats. "Brunch" with allApps gets start_whistle and start_drum for the match,
// then rest_start for the mode.
TEST(StartSound, SuggestsByNameSymbolAndRule) {
    struct Case {
        const char *name;
        std::string blockName;
        std::string symbol;
        std::optional<orvane::BlockMode> mode;
        std::optional<orvane::BlockRole> role;
        std::optional<std::string> startSound;
        std::vector<const char *> expected;
    };
    using orvane::BlockMode;
    using orvane::BlockRole;
    // Leaving out the current start sound can make the list shorter: allApps with rest_start
    // already set gives start_waves and start_pour and no third key.
    const std::vector<Case> cases{
        {"name and cup symbol, rest role",
         "Morning coffee",
         "cup.and.saucer.fill",
         std::nullopt,
         BlockRole::rest,
         std::nullopt,
         {"start_pour", "rest_start", "start_waves"}},
        {"two keyword rows, in table order",
         "Write code",
         "laptopcomputer",
         BlockMode::onlyApps,
         std::nullopt,
         std::nullopt,
         {"start_piano", "start_bell", "start_digital"}},
        {"nothing matches: the rule's keys",
         "Zzz",
         "star",
         BlockMode::mediaOnly,
         std::nullopt,
         std::nullopt,
         {"start_gong", "start_piano", "health_start"}},
        {"no mode, no role: the work keys",
         "Qqq",
         "star",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {"work_start", "start_digital", "start_piano"}},
        {"the mode wins over the role",
         "Qqq",
         "star",
         BlockMode::blockAll,
         BlockRole::rest,
         std::nullopt,
         {"health_start", "start_whistle", "start_bell"}},
        {"the current start sound is never suggested",
         "Qqq",
         "star",
         BlockMode::allApps,
         std::nullopt,
         "rest_start",
         {"start_waves", "start_pour"}},
        {"Cyrillic names are lower-cased before matching",
         "ЧАЙ",
         "star",
         BlockMode::onlyApps,
         std::nullopt,
         std::nullopt,
         {"start_pour", "rest_start", "work_start"}},
        {"a plain substring test: brunch contains run",
         "Brunch",
         "star",
         BlockMode::allApps,
         std::nullopt,
         std::nullopt,
         {"start_whistle", "start_drum", "rest_start"}},
        {"figure symbols and dumbbells",
         "Qqq",
         "figure.walk",
         BlockMode::allApps,
         std::nullopt,
         "start_whistle",
         {"start_bell", "rest_start", "start_waves"}},
        {"a book symbol",
         "Qqq",
         "book.closed",
         BlockMode::blockAll,
         std::nullopt,
         std::nullopt,
         {"start_piano", "health_start", "start_whistle"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each case, so a mode or role from the case before cannot affect the
        // result.
        orvane::Profile p;
        p.name = c.blockName;
        p.symbol = c.symbol;
        p.mode = c.mode;
        p.role = c.role;
        p.startSound = c.startSound;
        std::vector<QString> expected;
        for (const char *k : c.expected)
            expected.push_back(QString::fromUtf8(k));
        // Compares as a list, so the order of the suggestions counts too.
        EXPECT_EQ(StartSound::suggested(p), expected);
    }
}

// Any imported file has the same title, whatever its name. A key that is not known comes back
// unchanged, so there is still something to show for it.
TEST(StartSound, TitlesOfKeys) {
    EXPECT_EQ(StartSound::title(QStringLiteral("none")), QStringLiteral("Silent"));
    EXPECT_EQ(StartSound::title(QStringLiteral("file:ABC.mp3")), QStringLiteral("Your file"));
    EXPECT_EQ(StartSound::title(QStringLiteral("start_pour")), QStringLiteral("Coffee pour"));
    EXPECT_EQ(StartSound::title(QStringLiteral("health_done")), QStringLiteral("Success"));
    EXPECT_EQ(StartSound::title(QStringLiteral("mystery")), QStringLiteral("mystery"));
}

// A stored key is outside input: an imported file counts only as one plain name inside the
// media folder, never as a path that leads out of it.
TEST(StartSound, ResolvesOnlyPlainNamesInsideTheMediaFolder) {
    // The files in the subfolder and outside the media folder really exist. When their keys give
    // nothing, it is the form of the key that was refused and not a file that was missing.
    QTemporaryDir root;
    const QString media = root.filePath(QStringLiteral("Media"));
    ASSERT_TRUE(QDir().mkpath(media + QStringLiteral("/sub")));
    for (const QString &path :
         {media + QStringLiteral("/A.mp3"), media + QStringLiteral("/sub/B.mp3"),
          root.filePath(QStringLiteral("outside.mp3"))}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // "file:sub", "file:." and "file:.." name folders that exist, so being there is not enough:
    // the key must lead to a file. Built-in names are just as strict, and neither a path nor an
    // extension is accepted with them.
    const std::vector<std::pair<const char *, bool>> cases{
        {"file:A.mp3", true},
        {"file:", false},
        {"file:missing.mp3", false},
        {"file:../outside.mp3", false},
        {"file:sub/B.mp3", false},
        {"file:/etc/passwd", false},
        {"file:.", false},
        {"file:..", false},
        {"file:sub", false},
        {"work_start", true},
        {"../sounds/work_start", false},
        {"work_start.wav", false},
        {"none", false},
        {"", false},
    };
    for (auto [key, found] : cases) {
        SCOPED_TRACE(key);
        const std::optional<QUrl> url = StartSound::url(QString::fromUtf8(key), media);
        EXPECT_EQ(url.has_value(), found);
    }
    // An imported sound resolves to a local file, while the built-in ones come from the resources.
    EXPECT_EQ(StartSound::url(QStringLiteral("file:A.mp3"), media),
              QUrl::fromLocalFile(media + QStringLiteral("/A.mp3")));
}

TEST(StartSound, ImportsUnderANewNameWithTheExtensionInLowerCase) {
    QTemporaryDir root;
    TestLog log;
    const QString chosen = root.filePath(QStringLiteral("Bell.AIFF"));
    {
        // The inner scope closes the file, so its bytes are on disk before the import reads them.
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not really a sound");
    }
    const QString media = root.filePath(QStringLiteral("data/Media")); // made on the way
    // The import copies without decoding: this text passes as a sound and comes back byte for
    // byte.
    const auto key = StartSound::importFile(chosen, media, log.log());
    ASSERT_TRUE(key.has_value());
    // The new name is a UUID in upper case, so two imports of files with the same name do not
    // overwrite each other. The captured part leaves out "file:" and is the name inside the media
    // folder.
    const QRegularExpression form(QStringLiteral(
        "^file:([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.aiff)$"));
    const auto match = form.match(*key);
    ASSERT_TRUE(match.hasMatch()) << key->toStdString();
    QFile copy(media + QLatin1Char('/') + match.captured(1));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("not really a sound"));
    // The chosen file is copied, not moved.
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(log.lines(),
              (QStringList{QStringLiteral("INFO  [sound] Imported sound Bell.AIFF as ") +
                           match.captured(1)}));
    // Closes the circle: the key the import returned must be one that url() accepts.
    EXPECT_TRUE(StartSound::url(*key, media).has_value());
}

TEST(StartSound, ImportFailuresAreLoggedAndGiveNoKey) {
    QTemporaryDir root;
    const QString sound = root.filePath(QStringLiteral("ok.wav"));
    {
        // An existing, readable file, so in the case that uses it the folder is the one thing that
        // can fail.
        QFile f(sound);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString fifo = root.filePath(QStringLiteral("pipe.wav"));
    // Opening a pipe for reading waits until something writes to it. An import that did so would
    // hang here, so it has to look at the kind of file first.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // No folder can be created below a plain file, whatever the permissions, so this failure comes
    // even when the tests run as root.
    const QString blocker = root.filePath(QStringLiteral("blocker"));
    {
        QFile f(blocker); // a file where the media folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char *name;
        QString chosen;
        QString media;
        const char *chosenName;
    };
    const std::vector<Case> cases{
        {"missing file", root.filePath(QStringLiteral("gone.wav")),
         root.filePath(QStringLiteral("M")), "gone.wav"},
        {"a pipe is never read", fifo, root.filePath(QStringLiteral("M")), "pipe.wav"},
        {"the folder cannot be made", sound, blocker + QStringLiteral("/Media"), "ok.wav"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case, so that exactly one line can be expected; the name in it is
        // the file's own, without its folder.
        TestLog log;
        EXPECT_FALSE(StartSound::importFile(c.chosen, c.media, log.log()).has_value());
        const QStringList lines = log.lines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ERROR [sound] Importing sound ") +
                                        QString::fromUtf8(c.chosenName) +
                                        QStringLiteral(" failed: ")))
            << lines[0].toStdString();
    }
}

// Sounds go off only for a real false or the text "false"; other values, even 0 or "no", leave
// them on. An odd entry in the settings thus cannot silence the program.
TEST(SoundPlayer, ReadsTheSettingsStrictly) {
    EXPECT_TRUE(SoundPlayer::enabledFrom(QVariant()));
    EXPECT_TRUE(SoundPlayer::enabledFrom(true));
    EXPECT_FALSE(SoundPlayer::enabledFrom(false));
    EXPECT_FALSE(
        SoundPlayer::enabledFrom(QStringLiteral("false"))); // as the settings file keeps it
    EXPECT_TRUE(SoundPlayer::enabledFrom(QStringLiteral("no")));
    EXPECT_TRUE(SoundPlayer::enabledFrom(0));

    // Numbers and texts that hold a number are limited to 0.1 up to 1.0, so 7.0 becomes 1.0 and
    // 0.0 becomes 0.1. What is not a finite number falls back to 0.8, and so does true, which
    // would otherwise convert to 1.
    const std::vector<std::pair<QVariant, float>> volumes{
        {QVariant(), 0.8f},
        {QVariant(0.25), 0.25f},
        {QVariant(1), 1.0f},
        {QVariant(QStringLiteral("0.5")), 0.5f},
        {QVariant(QStringLiteral("loud")), 0.8f},
        {QVariant(QStringLiteral("nan")), 0.8f},
        {QVariant(true), 0.8f},
        {QVariant(7.0), 1.0f},
        {QVariant(-1.0), 0.1f},
        {QVariant(0.0), 0.1f},
        {QVariant(QStringLiteral("inf")), 0.8f},
    };
    for (const auto &[value, expected] : volumes) {
        SCOPED_TRACE(value.toString().toStdString());
        EXPECT_FLOAT_EQ(SoundPlayer::volumeFrom(value), expected);
    }
}

namespace {
// A player over the fake output, with settings a test can change between two calls. The player is
// declared last and so destroyed first, while the settings it reads and the folder still exist.
struct PlayerFixture {
    QTemporaryDir media;
    std::map<QString, QVariant> settings;
    // Not owned: it points to the output inside the player and is valid as long as the player is.
    FakeSoundOutput *output = nullptr;
    std::unique_ptr<SoundPlayer> player;

    PlayerFixture() {
        auto o = std::make_unique<FakeSoundOutput>();
        // Taken before the move below, after which `o` is empty.
        output = o.get();
        player =
            std::make_unique<SoundPlayer>(std::move(o), media.path(), [this](const QString &k) {
                // Looks the setting up on each call, so changes take effect at once. A missing key
                // gives an invalid QVariant, as for a setting never saved: sounds on, volume 0.8.
                // The lambda holds `this`, so the fixture must not be moved.
                auto it = settings.find(k);
                return it == settings.end() ? QVariant() : it->second;
            });
    }
};
} // namespace

// With sounds off nothing is even loaded. The second argument marks a preview, which the user
// asked to hear and which therefore ignores the switch, for event sounds and start sounds alike.
TEST(SoundPlayer, SoundsOffPlaysNothingButAPreview) {
    PlayerFixture f;
    f.settings[QStringLiteral("soundsEnabled")] = false;
    f.player->play(Sound::workStart);
    f.player->playKey(QStringLiteral("start_gong"));
    EXPECT_TRUE(f.output->entries().isEmpty());
    f.player->play(Sound::workStart, true);
    f.player->playKey(QStringLiteral("start_gong"), true);
    EXPECT_EQ(f.output->entries(), (QStringList{QStringLiteral("load work_start.wav"),
                                                QStringLiteral("play work_start.wav 0.8"),
                                                QStringLiteral("load start_gong.wav"),
                                                QStringLiteral("play start_gong.wav 0.8")}));
}

// The second play adds no load, so the sound is kept, while the volume is read again for each
// play.
TEST(SoundPlayer, LoadsOnceAndPlaysAtTheCurrentVolume) {
    PlayerFixture f;
    f.player->play(Sound::blocked);
    f.settings[QStringLiteral("soundsVolume")] = 0.5;
    f.player->play(Sound::blocked);
    EXPECT_EQ(f.output->entries(), (QStringList{QStringLiteral("load blocked.wav"),
                                                QStringLiteral("play blocked.wav 0.8"),
                                                QStringLiteral("play blocked.wav 0.5")}));
}

// Start sounds replace each other so that two long ones do not overlap. The stop comes before the
// new load, and the event sound played in between gets no stop.
TEST(SoundPlayer, ANewStartSoundStopsThePreviousOneButNotAnEventSound) {
    PlayerFixture f;
    f.player->playKey(QStringLiteral("start_bell"));
    f.player->play(Sound::blocked);
    f.player->playKey(QStringLiteral("start_gong"));
    // Adds no entry at all: it plays nothing and does not stop the gong either.
    f.player->playKey(QStringLiteral("none"));
    EXPECT_EQ(f.output->entries(),
              (QStringList{
                  QStringLiteral("load start_bell.wav"), QStringLiteral("play start_bell.wav 0.8"),
                  QStringLiteral("load blocked.wav"), QStringLiteral("play blocked.wav 0.8"),
                  QStringLiteral("stop start_bell.wav"), QStringLiteral("load start_gong.wav"),
                  QStringLiteral("play start_gong.wav 0.8")}));
}

// None of the three keys resolves to a file at first, so the output is not even asked to load one.
TEST(SoundPlayer, MissingOrUnreadableFilesPlayNothingAndAreTriedAgain) {
    PlayerFixture f;
    const QString key = QStringLiteral("file:mine.ogg");
    f.player->playKey(key);
    f.player->playKey(QStringLiteral("no_such_sound"));
    f.player->playKey(QStringLiteral("file:../escape.ogg"));
    EXPECT_TRUE(f.output->entries().isEmpty());

    // Once the file is there, it plays; one that cannot be decoded is not kept.
    QFile file(f.media.filePath(QStringLiteral("mine.ogg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An empty file will do, since the fake is told which names it cannot load.
    file.close();
    // The first attempt now reaches the output and fails there. The second "load" in the list
    // below shows that the failure was not remembered; a sound kept as broken would stay silent
    // until a restart.
    f.output->unloadable << QStringLiteral("mine.ogg");
    f.player->playKey(key);
    f.output->unloadable.clear();
    f.player->playKey(key);
    EXPECT_EQ(f.output->entries(),
              (QStringList{QStringLiteral("load mine.ogg"), QStringLiteral("load mine.ogg"),
                           QStringLiteral("play mine.ogg 0.8")}));
}

// The output is chosen when the player first loads a sound, and only then: a run that plays
// nothing never asks the sound server for its devices.
TEST(SoundPlayer, TheOutputIsChosenOnceAtTheFirstSound) {
    int choices = 0;
    FakeSoundOutput *chosen = nullptr;
    auto deferred = std::make_unique<DeferredSoundOutput>([&]() -> std::unique_ptr<SoundOutput> {
        ++choices;
        auto output = std::make_unique<FakeSoundOutput>();
        // Keeps a view of the output that the deferred one takes over, to read its entries later.
        chosen = output.get();
        return output;
    });
    SoundPlayer player(std::move(deferred), QString(), [](const QString &) { return QVariant(); });
    // Creating the player alone must not choose.
    EXPECT_EQ(choices, 0);
    player.play(Sound::blocked);
    player.play(Sound::workStart);
    player.play(Sound::blocked);
    // Three plays with two different sounds and still one choice, so later loads go to the same
    // output.
    EXPECT_EQ(choices, 1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->entries(), (QStringList{QStringLiteral("load blocked.wav"),
                                              QStringLiteral("play blocked.wav 0.8"),
                                              QStringLiteral("load work_start.wav"),
                                              QStringLiteral("play work_start.wav 0.8"),
                                              QStringLiteral("play blocked.wav 0.8")}));
}

// The cue depends on both the phase left and the phase entered: Focus{1} to Focus{2} would be a
// new block, but Paused to Focus{2} is the same block going on and stays silent.
TEST(SoundPlayer, CueForEachEnteredPhase) {
    using namespace orvane::phase;
    // Sets the phase alone; the other parts of the state keep their defaults.
    auto state = [](orvane::Phase p) {
        orvane::SessionState s;
        s.phase = std::move(p);
        return s;
    };
    const Paused paused{orvane::resume::Focus{2, 300}};
    struct Case {
        const char *name;
        orvane::Phase from;
        orvane::Phase to;
        std::optional<Sound> sound;
    };
    // Indices count as well as kinds: Focus{0} to Focus{1} gives workStart, Focus{1} to Focus{1}
    // nothing. Waiting for the next block sounds like the start of a rest.
    const std::vector<Case> cases{
        {"same phase", Focus{1}, Focus{1}, std::nullopt},
        {"same idle", Idle{}, Idle{}, std::nullopt},
        {"resumed block", paused, Focus{2}, std::nullopt},
        {"new block from idle", Idle{}, Focus{0}, Sound::workStart},
        {"next block straight after one", Focus{0}, Focus{1}, Sound::workStart},
        {"block after a break", BreakVerified{1}, Focus{2}, Sound::workStart},
        {"free break", Focus{0}, FreeBreak{1}, Sound::restStart},
        {"movement break", Focus{0}, BreakPending{1}, Sound::healthStart},
        {"movement done", BreakPending{1}, BreakVerified{1}, Sound::healthDone},
        {"waiting for the next block", FreeBreak{1}, ReadyForNext{2}, Sound::restStart},
        {"pause", Focus{2}, paused, std::nullopt},
        {"end", Focus{3}, Idle{}, Sound::sessionEnd},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoundPlayer::cue(state(c.from), state(c.to)), c.sound);
    }
}

namespace {
// Looks for a visible dialog, so one that is closed but not yet deleted is not mistaken for the
// new one.
QFileDialog *openDialog() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}
} // namespace

// Goes through the real dialog: it opens, gets a name or is cancelled, and the callback reports
// the outcome.
TEST(StartSound, ChoosingAFileImportsOnlySounds) {
    QTemporaryDir root;
    const QString media = root.filePath(QStringLiteral("Media"));
    const QString wav = root.filePath(QStringLiteral("Chime.WAV"));
    // A real sound from the resources, given an extension in upper case on purpose.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/start_chime.wav"), wav));
    const QString text = root.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just words\n");
    }
    struct Case {
        const char *name;
        QString file; // empty: cancel
        bool imported;
        qsizetype logLines;
    };
    const std::vector<Case> cases{
        {"a sound file", wav, true, 1},
        {"a typed name of something else", text, false, 1},
        {"cancelled", QString(), false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestLog log;
        // The outer optional says whether the callback has run, the inner one whether it brought a
        // key. Cancelling thus gives an outer value with nothing inside, which differs from no
        // answer yet.
        std::optional<std::optional<QString>> result;
        chooseStartSound(
            nullptr, media, [&](std::optional<QString> k) { result = k; }, log.log());
        QFileDialog *dialog = nullptr;
        // The dialog is looked for again on each turn of the event loop, and its pointer is kept
        // for the steps below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = openDialog()) != nullptr; }, 5000));
        EXPECT_EQ(dialog->windowTitle(),
                  QStringLiteral("Choose a sound to play when this block starts"));
        if (c.file.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(c.file);
            // accept() is protected in QFileDialog but public in QDialog. Calling it through the
            // base still runs the file dialog's own version, as it is virtual.
            static_cast<QDialog *>(dialog)->accept(); // as the Open button does
        }
        // The callback writes to a local of this loop, so the case must not end before it has run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        EXPECT_EQ(result->has_value(), c.imported);
        if (c.imported) {
            // Chosen as "Chime.WAV", stored with the extension in lower case.
            EXPECT_TRUE(result->value().endsWith(QStringLiteral(".wav")));
        }
        // An import and a refused file leave one line each; cancelling is no event worth logging.
        EXPECT_EQ(log.lines().size(), c.logLines);
        // Lets the closed dialog delete itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

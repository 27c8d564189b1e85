// The files Orvane writes for GNOME Shell, and how it reads what the shell and gsettings say.
#include "platform/wayland/gnome/gnomeshellextension.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane::app;
using namespace orvane::app::gnomeshell;

namespace {

// A file that cannot be opened reads as empty. Checks that a text is absent would then pass, so
// each script is also checked for text it must contain.
QByteArray read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(GnomeShellExtension, EachShellVersionGetsTheFormatItLoads) {
    struct Case {
        int major;
        const char *entryPoint;   // in extension.js
        const char *notThere;     // the other format's entry point
        const char *firstVersion; // in metadata.json's shell-version
    };
    // Versions 43 and 44 share one format, and 45 and 47 the other. For 44 the metadata must
    // therefore start its version list at "43" and also contain "44".
    for (const Case &c : {Case{43, "function init()", "export default", "43"},
                          Case{44, "function init()", "export default", "43"},
                          Case{45, "export default class", "function init()", "45"},
                          Case{47, "export default class", "function init()", "45"}}) {
        QTemporaryDir dir;
        // The folder does not exist yet, so writeExtension has to create it as well as the files.
        const QString folder = dir.filePath(QStringLiteral("ext"));
        ASSERT_TRUE(writeExtension(folder, c.major)) << c.major;
        const QByteArray script = read(folder + QStringLiteral("/extension.js"));
        EXPECT_TRUE(script.contains(c.entryPoint)) << c.major;
        EXPECT_FALSE(script.contains(c.notThere)) << c.major;
        // The shared part stands in place of the marker, once.
        EXPECT_EQ(script.count("var OrvaneGuard = class"), 1) << c.major;
        EXPECT_FALSE(script.contains("@guard@")) << c.major;

        // Text that is not valid JSON gives an empty object, so broken metadata shows up as a
        // wrong uuid and an empty version list.
        const QJsonObject meta =
            QJsonDocument::fromJson(read(folder + QStringLiteral("/metadata.json"))).object();
        EXPECT_EQ(meta.value(QStringLiteral("uuid")).toString(), extensionUuid());
        const QJsonArray versions = meta.value(QStringLiteral("shell-version")).toArray();
        ASSERT_FALSE(versions.isEmpty()) << c.major;
        EXPECT_EQ(versions.first().toString(), QString::fromLatin1(c.firstVersion));
        EXPECT_TRUE(versions.contains(QString::number(c.major))) << c.major;
    }
}

// GNOME Shell 45 and later cannot run here, so at least the module they would load must parse:
// gjs reads a module whole before it resolves the shell's own imports, which it cannot.
TEST(GnomeShellExtension, BothFormatsParseAsTheirShellsReadThem) {
    if (QStandardPaths::findExecutable(QStringLiteral("gjs")).isEmpty())
        GTEST_SKIP() << "gjs is not installed";
    // One version from each format is enough, since versions within a format load the same kind of
    // script.
    for (const int major : {43, 45}) {
        QTemporaryDir dir;
        ASSERT_TRUE(writeExtension(dir.path(), major));
        QProcess gjs;
        // gjs prints its errors to standard error; merging the channels lets readAll() see them.
        gjs.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{dir.filePath(QStringLiteral("extension.js"))};
        // `export default` is legal only in an ES module, and -m makes gjs read the file as one.
        // The older format is run as a plain script.
        if (major >= 45)
            args.prepend(QStringLiteral("-m"));
        gjs.start(QStringLiteral("gjs"), args);
        // Only finishing in time is required. The exit code is not checked, because the script is
        // expected to fail outside the shell even when it parses.
        ASSERT_TRUE(gjs.waitForFinished(30000));
        const QString out = QString::fromUtf8(gjs.readAll());
        EXPECT_FALSE(out.contains(QStringLiteral("SyntaxError"))) << major << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("Failed to parse"))) << major << out.toStdString();
        // It got as far as the shell's own imports, which exist only inside the shell.
        EXPECT_TRUE(out.contains(major >= 45 ? QStringLiteral("resource:///org/gnome/shell")
                                             : QStringLiteral("Meta")))
            << major << out.toStdString();
    }
}

TEST(GnomeShellExtension, AFolderThatCannotBeMadeIsAnError) {
    QTemporaryDir dir;
    // A regular file stands where the path needs a folder, so creating "file/ext" fails for any
    // user; removing write permission would not stop root.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto written = writeExtension(dir.filePath(QStringLiteral("file/ext")), 43);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind, orvane::Error::Kind::writeFailed);
}

TEST(GnomeShellExtension, ReadsTheShellsVersionText) {
    // Only the digits before the first dot count, so "43.9" gives 43. Text without a number gives
    // nullopt rather than 0, which keeps an unknown version apart from a real one.
    EXPECT_EQ(shellMajorVersion(QStringLiteral("GNOME Shell 43.9")), 43);
    EXPECT_EQ(shellMajorVersion(QStringLiteral("45.beta")), 45);
    EXPECT_EQ(shellMajorVersion(QStringLiteral("46")), 46);
    EXPECT_EQ(shellMajorVersion(QStringLiteral("GNOME Shell")), std::nullopt);
    EXPECT_EQ(shellMajorVersion(QString()), std::nullopt);
}

TEST(GnomeShellExtension, ReadsAndWritesTheEnabledList) {
    struct Case {
        const char *text;
        std::optional<QStringList> list;
    };
    // "@as []" is how GVariant text writes an empty string array, since a bare [] does not tell
    // the element type. A missing comma or an unclosed quote gives nullopt, not an empty list, so
    // a caller can tell unreadable text from a list with nothing in it.
    for (const Case &c : {Case{"@as []\n", QStringList{}}, Case{"[]", QStringList{}},
                          Case{"['a@b.org', 'c@d']\n",
                               QStringList{QStringLiteral("a@b.org"), QStringLiteral("c@d")}},
                          Case{"[\"x@y\"]", QStringList{QStringLiteral("x@y")}},
                          Case{"['a@b' 'c@d']", std::nullopt}, Case{"nothing", std::nullopt},
                          Case{"['open", std::nullopt}})
        EXPECT_EQ(parseStringList(QString::fromLatin1(c.text)), c.list) << c.text;

    const QStringList items{QStringLiteral("a@b.org"), extensionUuid()};
    // The round trip ties the two functions together: whatever is written must read back as the
    // same items in the same order.
    EXPECT_EQ(parseStringList(formatStringList(items)), items);
    EXPECT_EQ(formatStringList({}), QStringLiteral("[]"));
}

TEST(GnomeShellExtension, TheShellsAnswerSaysWhetherItRuns) {
    const auto info = [](int state) { return QVariantMap{{QStringLiteral("state"), state}}; };
    struct Case {
        QVariantMap info;
        bool files;
        ExtensionState state;
    };
    // An empty answer means that the shell knows no such extension, and the files then decide
    // between notInstalled and waitingForLogin. A state number without a meaning of its own, such
    // as 99, gives notInstalled here, where no files exist.
    for (const Case &c :
         {Case{{}, false, ExtensionState::notInstalled},
          Case{{}, true, ExtensionState::waitingForLogin},
          Case{info(1), true, ExtensionState::enabled},
          Case{info(2), true, ExtensionState::disabled},
          Case{info(6), true, ExtensionState::disabled},
          Case{info(3), true, ExtensionState::failed}, Case{info(4), true, ExtensionState::failed},
          Case{info(99), false, ExtensionState::notInstalled}})
        EXPECT_EQ(extensionState(c.info, c.files), c.state)
            << c.info.value(QStringLiteral("state")).toInt();

    QVariantMap broken = info(3);
    broken.insert(QStringLiteral("error"), QStringLiteral("SyntaxError"));
    // ExtensionState::failed covers both state 3 and state 4, so whyNotUsable also needs the
    // shell's raw answer to choose the text: the error message for the first, the version message
    // for the second.
    EXPECT_EQ(whyNotUsable(ExtensionState::failed, broken),
              QStringLiteral("Orvane's GNOME Shell extension failed: SyntaxError"));
    EXPECT_EQ(whyNotUsable(ExtensionState::failed, info(4)),
              QStringLiteral("Orvane's GNOME Shell extension does not support this GNOME Shell "
                             "version"));
}

} // namespace

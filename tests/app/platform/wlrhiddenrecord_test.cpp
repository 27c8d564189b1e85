// The record of windows minimised through the foreign-toplevel protocol: the file handling it
// shares with sway's record is tested there; here, what this record keeps and refuses.
#include "platform/wayland/wlroots/wlrhiddenrecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane::app;

namespace {

TEST(WlrHiddenRecord, KeepsTheCompositorAndEachWindowsNamesAndGoesWhenNothingIsHidden) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvane/hidden-wlroots-windows.json"));
    // Nothing was written yet, not even the folder: that reads as a success holding no record, not
    // as an error.
    EXPECT_EQ(readWlrHiddenRecord(path).value(), std::nullopt);

    // Two windows share an app id and one has no title. Both must survive the round trip as
    // separate entries.
    const WlrHiddenRecord record{QStringLiteral("/run/user/1000/wayland-1"),
                                 4242,
                                 {{QStringLiteral("org.example.Notes"), QStringLiteral("Notes")},
                                  {QStringLiteral("org.example.Notes"), {}}}};
    ASSERT_TRUE(writeWlrHiddenRecord(path, record));
    EXPECT_EQ(readWlrHiddenRecord(path).value(), record);

    // Writing an empty list of windows removes the file, so no stale record is found later.
    ASSERT_TRUE(writeWlrHiddenRecord(path, {record.display, record.compositorPid, {}}));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WlrHiddenRecord, ARecordWithoutItsCompositorOrAWindowsAppIdIsMovedAside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hidden.json"));
    // In turn: no compositor pid, a negative one, and a window with a title but no app id. All are
    // valid JSON, so the refusal rests on the contents.
    for (const QByteArray &damaged :
         {QByteArray(R"({"version":1,"display":"/w","windows":[]})"),
          QByteArray(R"({"version":1,"display":"/w","compositorPid":-1,"windows":[]})"),
          QByteArray(
              R"({"version":1,"display":"/w","compositorPid":7,"windows":[{"title":"x"}]})")}) {
        SCOPED_TRACE(damaged.toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        // Closing flushes the bytes before the record is read by path.
        f.close();
        const auto read = readWlrHiddenRecord(path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().kind, orvane::Error::Kind::dataCorrupted);
        EXPECT_FALSE(QFile::exists(path));
        // The same name is used in each round, so a later damaged record has to replace the one
        // kept before it.
        QFile kept(dir.filePath(QStringLiteral("hidden.broken.json")));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);
    }
}

} // namespace

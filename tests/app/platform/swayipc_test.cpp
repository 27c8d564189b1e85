// sway's IPC messages as they come off the socket, the payloads read from them, and the record
// of hidden windows that outlives a crash.
#include "platform/wayland/sway/swayhiddenrecord.h"
#include "platform/wayland/sway/swayipc.h"
#include "platform/wayland/sway/swaytree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace orvane::app;

// The header as sway writes it, built by hand rather than by the code under test.
QByteArray frame(quint32 type, const QByteArray &payload) {
    // The header is 14 bytes: six of magic, then two words of four bytes, first the length of the
    // payload and then the type, both in the byte order of the machine.
    QByteArray out("i3-ipc");
    const quint32 words[] = {quint32(payload.size()), type};
    out.append(reinterpret_cast<const char *>(words), sizeof words);
    return out + payload;
}

QByteArray fixture(const char *name) {
    QFile f(QStringLiteral(ORVANE_TEST_DATA "/sway/") + QLatin1String(name));
    // EXPECT and not ASSERT, since ASSERT can be used only in functions that return void. A file
    // that is missing gives empty bytes, and the parser under test then fails on them.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Takes out the messages that are complete so far. next() has three outcomes: an error, nothing
// yet because more bytes are needed, or a message; the first two end the loop.
std::vector<swayipc::Message> drain(swayipc::Reader &reader) {
    std::vector<swayipc::Message> out;
    for (;;) {
        auto next = reader.next();
        // The text after << is evaluated only when the check fails, so error() is not read on a
        // good result.
        EXPECT_TRUE(next) << next.error().message;
        if (!next || !*next)
            return out;
        out.push_back(**next);
    }
}

TEST(SwayIpc, EncodesTheHeaderSwayExpects) {
    // A message without payload still has its whole header, with a length of 0.
    EXPECT_EQ(swayipc::encode(swayipc::getTree, {}), frame(4, {}));
    EXPECT_EQ(swayipc::encode(swayipc::runCommand, "[con_id=7] focus"),
              frame(0, "[con_id=7] focus"));
}

TEST(SwayIpc, CutsTheStreamIntoMessagesHoweverItArrives) {
    const QByteArray event = R"({"change":"focus","container":{"id":8}})";
    // An event, two replies with a short payload and one with none, which must not be taken for a
    // message that is still incomplete. Together they are 99 bytes: four headers of 14 and
    // payloads of 39, 2, 0 and 2.
    const QByteArray stream =
        frame(swayipc::windowEvent, event) + frame(4, "{}") + frame(0, "") + frame(2, "[]");
    const std::vector<swayipc::Message> expected = {
        {swayipc::windowEvent, event}, {4, "{}"}, {0, ""}, {2, "[]"}};

    // One byte at a time splits everything, 5 cuts through the magic, 14 delivers the first header
    // without its payload, and the last size brings all four messages at once.
    for (qsizetype chunk : {qsizetype(1), qsizetype(5), qsizetype(14), stream.size()}) {
        SCOPED_TRACE(chunk);
        swayipc::Reader reader;
        std::vector<swayipc::Message> got;
        // mid stops at the end of the stream, so the last piece may be shorter: in steps of 5, the
        // twentieth has 4 bytes.
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            reader.append(stream.mid(at, chunk));
            for (swayipc::Message &m : drain(reader))
                got.push_back(std::move(m));
        }
        EXPECT_EQ(got, expected);
        // Nothing may stay behind, or the next message would start in the wrong place.
        EXPECT_EQ(reader.buffered(), 0);
    }
    // Events and replies share one stream, and the type in the header tells them apart.
    EXPECT_TRUE(expected[0].isEvent());
    EXPECT_FALSE(expected[1].isEvent());
}

TEST(SwayIpc, AStreamThatBreaksTheFramingStaysBrokenWithItsReason) {
    // The first case is a full header in which only the magic is wrong. The second keeps the magic
    // and puts ff ff ff 7f as the length, which is 2147483647 with the lowest byte first. It has
    // to be refused from the header alone, since waiting for that many bytes would block the
    // stream.
    struct Case {
        const char *what;
        QByteArray bytes;
        std::string error;
    } cases[] = {
        {"no magic", QByteArray("i3-ipX") + QByteArray(8, '\0'),
         "sway sent a message without the i3-ipc magic"},
        {"a length no reply has",
         frame(4, {}).left(6) + QByteArray("\xff\xff\xff\x7f", 4) + QByteArray(4, '\0'),
         "sway sent a message of 2147483647 bytes, more than any reply can be"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        swayipc::Reader reader;
        // A good message follows the bad one. It must not be delivered, because once the framing
        // is lost there is no telling where a message begins.
        reader.append(frame(4, "{}") + c.bytes + frame(4, "{}"));
        auto first = reader.next();
        ASSERT_TRUE(first && *first); // what came before is still delivered
        // Asked twice, so that the error is shown to stay and not to be used up by the first call.
        for (int again = 0; again < 2; ++again) {
            auto bad = reader.next();
            ASSERT_FALSE(bad);
            EXPECT_EQ(bad.error().kind, orvane::Error::Kind::dataCorrupted);
            EXPECT_EQ(bad.error().message, c.error);
        }
    }
}

// --- Payloads ---------------------------------------------------------------------------------

TEST(SwayTree, ListsEveryViewWithItsWorkspaceAndNothingElse) {
    const auto tree = parseSwayTree(fixture("tree.json"));
    ASSERT_TRUE(tree) << tree.error().message;
    EXPECT_EQ(tree->focusedWorkspace, QStringLiteral("1"));

    // The values are matched to the members by position, so a member added in the middle of
    // SwayWindow shifts them. Those left out at the end keep their default; only xeyes gives the
    // last one. xlogo has no workspace and is listed all the same.
    SwayWindow xlogo{
        7,     9728, {}, QStringLiteral("XLogo"), QStringLiteral("xlogo"), {}, true, true, false,
        false, true, {}};
    SwayWindow notes{9,     9726,  QStringLiteral("org.example.Notes"),
                     {},    {},    {},
                     false, false, false,
                     true,  false, QStringLiteral("1")};
    SwayWindow xeyes{8,
                     9727,
                     {},
                     QStringLiteral("XEyes"),
                     QStringLiteral("xeyes"),
                     {},
                     true,
                     false,
                     true,
                     false,
                     false,
                     QStringLiteral("1"),
                     4194314};
    SwayWindow search{11,    9726,  QStringLiteral("org.example.Notes"),
                      {},    {},    {},
                      false, true,  false,
                      false, false, QStringLiteral("1")};
    SwayWindow browser{12,    9800,  QStringLiteral("firefox-esr"), {}, {}, {}, false, false, false,
                       false, false, QStringLiteral("2 web")};
    // The order is that of the tree and not of the ids: 9 comes before 8. The list is by window,
    // so pid 9726 appears twice.
    EXPECT_EQ(tree->windows, (std::vector<SwayWindow>{xlogo, notes, xeyes, search, browser}));
}

TEST(SwayTree, ReadsWindowAndWorkspaceEvents) {
    const auto focus = parseSwayWindowEvent(fixture("window-focus.json"));
    ASSERT_TRUE(focus) << focus.error().message;
    EXPECT_EQ(focus->change, QStringLiteral("focus"));
    EXPECT_EQ(focus->window.conId, 8);
    EXPECT_EQ(focus->window.pid, 4194);
    EXPECT_TRUE(focus->window.xwayland);
    EXPECT_TRUE(focus->window.floating);
    EXPECT_EQ(focus->window.xClass, QStringLiteral("XEyes"));
    EXPECT_TRUE(focus->window.workspace.isEmpty()); // events do not say

    const auto fresh = parseSwayWindowEvent(fixture("window-new.json"));
    ASSERT_TRUE(fresh) << fresh.error().message;
    EXPECT_EQ(fresh->change, QStringLiteral("new"));
    EXPECT_EQ(fresh->window.appId, QStringLiteral("org.example.Player"));
    EXPECT_FALSE(fresh->window.xwayland);

    // There may be no workspace that had the focus before; a null there is no error.
    const auto ws = parseSwayWorkspaceEvent(
        R"({"change":"focus","current":{"name":"2 web","output":"HDMI-A-1"},"old":null})");
    ASSERT_TRUE(ws);
    EXPECT_EQ(*ws, (SwayWorkspaceEvent{QStringLiteral("focus"), QStringLiteral("2 web"),
                                       QStringLiteral("HDMI-A-1")}));
    // The entry marked as focused counts, not the first in the list.
    EXPECT_EQ(parseSwayFocusedOutput(R"([{"name":"1","output":"DP-1","focused":false},)"
                                     R"({"name":"2","output":"DP-2","focused":true}])")
                  .value(),
              QStringLiteral("DP-2"));

    // An output that is switched off is listed too, with its flag false, so a caller has to look
    // at the flag.
    const auto outputs = parseSwayOutputs(
        R"([{"name":"HEADLESS-1","active":true,"rect":{"x":0,"y":0,"width":1280,"height":720}},)"
        R"({"name":"HEADLESS-2","active":false,"rect":{"x":1280,"y":0,"width":640,"height":480}}])");
    ASSERT_TRUE(outputs);
    EXPECT_EQ(*outputs,
              (std::vector<SwayOutput>{{QStringLiteral("HEADLESS-1"), 0, 0, 1280, 720, true},
                                       {QStringLiteral("HEADLESS-2"), 1280, 0, 640, 480, false}}));
    EXPECT_FALSE(parseSwayOutputs("{}"));

    // A reply holds one outcome for each command, in their order. A command that failed is still a
    // reply that was read well, so the failure is in the outcome and not in the Result.
    const auto outcome = parseSwayCommandReply(
        R"([{"success":true},{"success":false,"parse_error":false,"error":"No matching node."}])");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, (std::vector<SwayCommandOutcome>{
                            {true, {}}, {false, QStringLiteral("No matching node.")}}));
}

TEST(SwayTree, PayloadsThatAreNotWhatSwaySendsGiveTheirReason) {
    // error is only the beginning of the message. Those that end in a colon and a space are
    // followed by the JSON parser's own words, which the test leaves open.
    struct Case {
        const char *what;
        QByteArray json;
        bool tree; // else a window event
        std::string error;
    } cases[] = {
        {"cut off", fixture("tree.json").left(300), true, "sway sent a tree that is not JSON: "},
        {"a list", "[]", true, "sway sent a tree that is not a JSON object"},
        {"no root", R"({"type":"output","nodes":[]})", true,
         "sway sent a tree without its root node"},
        {"children not a list", R"({"type":"root","nodes":{}})", true,
         "sway sent a tree whose \"nodes\" is not a list"},
        {"a view without id", R"({"type":"root","nodes":[{"shell":"xdg_shell"}]})", true,
         "sway described a window without a numeric id"},
        {"no container", R"({"change":"focus"})", false,
         "sway sent a window event without its change or container"},
        {"not JSON", "\x01garbage", false, "sway sent a window event that is not JSON: "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The two parsers return different types, so the error is taken inside each branch. That
        // is allowed only because every case here fails.
        const orvane::Error error =
            c.tree ? parseSwayTree(c.json).error() : parseSwayWindowEvent(c.json).error();
        EXPECT_EQ(error.kind, orvane::Error::Kind::dataCorrupted);
        // Cuts the message to the length of the expected beginning before comparing.
        EXPECT_EQ(error.message.substr(0, c.error.size()), c.error);
    }
}

TEST(SwayTree, QuotesNamesSwayCanTakeAndRefusesTheOthers) {
    // Inside the quotes a semicolon is part of the name; bare, it would end the command and start
    // another.
    EXPECT_EQ(swayQuoted(QStringLiteral("2 web; kill")), QStringLiteral("\"2 web; kill\""));
    // One backslash goes in and one comes out: it is not doubled.
    EXPECT_EQ(swayQuoted(QStringLiteral("a\\b")), QStringLiteral("\"a\\b\""));
    // A name with a quotation mark in it is given up, and the caller gets no text to put into a
    // command.
    EXPECT_EQ(swayQuoted(QStringLiteral("say \"hi\"")), std::nullopt);
}

// --- The record ---------------------------------------------------------------------------------

TEST(SwayHiddenRecord, KeepsWhatWasHiddenAndRemovesItselfWhenNothingIs) {
    QTemporaryDir dir;
    // The folders run/orvane do not exist yet, so writing the record has to create them.
    const QString path = dir.filePath(QStringLiteral("run/orvane/hidden.json"));
    // No file is the normal state when nothing is hidden: a success with an empty value, not an
    // error.
    EXPECT_EQ(readSwayHiddenRecord(path).value(), std::nullopt);

    // Two windows of one process, the second without an app id, to show that windows are kept one
    // by one and that an empty field survives the round trip.
    const SwayHiddenRecord record{
        QStringLiteral("/run/user/1000/sway-ipc.1000.42.sock"),
        {{9, 9726, QStringLiteral("org.example.Notes"), QStringLiteral("2 web"), false, true},
         {11, 9726, {}, QStringLiteral("1"), true, false}}};
    ASSERT_TRUE(writeSwayHiddenRecord(path, record));
    EXPECT_EQ(readSwayHiddenRecord(path).value(), record);

    // The socket is still named, but without windows there is nothing to bring back, so the file
    // is removed and not written empty.
    ASSERT_TRUE(writeSwayHiddenRecord(path, {record.swaySocket, {}}));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SwayHiddenRecord, ADamagedRecordIsMovedAsideNeverOverwritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hidden.json"));
    // Three kinds of damage: JSON that breaks off, a window id that is negative, and a version
    // other than the 1 of the other two. The last is sound JSON and is refused all the same.
    for (const QByteArray &damaged :
         {QByteArray("{\"version\":1,\"swaySocket\":\"/s\",\"windows\":[{\"conId\":"),
          QByteArray(R"({"version":1,"swaySocket":"/s","windows":[{"conId":-3,"pid":1,)"
                     R"("workspace":"1"}]})"),
          QByteArray(R"({"version":7,"swaySocket":"/s","windows":[]})")}) {
        SCOPED_TRACE(damaged.toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
        // Closed first, so that the bytes have left the buffer when the record is read through the
        // path.
        f.close();
        const auto read = readSwayHiddenRecord(path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().kind, orvane::Error::Kind::dataCorrupted);
        // The name is the same in each round, so a newly damaged record takes the place of the one
        // set aside before; the comparison at the end shows that it is the latest.
        const QString aside = dir.filePath(QStringLiteral("hidden.broken.json"));
        EXPECT_EQ(
            read.error().message,
            (QStringLiteral("the record of hidden windows was damaged; it was moved to ") + aside)
                .toStdString());
        // With the path free again, the next record written there cannot destroy the damaged one.
        EXPECT_FALSE(QFile::exists(path));
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);
    }
}

} // namespace

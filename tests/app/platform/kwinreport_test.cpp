// What the KWin script sends comes from another process: each report is read whole or refused
// with the reason, and the commands go back in the form the script reads.
#include "platform/wayland/kwin/kwinreport.h"

#include <gtest/gtest.h>

using namespace orvane::app;

namespace {

// One complete window as the script describes it. The tests below embed it, and the refusal test
// swaps exact pieces of its text, so a change in spacing or values here has to be repeated there.
const char *window = R"({"id":"{0a}","pid":41,"resourceClass":"org.example.Notes",)"
                     R"("resourceName":"notes","desktopFileName":"org.example.Notes",)"
                     R"("normal":true,"dialog":false,"skipTaskbar":false,"special":false,)"
                     R"("minimized":true})";

// Wraps a report around its kind and a fixed active window. The rest is pasted in as it is, so it
// must be empty or start with a comma.
QByteArray with(const char *kind, const QByteArray &rest) {
    return QByteArray(R"({"kind":")") + kind + R"(","active":"{0a}")" + rest + "}";
}

TEST(KWinReport, ReadsEachKindOfReport) {
    // The same window as in the JSON above. The flags that are false there are left at their
    // defaults here, so the comparison covers them too.
    KWinWindow w;
    w.id = QStringLiteral("{0a}");
    w.pid = 41;
    w.resourceClass = QStringLiteral("org.example.Notes");
    w.resourceName = QStringLiteral("notes");
    w.desktopFileName = QStringLiteral("org.example.Notes");
    w.normal = true;
    w.minimized = true;

    using Kind = KWinReport::Kind;
    struct Case {
        QByteArray json;
        KWinReport expected;
    };
    const QString active = QStringLiteral("{0a}");
    // An empty window list is a valid hello, and a null window is a valid activated report that
    // carries no window. A removed report brings just the id. The active window is expected with
    // each kind.
    const std::vector<Case> cases = {
        {with("hello", QByteArray(R"(,"windows":[)") + window + "]"),
         {Kind::hello, {w}, {}, active}},
        {with("hello", R"(,"windows":[])"), {Kind::hello, {}, {}, active}},
        {with("added", QByteArray(R"(,"window":)") + window), {Kind::added, {w}, {}, active}},
        {with("changed", QByteArray(R"(,"window":)") + window), {Kind::changed, {w}, {}, active}},
        {with("activated", QByteArray(R"(,"window":)") + window),
         {Kind::activated, {w}, {}, active}},
        {with("activated", R"(,"window":null)"), {Kind::activated, {}, {}, active}},
        {with("removed", R"(,"id":"{0b}")"), {Kind::removed, {}, QStringLiteral("{0b}"), active}},
    };
    for (const Case &c : cases) {
        const auto report = parseKWinReport(c.json);
        ASSERT_TRUE(report) << c.json.toStdString() << ": " << report.error().message;
        EXPECT_EQ(*report, c.expected) << c.json.toStdString();
    }
}

TEST(KWinReport, RefusesWhatIsNotAWholeReport) {
    const QByteArray w(window);
    // Damages one field of an otherwise good report. If the text to replace were not found, the
    // report would stay valid and the case would fail, so a stale pattern shows up.
    const auto replaced = [&](const char *from, const char *to) {
        QByteArray changed = w;
        changed.replace(from, to);
        return with("added", R"(,"window":)" + changed);
    };
    // The process id must be a whole number that is not negative and fits 32 bits, which 1e12 does
    // not; a number in quotes is refused as well. The last case is an empty list padded with 5 MiB
    // of spaces, which is valid JSON, so its size is the reason to refuse it.
    const std::vector<QByteArray> cases = {
        "",
        "[]",
        "{not json",
        with("dropped", ""),
        R"({"active":""})",
        with("hello", ""),                 // no window list
        with("hello", R"(,"windows":{})"), // not a list
        with("added", ""),                 // no window
        with("removed", ""),               // no id
        with("removed", R"(,"id":"")"),
        replaced(R"("id":"{0a}")", R"("id":"")"),
        replaced(R"("id":"{0a}")", R"("id":7)"),
        replaced(R"("pid":41)", R"("pid":-1)"),
        replaced(R"("pid":41)", R"("pid":4.5)"),
        replaced(R"("pid":41)", R"("pid":1e12)"),
        replaced(R"("pid":41)", R"("pid":"41")"),
        replaced(R"("minimized":true)", R"("minimized":"yes")"),
        replaced(R"("resourceClass":"org.example.Notes")", R"("resourceClass":["x"])"),
        QByteArray(R"({"kind":"hello","active":7,"windows":[]})"),
        with("hello", R"(,"windows":[)" + QByteArray(5 << 20, ' ') + "]"),
    };
    for (const QByteArray &json : cases) {
        const auto report = parseKWinReport(json);
        // Cut to 120 bytes so that the padded case does not flood the output.
        ASSERT_FALSE(report) << json.left(120).toStdString();
        EXPECT_EQ(report.error().kind, orvane::Error::Kind::dataCorrupted);
    }
}

TEST(KWinReport, CommandsGoOutAsTheScriptReadsThem) {
    // With nothing to do, the script still gets an object with an empty list.
    EXPECT_EQ(kwinCommandsJson({}), QByteArray(R"({"do":[]})"));
    // Commands keep their order, each as a pair of action and window id. The quote inside the last
    // id must come out escaped, or it would end the string early.
    EXPECT_EQ(
        kwinCommandsJson({{KWinCommand::Action::minimize, QStringLiteral("{1}")},
                          {KWinCommand::Action::unminimize, QStringLiteral("{2}")},
                          {KWinCommand::Action::activate, QStringLiteral("{\"3}")}}),
        QByteArray(R"({"do":[["minimize","{1}"],["unminimize","{2}"],["activate","{\"3}"]]})"));
}

} // namespace

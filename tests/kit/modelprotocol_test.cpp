/*
 * Exercises both directions of the exchange with a chat-style language model, plus two text
 * helpers. Outbound, the instructions and schema are joined into the system message of a request
 * body that also carries earlier turns. Inbound, answerContent pulls the content string out of a
 * reply, and decodeIntent turns such a string into the model's numbers, tasks and name, which
 * intent() converts to a PlanIntent. Failures arrive in the returned value with an error kind, so
 * results are tested before they are read.
 */
#include "orvane/plan/modelprotocol.h"
#include "orvane/plan/plantext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace orvane;
using nlohmann::ordered_json;

namespace {

// ordered_json keeps keys in the order they were written, so the result reflects the text's own
// order. With the plain json type the keys would come back sorted and the order checks would mean
// nothing.
std::vector<std::string> keys(const ordered_json &o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it)
        out.push_back(it.key());
    return out;
}

std::string repeated(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The decoding tests edit this text by searching for exact pieces of it, so its spacing and the
// single occurrence of pieces such as 240 matter as much as its values.
const char *validIntent = R"({"totalMinutes": 240, "name": "Workday",
  "tasks": [{"name": "Email", "minutes": 0, "kind": "focus"},
            {"name": "Lesson", "minutes": 30, "kind": "video"}],
  "workMinutes": 55, "breakKind": "walk", "breakMinutes": 5, "repeats": false})";

} // namespace

// Eleven newlines with none at the end make twelve lines. requestBody puts its own blank line
// after this text, so a trailing newline here would widen that gap.
TEST(ModelProtocol, InstructionsAreTwelveLinesWithThisSystemsWords) {
    const std::string text(modelprotocol::instructions());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "You read how a person wants to spend time on their computer and fill in a plan for "
              "the Orvane app.");
    EXPECT_EQ(text.find("Mac"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n') + 1),
              "\"Short focus rounds, I get distracted easily\" gives task Focus; work 25; break "
              "rest 5; repeats.");
    // The newline on each side makes this match a whole line, which pins the wrapping as well as
    // the words.
    EXPECT_NE(text.find("\nmention walking or moving, stretch when they mention stretching, "
                        "otherwise rest.\n"),
              std::string::npos);
}

TEST(ModelProtocol, SchemaHoldsThePlansPropertiesInOrderWithTheirGuides) {
    const auto s = ordered_json::parse(modelprotocol::schemaText());
    const std::vector<std::string> order{"totalMinutes", "name",         "tasks",  "workMinutes",
                                         "breakKind",    "breakMinutes", "repeats"};
    EXPECT_EQ(keys(s),
              (std::vector<std::string>{"type", "properties", "required", "additionalProperties"}));
    EXPECT_EQ(s["type"], "object");
    EXPECT_EQ(keys(s["properties"]), order);
    // The required list equals the property list, so no field is optional. A property added to one
    // must be added to the other, in the same place.
    EXPECT_EQ(s["required"].get<std::vector<std::string>>(), order);
    EXPECT_EQ(s["additionalProperties"], false);

    const auto &p = s["properties"];
    const auto bounds = [&](const char *key, int lo, int hi) {
        EXPECT_EQ(p[key]["type"], "integer") << key;
        EXPECT_EQ(p[key]["minimum"], lo) << key;
        EXPECT_EQ(p[key]["maximum"], hi) << key;
    };
    // These ranges are wider than what a draft ends up with: a total of 15 is allowed here, but
    // PlanAssembler raises it to 30, and it caps work at 90 and breaks at 15.
    bounds("totalMinutes", 15, 600);
    bounds("workMinutes", 15, 120);
    bounds("breakMinutes", 3, 30);
    EXPECT_EQ(p["totalMinutes"]["description"],
              "Total minutes to plan, from the start and end times or the length the person "
              "gives; 180 when they give none");
    // Comparing the whole object also proves that nothing else is in it, such as a length limit on
    // the name.
    EXPECT_EQ(p["name"],
              (ordered_json{{"type", "string"},
                            {"description", "Short timeline name, one to three words"}}));
    EXPECT_EQ(p["tasks"]["description"],
              "The person's tasks in their order, each once; never breaks or walks");
    EXPECT_EQ(p["tasks"]["minItems"], 1);
    // decodeIntent applies the same upper limit by cutting longer lists to four. It does not
    // insist on the minimum, since an empty list decodes.
    EXPECT_EQ(p["tasks"]["maxItems"], 4);
    EXPECT_EQ(p["workMinutes"]["description"],
              "Minutes of work before each break: 25 for short rounds or easily distracted people, "
              "50 by default, 90 for deep work, or the interval the person asks for");
    EXPECT_EQ(p["breakKind"],
              (ordered_json{{"type", "string"}, {"enum", {"rest", "walk", "stretch"}}}));
    EXPECT_EQ(p["breakMinutes"]["description"], "Break length in minutes");
    EXPECT_EQ(p["repeats"],
              (ordered_json{{"type", "boolean"},
                            {"description", "True when the person wants rounds that keep going "
                                            "with no end time"}}));

    const auto &item = p["tasks"]["items"];
    EXPECT_FALSE(item.contains("description"));
    EXPECT_FALSE(s.contains("description"));
    EXPECT_EQ(keys(item["properties"]), (std::vector<std::string>{"name", "minutes", "kind"}));
    EXPECT_EQ(item["required"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"name", "minutes", "kind"}));
    EXPECT_EQ(item["additionalProperties"], false);
    // Zero stands for "not said", so a minimum above it would leave the model no way to express
    // that.
    EXPECT_EQ(item["properties"]["minutes"],
              (ordered_json{{"type", "integer"},
                            {"description", "Minutes the person asks for this task, or 0 when "
                                            "they do not say"}}))
        << "no bounds on a task's minutes";
    EXPECT_EQ(item["properties"]["name"]["description"], "Short task name, one to three words");
    EXPECT_EQ(item["properties"]["kind"]["enum"], (ordered_json{"focus", "video"}));
    EXPECT_EQ(item["properties"]["kind"]["description"],
              "video only when the person follows a video, lesson or workout; otherwise focus");
}

TEST(ModelProtocol, RequestBodyCarriesTheConversationAsJsonStrings) {
    // Quotes, control characters, a backslash, nested JSON, a closing tag and U+2028 must all
    // survive escaping, and %1 would be lost if the body were filled in by placeholder
    // substitution.
    const std::string tricky = "Plan \"this\"\n\t%1 \\ {\"a\":1} </script> \u2028 ok";
    auto body = modelprotocol::requestBody(
        "qwen2.5:7b", {{"first", "{\"answer\":1}"}, {"second", "{\"answer\":2}"}}, tricky);
    ASSERT_TRUE(body) << body.error().message;
    const auto j = ordered_json::parse(*body);
    EXPECT_EQ(keys(j), (std::vector<std::string>{"model", "messages", "response_format", "stream"}))
        << "no sampling options";
    EXPECT_EQ(j["model"], "qwen2.5:7b");
    EXPECT_EQ(j["stream"], false);
    const auto &m = j["messages"];
    // One system message, two messages for each of the two earlier exchanges, and the new request:
    // 1 + 2 × 2 + 1 = 6. The assertion stops the test before the indexing below can run past the
    // end.
    ASSERT_EQ(m.size(), 6u);
    std::vector<std::string> roles;
    for (const auto &x : m)
        roles.push_back(x["role"]);
    EXPECT_EQ(roles, (std::vector<std::string>{"system", "user", "assistant", "user", "assistant",
                                               "user"}));
    // The schema travels twice: as text inside the system message, and as a real JSON object under
    // response_format.
    EXPECT_EQ(m[0]["content"], std::string(modelprotocol::instructions()) + "\n\n" +
                                   std::string(modelprotocol::schemaText()));
    EXPECT_EQ(m[1]["content"], "first");
    EXPECT_EQ(m[2]["content"], "{\"answer\":1}");
    EXPECT_EQ(m[5]["content"], tricky);
    const auto &rf = j["response_format"];
    EXPECT_EQ(keys(rf), (std::vector<std::string>{"type", "json_schema"}));
    EXPECT_EQ(rf["type"], "json_schema");
    EXPECT_EQ(keys(rf["json_schema"]), (std::vector<std::string>{"name", "strict", "schema"}));
    EXPECT_EQ(rf["json_schema"]["name"], "AIIntent");
    EXPECT_EQ(rf["json_schema"]["strict"], true);
    EXPECT_EQ(rf["json_schema"]["schema"], ordered_json::parse(modelprotocol::schemaText()));

    // C3 opens a two-byte UTF-8 sequence that never finishes, so the text cannot become a JSON
    // string. That has to come back as an error value, not as an exception from the JSON library.
    auto bad = modelprotocol::requestBody("m", {}, "broken \xC3");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, Error::Kind::invalidValue);
}

TEST(ModelProtocol, AnswerContentOfTheFirstChoice) {
    // The content is itself JSON inside a JSON string. Only the outer level of escaping is undone;
    // the inner object stays text for decodeIntent.
    auto ok = modelprotocol::answerContent(
        R"({"id":"x","choices":[{"index":0,"finish_reason":"stop","message":{"role":"assistant","content":"{\"a\":1}"}}],"usage":{}})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, "{\"a\":1}");

    // Each of these has no usable content. A finish reason of "length" means the answer was cut
    // short, so it is refused even though a content string is present, and text after the closing
    // brace spoils an otherwise readable reply.
    for (const char *bad : {
             "",
             "not json",
             "[]",
             R"({"choices":[]})",
             R"({"choices":{}})",
             R"({})",
             R"({"choices":[{"finish_reason":"length","message":{"content":"{\"a\""}}]})",
             R"({"choices":[{"finish_reason":"stop","message":{"role":"assistant"}}]})",
             R"({"choices":[{"message":{"content":7}}]})",
             R"({"choices":[{"message":{"content":"x"}}]} trailing)",
         })
        EXPECT_FALSE(modelprotocol::answerContent(bad)) << bad;
}

TEST(ModelProtocol, DecodesAnIntentAndItsPlan) {
    auto a = modelprotocol::decodeIntent(validIntent);
    ASSERT_TRUE(a) << a.error().message;
    // The task's kind word becomes the video flag, and 0 minutes passes through unchanged as "not
    // said".
    const PlanIntent p = a->intent();
    EXPECT_EQ(p.name, "Workday");
    EXPECT_EQ(p.totalMinutes, 240);
    EXPECT_EQ(p.workMinutes, 55);
    EXPECT_EQ(p.breakMinutes, 5);
    EXPECT_EQ(p.breakStyle, PlanIntent::BreakStyle::walk);
    EXPECT_FALSE(p.repeats);
    EXPECT_EQ(p.tasks, (std::vector<PlanIntent::Task>{{"Email", 0, false}, {"Lesson", 30, true}}));
}

TEST(ModelProtocol, DecodingRefusesWhatIsNotAPlan) {
    struct Case {
        const char *why;
        std::string content;
        Error::Kind kind;
    };
    const std::string base = validIntent;
    // Replaces the first occurrence only. The piece must exist in the base text, because replace
    // throws when find returns npos.
    const auto with = [&](const std::string &from, const std::string &to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each case makes one change, so the error kind can be tied to it. A missing key and a null
    // value are told apart. A number of the right JSON type that is no whole 64-bit value counts
    // as corrupted data, not as a type mismatch: 9223372036854775808 is one past the largest.
    for (const Case &c : {
             Case{"not JSON", "plan: 240", Error::Kind::dataCorrupted},
             Case{"two objects", base + base, Error::Kind::dataCorrupted},
             Case{"a list", "[" + base + "]", Error::Kind::typeMismatch},
             Case{"missing key", with(R"("repeats": false)", R"("other": false)"),
                  Error::Kind::keyNotFound},
             Case{"null", with(R"("name": "Workday")", R"("name": null)"),
                  Error::Kind::valueNotFound},
             Case{"text for a number", with("240", "\"240\""), Error::Kind::typeMismatch},
             Case{"number for a flag", with("false}", "0}"), Error::Kind::typeMismatch},
             Case{"fraction", with("240", "240.5"), Error::Kind::dataCorrupted},
             Case{"past Int", with("240", "9223372036854775808"), Error::Kind::dataCorrupted},
             Case{"huge", with("240", "1e300"), Error::Kind::dataCorrupted},
             Case{"unknown break", with(R"("walk")", R"("nap")"), Error::Kind::dataCorrupted},
             Case{"unknown kind", with(R"("video")", R"("film")"), Error::Kind::dataCorrupted},
             Case{"task not object",
                  with(R"({"name": "Email", "minutes": 0, "kind": "focus"})", "\"Email\""),
                  Error::Kind::typeMismatch},
         }) {
        auto r = modelprotocol::decodeIntent(c.content);
        ASSERT_FALSE(r) << c.why;
        EXPECT_EQ(r.error().kind, c.kind) << c.why << ": " << r.error().message;
    }
    auto unknown = modelprotocol::decodeIntent(with(R"("walk")", R"("nap")"));
    ASSERT_FALSE(unknown);
    EXPECT_NE(unknown.error().message.find("nap"), std::string::npos);
    EXPECT_NE(unknown.error().message.find("AIBreak"), std::string::npos);
}

TEST(ModelProtocol, DecodingPassesUnclampedNumbersAndTrimsTasksAndNames) {
    const std::string odd = R"({"totalMinutes": -5, "name": "Day\u0000\u001b[31m\u202eevil\n",
      "tasks": [], "workMinutes": 100000, "breakKind": "rest", "breakMinutes": 0,
      "repeats": true, "extra": 1})";
    auto a = modelprotocol::decodeIntent(odd);
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_EQ(a->totalMinutes, -5);
    EXPECT_EQ(a->workMinutes, 100000);
    EXPECT_EQ(a->breakMinutes, 0);
    EXPECT_TRUE(a->tasks.empty());
    EXPECT_EQ(a->name, "Day[31mevil");

    std::string five =
        R"({"totalMinutes": 60, "name": ")" + repeated("é", 100) + R"(", "tasks": [)";
    for (int i = 0; i < 5; ++i)
        five += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) +
                R"(", "minutes": 0, "kind": "focus"})";
    five += R"(], "workMinutes": 50, "breakKind": "rest", "breakMinutes": 5, "repeats": false})";
    auto b = modelprotocol::decodeIntent(five);
    ASSERT_TRUE(b) << b.error().message;
    // T0 to T4 go in and the first four are kept, so the last one is T3. Too many tasks shorten
    // the list and do not fail the decoding.
    ASSERT_EQ(b->tasks.size(), 4u);
    EXPECT_EQ(b->tasks.back().name, "T3");
    EXPECT_EQ(graphemeCount(b->name), 80u);
    // A family emoji is one grapheme of several code points and is never cut apart.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // 81 is one over the limit. Each family is five code points, so the 80 that remain hold 400,
    // which a limit counted in code points would not allow.
    EXPECT_EQ(cleanName(repeated(family, 81)), repeated(family, 80));
}

TEST(ModelProtocol, TellsAContextOverflowFromOtherErrors) {
    // Servers report the overflow in two ways, by the error's type or by its code, and either one
    // is enough.
    EXPECT_TRUE(modelprotocol::isContextOverflow(
        R"({"error":{"code":400,"message":"too long","type":"exceed_context_size_error"}})"));
    EXPECT_TRUE(modelprotocol::isContextOverflow(
        R"({"error":{"message":"x","type":"invalid_request_error","code":"context_length_exceeded"}})"));
    // The marker counts only as a field inside the error object, not as the error's own text or at
    // the top level. Unreadable input gives false.
    for (const char *other : {R"({"error":{"code":500,"message":"boom","type":"server_error"}})",
                              R"({"error":"exceed_context_size_error"})", "", "nonsense",
                              R"({"type":"exceed_context_size_error"})"})
        EXPECT_FALSE(modelprotocol::isContextOverflow(other)) << other;
}

TEST(ModelProtocol, ModelIdsOfAListing) {
    auto ids = modelprotocol::modelIds(
        R"({"object":"list","data":[{"id":"llama3","object":"model"},{"id":"qwen","owned_by":"me"}]})");
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (std::vector<std::string>{"llama3", "qwen"}));
    // A listing without data, or an entry without an id, is a failure and not an empty list.
    EXPECT_FALSE(modelprotocol::modelIds(R"({"models":[]})"));
    EXPECT_FALSE(modelprotocol::modelIds(R"({"data":[{"name":"x"}]})"));
}

TEST(PlanText, SameIgnoringCaseFoldsFullyAfterComposition) {
    EXPECT_TRUE(sameIgnoringCase("Email", "eMAIL"));
    // Full folding turns ß into ss, so equal names can differ in length and cannot be compared
    // character by character.
    EXPECT_TRUE(sameIgnoringCase("Straße", "STRASSE"));
    // The accent is one code point on the left and a separate combining mark on the right;
    // composing both sides first makes them equal.
    EXPECT_TRUE(sameIgnoringCase("Caf\u00E9", "CAFE\u0301"));
    EXPECT_TRUE(sameIgnoringCase("ПЕРЕРЫВ", "перерыв"));
    EXPECT_FALSE(sameIgnoringCase("Rest", "Rest "));
    EXPECT_FALSE(sameIgnoringCase("Rest", "Test"));
}

TEST(PlanText, GraphemeCount) {
    EXPECT_EQ(graphemeCount(""), 0u);
    EXPECT_EQ(graphemeCount("Plan my morning"), 15u);
    EXPECT_EQ(graphemeCount("e\u0301"), 1u);
    EXPECT_EQ(graphemeCount("\U0001F468\u200D\U0001F469\u200D\U0001F467!"), 2u);
    // Unicode treats a carriage return followed by a line feed as a single grapheme.
    EXPECT_EQ(graphemeCount("\r\n"), 1u);
}

/*
 * Writes the chat request that asks a model for a plan, and reads the replies. requestBody() joins
 * the fixed instructions, the schema, the earlier exchanges and the new request into one JSON
 * body. A reply goes through answerContent(), which takes the message text out of the envelope,
 * and then decodeIntent(), which parses that text as a plan of its own. isContextOverflow() and
 * modelIds() read the error body and the model list.
 */
#include "orvane/plan/modelprotocol.h"

#include "orvane/plan/plantext.h"
#include "plan/aiintent_codec_p.h"

#include <optional>

namespace orvane {

namespace {

// The parts of a chat completion the builder reads; every other key is left alone.
struct ChatMessage {
    // Optional, so that answerContent() can tell a missing text from an empty one.
    std::optional<std::string> content;
};
struct ChatChoice {
    std::optional<std::string> finishReason;
    ChatMessage message;
};
struct ChatCompletion {
    std::vector<ChatChoice> choices;
};
struct ModelEntry {
    std::string id;
};
struct ModelList {
    std::vector<ModelEntry> data;
};

} // namespace

namespace codec {
// These stand outside the anonymous namespace because a template cannot be specialized from within
// an unrelated namespace.
template <> struct Codec<ChatMessage> {
    static constexpr auto fields() {
        return std::make_tuple(field("content", &ChatMessage::content));
    }
};
template <> struct Codec<ChatChoice> {
    static constexpr auto fields() {
        return std::make_tuple(field("finish_reason", &ChatChoice::finishReason),
                               field("message", &ChatChoice::message));
    }
};
template <> struct Codec<ChatCompletion> {
    static constexpr auto fields() {
        return std::make_tuple(field("choices", &ChatCompletion::choices));
    }
};
template <> struct Codec<ModelEntry> {
    static constexpr auto fields() { return std::make_tuple(field("id", &ModelEntry::id)); }
};
template <> struct Codec<ModelList> {
    static constexpr auto fields() { return std::make_tuple(field("data", &ModelList::data)); }
};
} // namespace codec

namespace modelprotocol {

namespace {

// The figures in the examples have to add up, since the model copies their pattern: 9 to 1 is 240
// minutes, and 55 of work plus a walk of 5 fills each hour.
constexpr std::string_view instructionText =
    "You read how a person wants to spend time on their computer and fill in a plan for the "
    "Orvane app.\n"
    "List their tasks in the order they give them, each task once. Breaks, walks and stretches "
    "are not tasks.\n"
    "Give the total time, how long they work before each break, and what the breaks are: walk "
    "when they\n"
    "mention walking or moving, stretch when they mention stretching, otherwise rest.\n"
    "Keep task names short and in the language of the person's message.\n"
    "When the person asks for a change, give the whole plan again with the change.\n"
    "Examples:\n"
    "\"Workday from 9 to 1: email first, then reports, a short walk every hour\" gives tasks "
    "Email, Reports;\n"
    "total 240; work 55; break walk 5.\n"
    "\"A home workout video, then 2 hours of writing\" gives tasks Workout (video), Writing; "
    "total 150;\n"
    "work 50; break rest 10.\n"
    "\"Short focus rounds, I get distracted easily\" gives task Focus; work 25; break rest 5; "
    "repeats.";

// Properties in the plan's own order, every one required, nothing else allowed; descriptions
// only where the plan gives one.
constexpr std::string_view schema =
    R"({"type":"object","properties":{)"
    R"("totalMinutes":{"type":"integer","description":"Total minutes to plan, from the start and end times or the length the person gives; 180 when they give none","minimum":15,"maximum":600},)"
    R"("name":{"type":"string","description":"Short timeline name, one to three words"},)"
    R"("tasks":{"type":"array","description":"The person's tasks in their order, each once; never breaks or walks","items":{"type":"object","properties":{)"
    R"("name":{"type":"string","description":"Short task name, one to three words"},)"
    R"("minutes":{"type":"integer","description":"Minutes the person asks for this task, or 0 when they do not say"},)"
    R"("kind":{"type":"string","description":"video only when the person follows a video, lesson or workout; otherwise focus","enum":["focus","video"]})"
    R"(},"required":["name","minutes","kind"],"additionalProperties":false},"minItems":1,"maxItems":4},)"
    R"("workMinutes":{"type":"integer","description":"Minutes of work before each break: 25 for short rounds or easily distracted people, 50 by default, 90 for deep work, or the interval the person asks for","minimum":15,"maximum":120},)"
    R"("breakKind":{"type":"string","enum":["rest","walk","stretch"]},)"
    R"("breakMinutes":{"type":"integer","description":"Break length in minutes","minimum":3,"maximum":30},)"
    R"("repeats":{"type":"boolean","description":"True when the person wants rounds that keep going with no end time"})"
    R"(},"required":["totalMinutes","name","tasks","workMinutes","breakKind","breakMinutes","repeats"],"additionalProperties":false})";

// Matches maxItems in the schema, so change the two together. decodeIntent() applies it again to
// the answer.
constexpr std::size_t maxTasks = 4;

// Text as a JSON string, through the codec's own escaping and UTF-8 check.
Result<std::string> quoted(std::string_view text) {
    auto encoded = codec::encode(std::string(text));
    if (!encoded)
        return encoded;
    encoded->pop_back(); // the document's closing line feed
    return encoded;
}

// For replies that parse as JSON but hold no usable answer.
Error answerError(std::string message) {
    Error e;
    e.kind = Error::Kind::dataCorrupted;
    e.message = std::move(message);
    return e;
}

} // namespace

std::string_view instructions() {
    return instructionText;
}

std::string_view schemaText() {
    return schema;
}

// The messages go system first, then the earlier exchanges from oldest to newest as given, then
// the new request. The JSON frame is written by hand, so the values put into it must be quoted or
// already be JSON.
Result<std::string> requestBody(std::string_view model, const std::vector<Exchange> &transcript,
                                std::string_view request) {
    std::string body = R"({"model":)";
    // On failure the body is left without the value and is no longer valid JSON, so the result has
    // to reach check().
    const auto add = [&](std::string_view text) -> bool {
        auto q = quoted(text);
        if (!q)
            return false;
        body += *q;
        return true;
    };
    // The role goes in unescaped, which works because the callers below pass plain literals. The
    // content is quoted.
    const auto message = [&](std::string_view role, std::string_view content) -> bool {
        body += R"({"role":")";
        body += role;
        body += R"(","content":)";
        const bool ok = add(content);
        body += '}';
        return ok;
    };
    std::optional<Error> failure;
    // Keeps the first failure and lets the building run on. If an earlier request and the new one
    // are both invalid, the error names the earlier one.
    const auto check = [&](bool ok, const char *what) {
        if (!ok && !failure) {
            Error e;
            e.kind = Error::Kind::invalidValue;
            e.message = std::string("The ") + what + " is not valid UTF-8.";
            failure = std::move(e);
        }
    };
    check(add(model), "model name");
    body += R"(,"messages":[)";
    // The schema goes into the system text as well as into response_format below. Both come from
    // the same constant, so they cannot disagree.
    std::string system(instructionText);
    system += "\n\n";
    system += schema;
    check(message("system", system), "instruction text");
    for (const Exchange &x : transcript) {
        body += ',';
        check(message("user", x.request), "earlier request");
        body += ',';
        check(message("assistant", x.answer), "earlier answer");
    }
    body += ',';
    check(message("user", request), "request");
    body +=
        R"(],"response_format":{"type":"json_schema","json_schema":{"name":"AIIntent","strict":true,"schema":)";
    // Added raw because the schema is itself a JSON object; quoting it would send a string in its
    // place.
    body += schema;
    body += R"(}},"stream":false})";
    // The body may be broken by now, so it is given out only when no check has failed.
    if (failure)
        return fail(std::move(*failure));
    return body;
}

Result<std::string> answerContent(std::string_view body) {
    auto completion = codec::decode<ChatCompletion>(JsonBytes(body), [] {});
    if (!completion)
        return fail(std::move(completion.error()));
    // Must come before front(), which is undefined on an empty vector.
    if (completion->choices.empty())
        return fail(answerError("The answer holds no choices."));
    ChatChoice &first = completion->choices.front();
    // Tested before the content, because a cut-off reply can still carry text, and that would
    // later fail as broken JSON with a less helpful error. An absent finish reason compares
    // unequal and passes.
    if (first.finishReason == "length")
        return fail(answerError("The answer was cut off at the server's token limit."));
    if (!first.message.content)
        return fail(answerError("The answer's message holds no content."));
    return std::move(*first.message.content);
}

// The content is JSON inside a JSON string, so it needs this second decoding after answerContent()
// has unwrapped it.
Result<AIIntent> decodeIntent(std::string_view content) {
    auto intent = codec::decode<AIIntent>(JsonBytes(content), [] {});
    if (!intent)
        return intent;
    // Extra tasks are dropped from the end: of six, the first four stay, in their order.
    if (intent->tasks.size() > maxTasks)
        intent->tasks.resize(maxTasks);
    intent->name = cleanName(intent->name);
    for (AITask &t : intent->tasks)
        t.name = cleanName(t.name);
    return intent;
}

bool isContextOverflow(std::string_view body) {
    // The string views read below point into the parser's memory, so it has to outlive them.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    const JsonBytes bytes(body);
    // The false argument tells simdjson not to make a padded copy, so bytes has to bring the
    // padding itself. A body that is not JSON counts as no overflow.
    if (parser.parse(bytes.data(), bytes.size(), false).get(root) != simdjson::SUCCESS)
        return false;
    simdjson::dom::object error;
    // An error given as a plain string or missing altogether also ends here with false.
    if (root["error"].get(error) != simdjson::SUCCESS)
        return false;
    std::string_view text;
    // Servers report the overflow in different places, so either the type or the code is enough. A
    // numeric code such as 400 cannot be read as text and counts as no match.
    if (error["type"].get(text) == simdjson::SUCCESS && text == "exceed_context_size_error")
        return true;
    return error["code"].get(text) == simdjson::SUCCESS && text == "context_length_exceeded";
}

// Keeps the server's order and any duplicates. An empty list gives an empty vector, not an error.
Result<std::vector<std::string>> modelIds(std::string_view body) {
    auto list = codec::decode<ModelList>(JsonBytes(body), [] {});
    if (!list)
        return fail(std::move(list.error()));
    std::vector<std::string> ids;
    ids.reserve(list->data.size());
    for (ModelEntry &m : list->data)
        ids.push_back(std::move(m.id));
    return ids;
}

} // namespace modelprotocol

} // namespace orvane

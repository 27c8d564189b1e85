/*
 * Holds the JSON form of the stored data to its exact shape in both directions: which texts
 * decode, what error a bad one gives and where, and what is written, byte for byte. Data files
 * supply the texts and samples the matching values, while nlohmann-json serves as a second,
 * independent reader. The helpers decoded() and encoded() report a failure and carry on with an
 * empty value, so tests that expect an error use decodingError() or the codec directly. The later
 * tests cover media names, strict numbers, escaping and dates.
 */
#include "datafile.h"
#include "model/model_codec_p.h"
#include "samples.h"

#include "orvane/store/jsoncodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

using namespace orvane;

namespace {

using orvane::testing::dataFile;

// Picks the list type to decode at run time, since the rows of a table can't carry a template
// argument.
enum class FileType { profiles, routines, log, attempts };

// The error a file of that type gives, or none when it reads.
std::optional<Error> decodingError(FileType type, std::string_view text) {
    // A generic lambda, because each decodeJSON call returns a different result type. It drops the
    // value and keeps just the error.
    auto errorOf = [](const auto &r) { return r ? std::nullopt : std::optional<Error>(r.error()); };
    switch (type) {
    case FileType::profiles:
        return errorOf(decodeJSON<std::vector<Profile>>(text));
    case FileType::routines:
        return errorOf(decodeJSON<std::vector<Routine>>(text));
    case FileType::log:
        return errorOf(decodeJSON<std::vector<SessionLogEntry>>(text));
    case FileType::attempts:
        return errorOf(decodeJSON<std::vector<BlockedAttempt>>(text));
    }
    // Reached only when type holds none of the four enumerators, as each case above returns.
    return std::nullopt;
}

// T must be default constructible for the fallback. Calling r.error() in the message is fine for a
// good result, because GoogleTest evaluates the streamed part only when the check fails.
template <class T> T decoded(std::string_view text) {
    auto r = decodeJSON<T>(text);
    EXPECT_TRUE(r) << text << "\n-> " << r.error().pathText() << ": " << r.error().message;
    return r ? *r : T{};
}

template <class T> std::string encoded(const T &value) {
    auto r = encodeJSON(value);
    EXPECT_TRUE(r) << r.error().message;
    return r ? *r : std::string();
}

// The top-level keys of one encoded object, in the order written.
std::vector<std::string> keysOf(const std::string &text) {
    std::vector<std::string> keys;
    // ordered_json keeps the members as they stand in the text. The plain json type sorts its keys
    // and would hide a wrong order.
    const auto j = nlohmann::ordered_json::parse(text);
    for (const auto &item : j.items())
        keys.push_back(item.key());
    return keys;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Each rule of the stored form broken once, as a tiny file: the error kind, the coding path
// and the message it gives.

TEST(StoredForm, EachBrokenRuleGivesItsError) {
    using K = Error::Kind;
    struct Case {
        const char *file;
        FileType type;
        K kind;
        // Steps from the root joined by dots, with list positions as "Index n"; empty for the top
        // level. A wrong value is located at its own key, as in "Index 0.color", but a missing key
        // at the object that lacks it: without profileID the path ends in "kind.focus", and the
        // message names the key.
        const char *path;
        // Compared in full, so rewording a decoder message means changing this table too.
        const char *message;
    } cases[] = {
        {"two-values-log.json", FileType::log, K::dataCorrupted, "",
         "The given data was not valid JSON."},
        {"list-given-object-attempts.json", FileType::attempts, K::typeMismatch, "",
         "Expected to decode Array<Any> but found a dictionary instead."},
        {"key-in-other-case-attempts.json", FileType::attempts, K::keyNotFound, "Index 0",
         "No value associated with key \"bundleID\"."},
        {"required-key-missing-log.json", FileType::log, K::keyNotFound, "Index 0",
         "No value associated with key \"outcome\"."},
        {"required-key-null-profiles.json", FileType::profiles, K::valueNotFound, "Index 0.name",
         "Expected String value but found null instead."},
        {"optional-of-wrong-type-profiles.json", FileType::profiles, K::typeMismatch,
         "Index 0.color", "Expected to decode String but found a number instead."},
        {"unknown-case-name-log.json", FileType::log, K::dataCorrupted, "Index 0.outcome",
         "Cannot initialize Outcome from invalid String value abandoned"},
        {"payload-case-as-text-routines.json", FileType::routines, K::typeMismatch,
         "Index 0.steps.Index 0.kind",
         "Expected to decode Dictionary<String, Any> but found a string instead."},
        {"payload-label-missing-routines.json", FileType::routines, K::keyNotFound,
         "Index 0.steps.Index 0.kind.focus", "No value associated with key \"profileID\"."},
        {"case-without-payload-not-object-routines.json", FileType::routines, K::typeMismatch,
         "Index 0.steps.Index 0.kind.freeBreak",
         "Expected to decode Dictionary<String, Any> but found bool instead."},
        {"unlabelled-payload-without-0-routines.json", FileType::routines, K::keyNotFound,
         "Index 0.steps.Index 0.kind.moveBreak", "No value associated with key \"_0\"."},
        {"two-case-keys-profiles.json", FileType::profiles, K::typeMismatch, "Index 0.movement",
         "Invalid number of keys found, expected one."},
        {"no-case-key-routines.json", FileType::routines, K::typeMismatch,
         "Index 0.steps.Index 0.kind", "Invalid number of keys found, expected one."},
        {"malformed-uuid-attempts.json", FileType::attempts, K::dataCorrupted, "Index 0.id",
         "Attempted to decode UUID from invalid UUID string."},
        {"date-with-fraction-log.json", FileType::log, K::dataCorrupted, "Index 0.startedAt",
         "Expected date string to be ISO8601-formatted."},
        {"date-with-offset-attempts.json", FileType::attempts, K::dataCorrupted, "Index 0.at",
         "Expected date string to be ISO8601-formatted."},
        {"set-member-not-text-profiles.json", FileType::profiles, K::typeMismatch,
         "Index 0.macBundleIDs.Index 1", "Expected to decode String but found a number instead."},
        {"fraction-for-integer-profiles.json", FileType::profiles, K::dataCorrupted,
         "Index 0.focusMinutes", "Parsed JSON number <60.5> does not fit in Int."},
        {"integer-beyond-int64-log.json", FileType::log, K::dataCorrupted,
         "Index 0.movement.seconds",
         "Parsed JSON number <9223372036854775808> does not fit in Int."},
        {"text-for-flag-routines.json", FileType::routines, K::typeMismatch, "Index 0.loops",
         "Expected to decode Bool but found a string instead."},
    };
    for (const auto &c : cases) {
        // Adds the file name to any failure in this round, since the checks below don't print it.
        SCOPED_TRACE(c.file);
        const auto error = decodingError(c.type, dataFile(c.file));
        // Has to stop the test when the file reads without error, because the next lines
        // dereference the error.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind) << toString(error->kind);
        EXPECT_EQ(error->pathText(), c.path);
        EXPECT_EQ(error->message, c.message);
    }
}

// These texts fail before any field is looked at, so they share one message and an empty path.
// Among them are input cut short, a trailing comma, a second value after the first, and bytes that
// aren't UTF-8: \xc3 must be followed by a continuation byte, which \x28 is not. Numbers far out
// of range, such as 1e400, count as invalid JSON here too.
TEST(StoredForm, BytesThatAreNoJSONAreDataCorrupted) {
    for (std::string_view text :
         {std::string_view(""), std::string_view("   \n"), std::string_view("nul"),
          std::string_view("[{\"id\": "), std::string_view("[1,]"), std::string_view("\xff[]", 3),
          std::string_view("[\"\xc3\x28\"]"), std::string_view("[1e400]"),
          std::string_view("[123456789012345678901234567890]"), std::string_view("[] x")}) {
        const auto error = decodingError(FileType::log, text);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->kind, Error::Kind::dataCorrupted) << text;
        EXPECT_EQ(error->message, "The given data was not valid JSON.");
        EXPECT_TRUE(error->path.empty());
    }
}

// What the reader lets through: null optionals, unknown keys, a case beside an unknown key,
// repeated set members, lower-case UUIDs and any layout or key order.
TEST(StoredForm, LenientInputReads) {
    // Null optionals read as absent; unknown keys, even objects, are skipped.
    auto log =
        decoded<std::vector<SessionLogEntry>>(dataFile("null-optional-and-unknown-keys-log.json"));
    // The sizes are asserted first because the following lines index into the list.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].outcome, Outcome::completed);
    EXPECT_FALSE(log[0].blockName);
    EXPECT_FALSE(log[0].movement);

    // One case key beside an unknown key reads as that case.
    auto profiles =
        decoded<std::vector<Profile>>(dataFile("case-beside-unknown-key-profiles.json"));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].movement, MovementRequirement(movement::TimerOnly{60}));

    // A set keeps each repeated member once.
    profiles = decoded<std::vector<Profile>>(dataFile("repeated-set-members-profiles.json"));
    ASSERT_EQ(profiles.size(), 1u);
    // Set comparison ignores the order in the file, so this checks membership and that the repeats
    // are gone.
    EXPECT_EQ(profiles[0].macBundleIDs, (std::set<std::string>{"code", "org.gnome.Terminal"}));

    // A lower-case UUID, one line with keys in no order.
    auto attempts =
        decoded<std::vector<BlockedAttempt>>(dataFile("lower-case-uuid-compact-attempts.json"));
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0], samples::attempts()[0]);
}

// On both payload enumerations only case keys count, and there must be exactly one.
TEST(StoredForm, PayloadEnumerationNeedsExactlyOneCaseKey) {
    // Only known case names are counted. With "timerOnly" and "other" the count is one and it
    // reads, in either order; "other" alone counts zero and "timerOnly" with "steps" counts two,
    // and both fail.
    struct Case {
        const char *json;
        bool reads;
    } cases[] = {
        {R"({"timerOnly":{"seconds":60},"steps":{"count":5}})", false},
        {R"({})", false},
        {R"({"other":1})", false},
        {R"({"timerOnly":{"seconds":60},"other":1})", true},
        {R"({"other":{"seconds":1},"timerOnly":{"seconds":60}})", true},
    };
    for (const auto &c : cases) {
        auto r = decodeJSON<MovementRequirement>(c.json);
        EXPECT_EQ(bool(r), c.reads) << c.json;
        if (r) {
            EXPECT_EQ(*r, MovementRequirement(movement::TimerOnly{60}));
        } else {
            EXPECT_EQ(r.error().kind, Error::Kind::typeMismatch);
            // No case and two cases give the same error, so the message can't tell which of them
            // happened.
            EXPECT_EQ(r.error().message, "Invalid number of keys found, expected one.");
        }
    }
    // A case without payload must hold an object, whose members are ignored.
    EXPECT_EQ(decoded<StepKind>(R"({"freeBreak":{"anything":[1,2]}})"),
              StepKind(stepkind::FreeBreak{}));
    // An empty list or null in place of the object is refused, even though the case has nothing to
    // store.
    EXPECT_FALSE(decodeJSON<StepKind>(R"({"freeBreak":[]})"));
    EXPECT_FALSE(decodeJSON<StepKind>(R"({"freeBreak":null})"));
}

// ---------------------------------------------------------------------------------------
// The stored files themselves.

TEST(StoredForm, WriterGivesExactlyTheStoredFiles) {
    // Compares raw text, so key order, indentation and the final newline are part of the contract.
    // A change to the writer's layout breaks these checks even if the output still decodes to the
    // same values.
    EXPECT_EQ(encoded(samples::profiles()), dataFile("profiles.json"));
    EXPECT_EQ(encoded(samples::routines()), dataFile("routines.json"));
    EXPECT_EQ(encoded(samples::log()), dataFile("log.json"));
    EXPECT_EQ(encoded(samples::attempts()), dataFile("attempts.json"));
}

TEST(StoredForm, StoredFilesAndOlderWritersFilesReadTheSame) {
    // Older writers: "key" : value, empty containers over two lines, "\/", "\u2713".
    for (const char *prefix : {"", "older-writer-"}) {
        // Tells the two rounds apart in a failure message, as the same four checks run for both
        // sets of files.
        SCOPED_TRACE(prefix);
        const std::string p = prefix;
        EXPECT_EQ(decoded<std::vector<Profile>>(dataFile(p + "profiles.json")),
                  samples::profiles());
        EXPECT_EQ(decoded<std::vector<Routine>>(dataFile(p + "routines.json")),
                  samples::routines());
        EXPECT_EQ(decoded<std::vector<SessionLogEntry>>(dataFile(p + "log.json")), samples::log());
        EXPECT_EQ(decoded<std::vector<BlockedAttempt>>(dataFile(p + "attempts.json")),
                  samples::attempts());
    }
}

namespace {
// Walks the tree and compares each key with the one before it in the same object. Keys inside
// different objects aren't compared, and list elements keep their own order. The text in where
// grows on the way down, for example "[0].steps[2].kind", to show the place of a failure.
void expectKeysAscending(const nlohmann::ordered_json &j, const std::string &where) {
    if (j.is_object()) {
        std::string previous;
        // A separate flag marks the first key, because an empty string in previous could also be a
        // real key.
        bool first = true;
        for (const auto &item : j.items()) {
            if (!first) {
                EXPECT_LT(previous, item.key()) << where;
            }
            previous = item.key();
            first = false;
            expectKeysAscending(item.value(), where + "." + item.key());
        }
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            expectKeysAscending(j[i], where + "[" + std::to_string(i) + "]");
    }
}
} // namespace

// Sorted, pretty-printed output, checked with an independent reader: nlohmann-json reads every
// file, keeps the order the members came in, and prints them back in the same layout.
TEST(StoredForm, OutputIsPrettyPrintedWithKeysAscending) {
    for (const std::string &text : {encoded(samples::profiles()), encoded(samples::routines()),
                                    encoded(samples::log()), encoded(samples::attempts())}) {
        const auto j = nlohmann::ordered_json::parse(text);
        expectKeysAscending(j, "");
        // Printing with two spaces of indentation must give back the same bytes. The newline is
        // added by hand because dump() ends right after the last bracket.
        EXPECT_EQ(j.dump(2) + "\n", text);
    }
}

// The worked examples of the enumerations with payloads, both ways.
TEST(StoredForm, PayloadEnumerationsAsTheExamplesShow) {
    const Uuid id = samples::codingID;
    struct Case {
        StepKind kind;
        std::string json;
    } cases[] = {
        {stepkind::MoveBreak{movement::TimerOnly{60}},
         R"({"moveBreak":{"_0":{"timerOnly":{"seconds":60}}}})"},
        {stepkind::MoveBreak{movement::PoseReps{Exercise::armsUp, 10}},
         R"({"moveBreak":{"_0":{"poseReps":{"count":10,"exercise":"armsUp"}}}})"},
        {stepkind::MoveBreak{movement::Steps{500}},
         R"({"moveBreak":{"_0":{"steps":{"count":500}}}})"},
        {stepkind::MoveBreak{movement::LeaveFrame{60}},
         R"({"moveBreak":{"_0":{"leaveFrame":{"seconds":60}}}})"},
        {stepkind::FreeBreak{}, R"({"freeBreak":{}})"},
        {stepkind::Focus{id}, R"({"focus":{"profileID":")" + id.toString() + R"("}})"},
    };
    for (const auto &c : cases) {
        // Both sides are parsed before the comparison, so this checks content and not layout; the
        // compact examples would differ from the pretty-printed text.
        EXPECT_EQ(nlohmann::json::parse(encoded(c.kind)), nlohmann::json::parse(c.json)) << c.json;
        EXPECT_EQ(decoded<StepKind>(c.json), c.kind) << c.json;
        // The requirement alone is the inner object.
        if (auto move = std::get_if<stepkind::MoveBreak>(&c.kind)) {
            // For instance, TimerOnly{60} alone encodes to the object found under "_0" in the move
            // break. The wrapper belongs to the step kind and not to the requirement.
            EXPECT_EQ(nlohmann::json::parse(encoded(move->requirement)),
                      nlohmann::json::parse(c.json)["moveBreak"]["_0"]);
        }
    }
    EXPECT_EQ(decoded<MovementRequirement>(R"({"poseReps":{"count":10,"exercise":"armsUp"}})"),
              MovementRequirement(movement::PoseReps{Exercise::armsUp, 10}));
}

// An absent optional leaves no key at all, so no reader has to tell null from missing.
TEST(StoredForm, AbsentOptionalsAreNotWritten) {
    using Keys = std::vector<std::string>;
    // This entry has no block name or movement, so the list shows exactly the keys that remain.
    // They stand in written order, which is ascending.
    EXPECT_EQ(keysOf(encoded(samples::log()[1])),
              (Keys{"device", "endedAt", "id", "kind", "outcome", "profileID", "startedAt"}));
    EXPECT_EQ(keysOf(encoded(samples::profiles()[1])).size(), 11u);
    // The first sample has six more keys than the second. Adding a field to Profile changes one or
    // both of these counts.
    EXPECT_EQ(keysOf(encoded(samples::profiles()[0])).size(), 17u);
    EXPECT_EQ(keysOf(encoded(samples::routines()[0].steps[2])), (Keys{"id", "kind", "minutes"}));
    EXPECT_EQ(keysOf(encoded(samples::attempts()[1])), (Keys{"appName", "at", "bundleID", "id"}));
    EXPECT_EQ(keysOf(encoded(MovementResult{std::nullopt, std::nullopt, 60})), (Keys{"seconds"}));
    // With every member absent the object stays on one line, still followed by the newline.
    EXPECT_EQ(encoded(MovementResult{}), "{}\n");
    EXPECT_EQ(decoded<MovementResult>("{}"), MovementResult{});
    EXPECT_EQ(decoded<MovementResult>(R"({"seconds":60})"),
              (MovementResult{std::nullopt, std::nullopt, 60}));
    // An empty list is written as a list, so it can't be mistaken for an absent value.
    EXPECT_EQ(encoded(std::vector<BlockedAttempt>{}), "[]\n");
}

TEST(StoredForm, ScheduleKeepsItsFiveKeys) {
    const Schedule s{samples::walkID, samples::codingID, {1, 3, 5}, {9, 30}, 4};
    const std::string text = encoded(s);
    EXPECT_EQ(keysOf(text),
              (std::vector<std::string>{"blocks", "id", "profileID", "startTime", "weekdays"}));
    EXPECT_EQ(decoded<Schedule>(text), s);
    // This text lacks blocks and has an empty startTime, so it must not read as a schedule with
    // filled-in defaults.
    EXPECT_FALSE(decodeJSON<Schedule>(R"({"id":")" + samples::walkID.toString() +
                                      R"(","profileID":")" + samples::codingID.toString() +
                                      R"(","weekdays":[],"startTime":{}})"));
}

TEST(StoredForm, UuidsAreWrittenUpperCase) {
    BlockedAttempt a = samples::attempts()[1];
    // Parsed from lower case on purpose: the value keeps no memory of the case, and the writer
    // picks upper case by itself.
    a.id = *Uuid::parse("abcdef01-2345-4678-9abc-def012345678");
    EXPECT_NE(encoded(a).find("\"ABCDEF01-2345-4678-9ABC-DEF012345678\""), std::string::npos);
}

// A stored media file name must name one file inside the media folder; anything else (a
// path, "..", an empty name) reads as no media rather than pointing elsewhere.
TEST(StoredForm, MediaNamingAnythingButOnePlainFileReadsAsNoMedia) {
    const auto profiles = decoded<std::vector<Profile>>(dataFile("media-file-names-profiles.json"));
    std::vector<std::string> kept;
    for (const auto &p : profiles)
        if (p.media)
            kept.push_back(p.media->fileName);
    // A leading dot is allowed, since ".hidden.png" still names one plain file.
    EXPECT_EQ(kept, (std::vector<std::string>{"beach.jpg", ".hidden.png"}));
    // Nine profiles come back although two keep their media, so a refused name costs the profile
    // its media but not its place in the list.
    EXPECT_EQ(profiles.size(), 9u);

    // A step's media follows the same rule as a profile's: the step itself reads and just the
    // media is gone.
    const auto step = decoded<RoutineStep>(
        R"({"id":"9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D01","kind":{"freeBreak":{}},"minutes":5,)"
        R"("media":{"kind":"video","fileName":"../escape.mp4"}})");
    EXPECT_FALSE(step.media);
    // A media object that is malformed is still an error, not silently dropped.
    EXPECT_FALSE(decodeJSON<RoutineStep>(
        R"({"id":"9B1C2D3E-4F5A-4B6C-8D7E-9F0A1B2C3D01","kind":{"freeBreak":{}},"minutes":5,)"
        R"("media":{"kind":"sound","fileName":"a.mp3"}})"));
}

// ---------------------------------------------------------------------------------------
// Numbers are strict both ways: a value that does not fit is an error, never a rounded one.

TEST(StoredForm, WholeNumbersAreReadStrictly) {
    // The value counts, not the spelling: 60.0 and 6e1 are whole and read as 60, while 60.5 is
    // refused. 9223372036854775808 is one above the largest int64. It needs care, because that
    // largest int64 turned into a double rounds up to this very number, so a limit check done in
    // doubles could let it through.
    struct Case {
        const char *number;
        std::optional<std::int64_t> value; // none: a decoding error
    } cases[] = {
        {"60", 60},
        {"60.0", 60},
        {"6e1", 60},
        {"-0", 0},
        {"-5", -5},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"60.5", std::nullopt},
        {"1e300", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"9.3e18", std::nullopt},
        {"\"60\"", std::nullopt},
    };
    for (const auto &c : cases) {
        // The number is pasted in without quotes, so the last row, which brings its own, tests a
        // text in place of a number.
        const std::string json = std::string(R"({"seconds":)") + c.number + "}";
        auto r = decodeJSON<MovementResult>(json);
        ASSERT_EQ(bool(r), bool(c.value)) << c.number;
        if (r) {
            EXPECT_EQ(r->seconds, c.value) << c.number;
        } else {
            // The path names the member, unlike the unreadable JSON above, which has an empty
            // path.
            EXPECT_EQ(r.error().pathText(), "seconds");
        }
    }
}

namespace {
// A stored type with a floating-point member, as the session state has.
struct Measure {
    double seconds = 0;
    // Optional and listed first, which lets the test below put a bad number here while seconds
    // stays valid, and see which of them the error names.
    std::optional<double> extra;
    friend bool operator==(const Measure &, const Measure &) = default;
};
} // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a scope that
// encloses the template's own. It must also come before the first use of the codec with Measure.
template <> struct orvane::codec::Codec<Measure> {
    static constexpr auto fields() {
        // Pairs each key with its member, in the ascending order that the stored form uses.
        return std::make_tuple(field("extra", &Measure::extra),
                               field("seconds", &Measure::seconds));
    }
};

TEST(StoredForm, FloatingPointValuesRoundTripAndNonFiniteOnesFailToEncode) {
    // Picked for values that lose digits easily: 0.1 has no exact binary form, 5e-324 is the
    // smallest positive double, 9.87e19 and -1.5e19 lie outside the 64-bit integers, and the last
    // one is whole but above 2^53, where doubles no longer hold each integer.
    for (double v : {0.0, 0.1, -2.5, 60.0, 1e300, 5e-324, 9.8765432109876543e19, -1.5e19,
                     1234567890123456789.0}) {
        const auto text = codec::encode(Measure{v, v});
        ASSERT_TRUE(text) << v;
        auto back = codec::decode<Measure>(JsonBytes(*text), [] {});
        ASSERT_TRUE(back) << *text;
        // Exact equality is intended: the writer has to give enough digits to recover the same
        // double.
        EXPECT_EQ(back->seconds, v) << *text;
        // A second reader must find the same number, so a mistake shared by writer and reader
        // can't cancel out.
        EXPECT_EQ(nlohmann::json::parse(*text)["seconds"].get<double>(), v) << *text;
    }
    // JSON has no way to write NaN or infinity, so encoding has to fail rather than write a text
    // that can't be read back.
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        auto text = codec::encode(Measure{1, v});
        ASSERT_FALSE(text) << v;
        EXPECT_EQ(text.error().kind, Error::Kind::invalidValue);
        EXPECT_EQ(text.error().pathText(), "extra");
        // Searching for "inf" covers both signs, as "-inf" contains it.
        EXPECT_NE(text.error().message.find(std::isnan(v) ? "nan" : "inf"), std::string::npos);
    }
    // Whole numbers are doubles too.
    auto back = codec::decode<Measure>(JsonBytes(std::string_view(R"({"seconds":60})")), [] {});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seconds, 60.0);
}

// ---------------------------------------------------------------------------------------
// Texts and dates.

TEST(StoredForm, TextsAreEscapedAndReadBackExactly) {
    BlockedAttempt a = samples::attempts()[0];
    // The NUL is added as a single char because a C string literal would end there, cutting off
    // the rest. It gives the appName a byte that string handling by terminator would lose.
    a.appName = std::string("quote \" backslash \\ slash / tab \t newline \n nul ") + '\0' +
                " bell \x07 é ✓ 😀";
    const auto text = encoded(a);
    EXPECT_NE(
        text.find(
            R"("quote \" backslash \\ slash / tab \t newline \n nul \u0000 bell \u0007 é ✓ 😀")"),
        std::string::npos)
        << text;
    EXPECT_EQ(decoded<BlockedAttempt>(text), a);
    EXPECT_EQ(nlohmann::json::parse(text)["appName"].get<std::string>(), a.appName);
}

TEST(StoredForm, TextThatIsNotUtf8FailsToEncode) {
    BlockedAttempt a = samples::attempts()[0];
    a.appName = "bad \xc3\x28";
    // The bad entry comes second, so the path must carry its position. One bad text fails the
    // whole list; nothing partial is returned.
    auto text = encodeJSON(std::vector<BlockedAttempt>{samples::attempts()[1], a});
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().kind, Error::Kind::invalidValue);
    EXPECT_EQ(text.error().pathText(), "Index 1.appName");
}

TEST(StoredForm, DatesAreWholeSecondsInUtcWithinTheWritableYears) {
    SessionLogEntry e = samples::log()[1];
    // The fraction is cut off and not rounded: 09:00:00.75 is written as 09:00:00, so a value with
    // a fraction doesn't survive the round trip unchanged.
    e.startedAt = makeUTCDate(2026, 12, 18, 9, 0, 0) + std::chrono::microseconds(750000);
    const auto back = decoded<SessionLogEntry>(encoded(e));
    EXPECT_EQ(back.startedAt, makeUTCDate(2026, 12, 18, 9, 0, 0));

    // A date that the form cannot hold fails to encode instead of writing a wrong year.
    for (Date d : {Date::max(), Date::min(), makeUTCDate(10000, 1, 1), makeUTCDate(-1, 12, 31),
                   makeUTCDate(2026, 1, 1) + std::chrono::years(65536)}) {
        // Of these dates, the one 65536 years on is the subtle one: a year number cut to 16 bits
        // would come round to about 2026 and look writable.
        e.endedAt = d;
        auto text = encodeJSON(e);
        ASSERT_FALSE(text);
        EXPECT_EQ(text.error().kind, Error::Kind::invalidValue);
        EXPECT_EQ(text.error().pathText(), "endedAt");
    }
    // ...and a stored date with an offset does not read, not even one that the offset would
    // move out of those years.
    for (const char *date : {"0000-01-01T00:00:00+01:00", "9999-12-31T23:59:59-00:01"}) {
        // Converted to UTC, the first would fall in the last hour of year -1 and the second at
        // 10000-01-01T00:00:59. Both are refused as malformed text, at the key "at".
        const std::string json = R"({"appName":"a","at":")" + std::string(date) +
                                 R"(","bundleID":"b","id":"5E6F7A8B-9C0D-4E1F-8A2B-3C4D5E6F7A01"})";
        auto r = decodeJSON<BlockedAttempt>(json);
        ASSERT_FALSE(r) << date;
        EXPECT_EQ(r.error().kind, Error::Kind::dataCorrupted);
        EXPECT_EQ(r.error().pathText(), "at");
    }
    // Years 0 and 9999 are themselves writable; the refused dates above start just outside them.
    EXPECT_EQ(formatISO8601(makeUTCDate(0, 1, 1)), "0000-01-01T00:00:00Z");
    EXPECT_EQ(formatISO8601(makeUTCDate(9999, 12, 31, 23, 59, 59)), "9999-12-31T23:59:59Z");
}

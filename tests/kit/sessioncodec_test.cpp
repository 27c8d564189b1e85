// The stored forms "state.json" and "settings.json".

#include "session_support.h"

#include "orvane/store/jsoncodec.h"
#include "orvane/store/jsonstore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Gives the JSON text, or records a failure and gives an empty string. EXPECT is used because the
// fatal ASSERT macros return without a value and so can't stand in a function that returns a
// string.
template <class T> std::string encoded(const T &value) {
    auto text = encodeJSON(value);
    EXPECT_TRUE(text) << (text ? "" : text.error().message);
    return text ? *text : std::string();
}

// Compares the whole text, so indentation, key order and the final line break are part of the
// stored form. Dates, config and movement are unset in idle and must be left out rather than
// written as null.
TEST(SessionStateStored, IdleHasOnlyPhaseAndMeetingFlag) {
    EXPECT_EQ(encoded(SessionState::idle()), R"({
  "isInMeeting": false,
  "phase": {
    "idle": {}
  }
}
)");
}

// Checks both directions against the same text, so a change to just the writer or just the reader
// fails. Paused nests a second one-key object under "resuming", which holds the phase to go back
// to and its seconds left.
TEST(SessionStateStored, PhasesAreObjectsWithOneCaseKey) {
    struct Case {
        Phase phase;
        const char *json;
    };
    const Case cases[] = {
        {phase::Focus{2}, "{\n  \"focus\": {\n    \"step\": 2\n  }\n}\n"},
        {phase::FreeBreak{0}, "{\n  \"freeBreak\": {\n    \"step\": 0\n  }\n}\n"},
        {phase::BreakPending{1}, "{\n  \"breakPending\": {\n    \"step\": 1\n  }\n}\n"},
        {phase::BreakVerified{1}, "{\n  \"breakVerified\": {\n    \"step\": 1\n  }\n}\n"},
        {phase::ReadyForNext{3}, "{\n  \"readyForNext\": {\n    \"step\": 3\n  }\n}\n"},
        {phase::Paused{resume::Focus{1, 312.5}}, R"({
  "paused": {
    "resuming": {
      "focus": {
        "remaining": 312.5,
        "step": 1
      }
    }
  }
}
)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encoded(c.phase), c.json);
        // The decode result is compared with the phase directly, without reading its value first.
        // A failed decode therefore counts as unequal and prints the text, and the loop goes on to
        // the next case.
        EXPECT_EQ(decodeJSON<Phase>(std::string_view(c.json)), c.phase) << c.json;
    }
}

TEST(SessionStateStored, RunningStateReadsBackWithWholeSecondDates) {
    // The .75 in the phase start is the one part that is lost on the way through the text. The
    // end, block start, config, meeting flag and movement have to come back equal.
    SessionState s = state(phase::BreakVerified{1}, plan({.strictness = Strictness::firm}),
                           at(9, 26, 0.75), at(9, 30), at(9, 25), true, moved60);
    const std::string text = encoded(s);
    auto back = decodeJSON<SessionState>(std::string_view(text));
    ASSERT_TRUE(back) << back.error().message;
    s.phaseStartedAt = at(9, 26); // stored dates carry whole seconds
    EXPECT_EQ(*back, s);
}

// The layout and key order here differ from what the encoder writes, and the config holds an
// unknown key, so reading must depend on neither. The missing "phaseEndsAt" has to come back as an
// unset date.
TEST(SessionStateStored, ReadsAHandWrittenFile) {
    const char *text = R"({
  "blockStartedAt": "2026-12-18T09:00:00Z",
  "config": {
    "loops": false,
    "name": "Morning",
    "routineID": "00000000-0000-0000-0000-000000000100",
    "settings": {"autoStartNextFocus": false, "blockDuringBreak": true},
    "steps": [
      {"id": "00000000-0000-0000-0000-000000000200", "minutes": 25,
       "kind": {"focus": {"profileID": "00000000-0000-0000-0000-00000000000A"}}}
    ],
    "strictness": "strict",
    "somethingNew": 1
  },
  "isInMeeting": false,
  "phase": {"paused": {"resuming": {"focus": {"remaining": 312.5, "step": 0}}}},
  "phaseStartedAt": "2026-12-18T09:10:00Z"
})";
    auto s = decodeJSON<SessionState>(std::string_view(text));
    ASSERT_TRUE(s) << s.error().message << " at " << s.error().pathText();
    // Built field by field instead of by a helper, to match the text above. "loops" is left at its
    // default, which must equal the false in the text.
    SessionConfig c;
    c.routineID = routineR;
    c.name = "Morning";
    c.steps = {step(0, stepkind::Focus{blockA}, 25)};
    c.strictness = Strictness::strict;
    c.settings = {false, true};
    // The dates go in as phase start, phase end and block start, so 09:10 is when the pause began
    // and 09:00 when the block did.
    EXPECT_EQ(*s, state(phase::Paused{resume::Focus{0, 312.5}}, c, at(9, 10), none, at(9, 0)));

    // The same moment with an offset is not the stored form.
    std::string offset = text;
    // Replaces the nine characters of the phase start's time; the block start reads 09:00:00Z and
    // doesn't match the search. 10:10 at +01:00 is again 09:10 UTC, so the spelling is all that
    // changes.
    offset.replace(offset.find("09:10:00Z"), 9, "10:10:00+01:00");
    const auto withOffset = decodeJSON<SessionState>(std::string_view(offset));
    ASSERT_FALSE(withOffset);
    EXPECT_EQ(withOffset.error().kind, Error::Kind::dataCorrupted);
    EXPECT_EQ(withOffset.error().pathText(), "phaseStartedAt");
}

// A config made from a single profile has no routine to refer to. The key must be absent
// altogether, so the test searches the text for its name instead of decoding it.
TEST(SessionStateStored, ABlockSessionHasNoRoutineID) {
    const Profile block = Profile::make(blockA, "Deep work", "brain", 25, 5, 15, 1,
                                        Strictness::gentle, oneMinute, {}, true);
    const std::string text = encoded(SessionConfig::make(block, {}));
    EXPECT_EQ(text.find("routineID"), std::string::npos) << text;
}

// Each case breaks one rule in a text that is otherwise readable, so the error can be tied to that
// rule. For a missing key the path names the object that lacks it, so it is empty at the top level
// and "config" for a missing name. For a bad value the path goes down to the value itself, as in
// "phase.focus.step".
TEST(SessionStateStored, BrokenFilesFailWithTheirReason) {
    struct Case {
        const char *rule;
        const char *json;
        Error::Kind kind;
        const char *path;
        const char *message; // empty: not checked
    };
    // The last index, 18446744073709551615, is the largest unsigned 64-bit number. It doesn't fit
    // the signed index, and must be refused rather than wrapped to -1.
    const Case cases[] = {
        {"a phase with two case keys",
         R"({"isInMeeting": false, "phase": {"focus": {"step": 1}, "idle": {}}})",
         Error::Kind::typeMismatch, "phase", "Invalid number of keys found, expected one."},
        {"a phase without a case key", R"({"isInMeeting": false, "phase": {"later": {}}})",
         Error::Kind::typeMismatch, "phase", "Invalid number of keys found, expected one."},
        {"a resume point without a case key",
         R"({"isInMeeting": false, "phase": {"paused": {"resuming": {}}}})",
         Error::Kind::typeMismatch, "phase.paused.resuming",
         "Invalid number of keys found, expected one."},
        {"no phase", R"({"isInMeeting": false})", Error::Kind::keyNotFound, "",
         "No value associated with key \"phase\"."},
        {"no meeting flag", R"({"phase": {"idle": {}}})", Error::Kind::keyNotFound, "",
         "No value associated with key \"isInMeeting\"."},
        {"a config without a name",
         R"({"isInMeeting": false, "phase": {"idle": {}}, "config": {"loops": false, "steps": [], "strictness": "gentle", "settings": {"autoStartNextFocus": true, "blockDuringBreak": false}}})",
         Error::Kind::keyNotFound, "config", "No value associated with key \"name\"."},
        {"a config without settings",
         R"({"isInMeeting": false, "phase": {"idle": {}}, "config": {"name": "x", "loops": false, "steps": [], "strictness": "gentle"}})",
         Error::Kind::keyNotFound, "config", "No value associated with key \"settings\"."},
        {"an unknown strictness",
         R"({"isInMeeting": false, "phase": {"idle": {}}, "config": {"name": "x", "loops": false, "steps": [], "strictness": "harsh", "settings": {"autoStartNextFocus": true, "blockDuringBreak": false}}})",
         Error::Kind::dataCorrupted, "config.strictness", ""},
        {"a malformed routine id",
         R"({"isInMeeting": false, "phase": {"idle": {}}, "config": {"routineID": "nope", "name": "x", "loops": false, "steps": [], "strictness": "gentle", "settings": {"autoStartNextFocus": true, "blockDuringBreak": false}}})",
         Error::Kind::dataCorrupted, "config.routineID", ""},
        {"a malformed date",
         R"({"isInMeeting": false, "phase": {"idle": {}}, "phaseEndsAt": "9:30"})",
         Error::Kind::dataCorrupted, "phaseEndsAt", ""},
        {"a step index with a fraction",
         R"({"isInMeeting": false, "phase": {"focus": {"step": 1.5}}})", Error::Kind::dataCorrupted,
         "phase.focus.step", ""},
        {"a step index beyond 64 bits",
         R"({"isInMeeting": false, "phase": {"focus": {"step": 18446744073709551615}}})",
         Error::Kind::dataCorrupted, "phase.focus.step", ""},
    };
    for (const Case &c : cases) {
        auto s = decodeJSON<SessionState>(std::string_view(c.json));
        // Fatal, because the checks below read the error, which exists only when decoding failed.
        // One text that decodes therefore ends the loop for the later cases too.
        ASSERT_FALSE(s) << c.rule;
        EXPECT_EQ(s.error().kind, c.kind) << c.rule << ": " << s.error().message;
        EXPECT_EQ(s.error().pathText(), c.path) << c.rule;
        if (*c.message) {
            EXPECT_EQ(s.error().message, c.message) << c.rule;
        }
    }
}

// Only known case names count towards the one-key rule, so "comment" next to "focus" is allowed.
// An object with nothing but an unknown key is still refused, as the "later" case above shows.
TEST(SessionStateStored, UnknownKeysBesideACaseAreIgnored) {
    auto s = decodeJSON<SessionState>(std::string_view(
        R"({"isInMeeting": true, "phase": {"focus": {"step": 2}, "comment": "x"}, "extra": 1})"));
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_EQ(s->phase, Phase{phase::Focus{2}});
    EXPECT_TRUE(s->isInMeeting);
}

// Neither key has a default, and values aren't converted: 1 is not taken as true. Null is reported
// as valueNotFound, apart from a key that is absent, and an empty text is dataCorrupted because it
// isn't JSON at all.
TEST(SessionSettingsStored, BothKeysRequiredAndBoolean) {
    EXPECT_EQ(encoded(SessionSettings{true, false}), R"({
  "autoStartNextFocus": true,
  "blockDuringBreak": false
}
)");
    // The extra parentheses keep the macro from splitting the braced value at its comma.
    EXPECT_EQ(decodeJSON<SessionSettings>(
                  std::string_view(R"({"autoStartNextFocus": false, "blockDuringBreak": true})")),
              (SessionSettings{false, true}));
    struct Case {
        const char *json;
        Error::Kind kind;
    };
    const Case broken[] = {
        {R"({"autoStartNextFocus": true})", Error::Kind::keyNotFound},
        {R"({"blockDuringBreak": true})", Error::Kind::keyNotFound},
        {R"({"autoStartNextFocus": 1, "blockDuringBreak": false})", Error::Kind::typeMismatch},
        {R"({"autoStartNextFocus": true, "blockDuringBreak": "no"})", Error::Kind::typeMismatch},
        {R"({"autoStartNextFocus": true, "blockDuringBreak": null})", Error::Kind::valueNotFound},
        {"[]", Error::Kind::typeMismatch},
        {"", Error::Kind::dataCorrupted},
    };
    for (const Case &c : broken) {
        auto s = decodeJSON<SessionSettings>(std::string_view(c.json));
        ASSERT_FALSE(s) << c.json;
        EXPECT_EQ(s.error().kind, c.kind) << c.json;
    }
}

TEST(SessionStateStored, SavedAndLoadedThroughTheFileStore) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("orvane-session-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const JSONStore<SessionState> states(dir / "state.json");
    const JSONStore<SessionSettings> settings(dir / "settings.json");
    // Loading has two layers: the outer result tells whether reading worked, the inner optional
    // whether there was a file. A failed load also gives nullopt here, but the EXPECT has already
    // recorded it.
    const auto loaded = [](const auto &store) {
        auto r = store.load();
        EXPECT_TRUE(r) << (r ? "" : r.error().message);
        return r ? *r : std::nullopt;
    };
    // Has to come before the first save: a file that doesn't exist yet is an empty result, not an
    // error.
    EXPECT_EQ(loaded(states), std::nullopt);
    // All dates are on whole seconds, so the loaded state can be compared without first cutting
    // off fractions.
    const SessionState running = state(phase::Focus{0}, plan(), at(9, 0), at(9, 25), at(9, 0));
    ASSERT_TRUE(states.save(running));
    ASSERT_TRUE(settings.save({false, true}));
    EXPECT_EQ(loaded(states), running);
    EXPECT_EQ(loaded(settings), (SessionSettings{false, true}));
    std::filesystem::remove_all(dir);
}

} // namespace

/*
 * Stands in for the session controller's adapters and turns the calls it makes into one ordered
 * text log. FakeAdapters owns that log and the fakes, and hands out pointers to them as an
 * Adapters value. Alongside the log, the fakes keep plain public state that a test reads or sets,
 * such as whether the guard is active or sounds are enabled. Callbacks registered by the code
 * under test are stored, so the test can fire them itself and play the part of the system.
 */
#pragma once

// Recording fakes of every adapter the session controller drives. Each keeps a list of
// calls as text, so a test compares what happened with what should have, in order.

#include "content/moodcueinfo.h"
#include "platform/ports/adapters.h"
#include "platform/sound/sound.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::app::fakes {

// One call log shared by all fakes, so the order across adapters shows.
struct Calls {
    std::vector<std::string> list;
    void add(std::string s) { list.push_back(std::move(s)); }
    void clear() { list.clear(); }
};

class FakeGuard final : public GuardPort {
public:
    // The log is held by reference and must outlive the fake.
    explicit FakeGuard(Calls &c) : calls(c) {}
    void apply(const Profile &p) override {
        active = true;
        applied.push_back(p);
        // A profile without a name is logged as "guard.apply <all apps>", so the entry never ends
        // in a blank.
        calls.add("guard.apply " + (p.name.empty() ? std::string("<all apps>") : p.name));
    }
    void clear() override {
        active = false;
        calls.add("guard.clear");
    }
    bool isActive() const override { return active; }
    void allow(const QString &appId) override { calls.add("guard.allow " + appId.toStdString()); }
    // Registration leaves no log entry; a test invokes onBlocked directly to simulate a blocked
    // app.
    void setOnBlocked(std::function<void(const BlockedTry &)> f) override {
        onBlocked = std::move(f);
    }

    Calls &calls;
    bool active = false;
    std::vector<Profile> applied;
    std::function<void(const BlockedTry &)> onBlocked;
};

class FakeOverlay final : public orvane::BreakPresenter {
public:
    explicit FakeOverlay(Calls &c) : calls(c) {}
    // Only the strictness reaches the log; the requirement and the date are dropped, so a test
    // can't check them here.
    void present(const MovementRequirement &, Strictness s, Date) override {
        shown = true;
        calls.add(std::string("overlay.present ") + std::string(orvane::toString(s)));
    }
    void dismiss() override {
        shown = false;
        calls.add("overlay.dismiss");
    }
    Calls &calls;
    bool shown = false;
};

class FakeNotice final : public BlockedNoticePresenter {
public:
    explicit FakeNotice(Calls &c) : calls(c) {}
    void show(BlockedNoticeContent c) override {
        calls.add("notice.show");
        // The content stays after hide(), so a test can still inspect the last notice once it is
        // gone.
        content = std::move(c);
    }
    void hide() override { calls.add("notice.hide"); }
    Calls &calls;
    std::optional<BlockedNoticeContent> content;
};

class FakeVerifier final : public VerifierPort {
public:
    explicit FakeVerifier(Calls &c) : calls(c) {}
    void setProgressListener(ProgressListener l) override { listener = std::move(l); }
    // Starting always succeeds, and no progress follows until the test calls report().
    [[nodiscard]] Result<void> start(const MovementRequirement &) override {
        calls.add("verifier.start");
        running = true;
        return {};
    }
    void stop() override {
        running = false;
        calls.add("verifier.stop");
    }
    std::int64_t requiredSeconds() const override { return required; }
    // As the real verifier does from its timer.
    void report(double value) {
        if (listener)
            listener(value);
    }
    Calls &calls;
    ProgressListener listener;
    bool running = false;
    std::int64_t required = 60;
};

class FakeIdle final : public IdlePort {
public:
    // Takes the log only to be built like the other fakes; nothing about idling is recorded.
    explicit FakeIdle(Calls &) {}
    void setEventListener(EventListener l) override { listener = std::move(l); }
    void setDetectsInputIdle(bool on) override { detectsInputIdle = on; }
    void emitEvent(const SessionEvent &e) {
        if (listener)
            listener(e);
    }
    EventListener listener;
    bool detectsInputIdle = true;
};

class FakeSounds final : public SoundPort {
public:
    explicit FakeSounds(Calls &c) : calls(c) {}
    // Logged even while `enabled` is false: the flag is only what isEnabled() answers and mutes
    // nothing here. A forced call gets the suffix " forced".
    void play(Sound s, bool force) override {
        calls.add("sound " + std::string(orvane::toString(s)) + (force ? " forced" : ""));
    }
    void playKey(const QString &key, bool force) override {
        calls.add("sound key " + key.toStdString() + (force ? " forced" : ""));
    }
    bool isEnabled() const override { return enabled; }
    Calls &calls;
    bool enabled = true;
};

class FakeNotifier final : public NotifierPort {
public:
    explicit FakeNotifier(Calls &c) : calls(c) {}
    void requestPermissionIfNeeded() override { calls.add("notifier.permission"); }
    // The entry names the kind but not the date, which keeps expected logs independent of the
    // clock.
    void schedule(Date, NotificationKind k) override {
        calls.add("notifier.schedule " + std::string(toString(k)));
    }
    void removeAllPending() override { calls.add("notifier.removeAll"); }
    Calls &calls;
};

class FakeCue final : public CuePresenter {
public:
    explicit FakeCue(Calls &c) : calls(c) {}
    void show(const MoodCueInfo &info) override {
        calls.add("cue.show " + std::string(orvane::toString(info.mood)));
    }
    void hide() override { calls.add("cue.hide"); }
    Calls &calls;
};

class FakeRestMedia final : public RestMediaPresenter {
public:
    explicit FakeRestMedia(Calls &c) : calls(c) {}
    void show(const StepMedia &m, const QString &title, const Uuid &) override {
        calls.add("media.show " + m.fileName + " " + title.toStdString());
        showing = true;
    }
    // Logs only when something was showing, so two hides in a row give one "media.hide". The
    // overlay, notice and cue fakes log every dismissal.
    void hide() override {
        if (showing)
            calls.add("media.hide");
        showing = false;
    }
    Calls &calls;
    bool showing = false;
};

// All of them, wired into one Adapters value.
struct FakeAdapters {
    // Declared first so that it is built before the fakes that refer to it and destroyed after
    // them.
    Calls calls;
    FakeGuard guard{calls};
    FakeOverlay overlay{calls};
    FakeNotice notice{calls};
    FakeVerifier verifier{calls};
    FakeIdle idle{calls};
    FakeSounds sounds{calls};
    FakeNotifier notifier{calls};
    FakeCue cue{calls};
    FakeRestMedia restMedia{calls};

    // The result points into this object, which must stay alive and in place for as long as the
    // adapters are used.
    Adapters adapters() {
        return Adapters{&guard,  &overlay,  &notice, &verifier, &idle,
                        &sounds, &notifier, &cue,    &restMedia};
    }
};

} // namespace orvane::app::fakes

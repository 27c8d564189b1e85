// Events through the engine, and the effects carried out on the desktop.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "controller/loglabels.h"
#include "controller/plainblock.h"
#include "controller/sessionpresentation.h"
#include "platform/log/logdescribe.h"

#include "orvane/util/numeric.h"

#include <QMetaObject>
#include <QTimer>

namespace orvane::app {

void SessionController::post(std::function<void()> work) {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void SessionController::send(const SessionEvent &event) {
    if (inSend_) {
        // An adapter answered synchronously from inside an effect: take the event up after
        // this one, never inside it.
        post([this, event] { send(event); });
        return;
    }
    inSend_ = true;

    setNow(env_.clock());
    const SessionState old = state_;
    Transition t = engine_.reduce(old, event, now_);

    const bool isTick = std::holds_alternative<ev::Tick>(event);
    const bool samePhase = t.state.phase == old.phase;
    if (!(isTick && samePhase)) {
        QString line = QStringLiteral("Event ") + logLabel(event, now_) + QStringLiteral(": ");
        line += samePhase ? QStringLiteral("stays ") + logLabel(t.state.phase)
                          : logLabel(old.phase) + QStringLiteral(" → ") + logLabel(t.state.phase);
        if (!t.effects.empty()) {
            QStringList labels;
            for (const Effect &e : t.effects)
                labels << logLabel(e, now_);
            line += QStringLiteral(", effects: ") + labels.join(QStringLiteral(", "));
        }
        logger_.info(LogArea::session, line);
    }

    const SessionPresentation presented =
        presentation(old, t.state, isTick, profiles_, *env_.moods);
    std::visit([this](const auto &sound) { show(sound); }, presented.sound);
    std::visit([this](const auto &cue) { show(cue); }, presented.cue);
    if (!(t.state == old)) {
        setState(t.state);
        persist(stateStore_, state_);
        if (std::holds_alternative<phase::Idle>(state_.phase) && startStep_ != 0)
            setStartStep(0);
    }

    a_.idle->setDetectsInputIdle(presented.detectsInputIdle);
    run(t.effects);
    std::visit([this](const auto &media) { show(media); }, presented.restMedia);
    armClock();
    inSend_ = false;
}

void SessionController::show(const shown::Silence &) {}

void SessionController::show(const shown::EventSound &s) {
    a_.sounds->play(s.sound, false);
}

void SessionController::show(const shown::BlockSound &s) {
    a_.sounds->playKey(s.key, false);
}

void SessionController::show(const shown::KeepCue &) {}

void SessionController::show(const shown::HideCue &) {
    a_.cue->hide();
}

void SessionController::show(const shown::ShowCue &c) {
    a_.cue->show(c.info);
}

void SessionController::show(const shown::NoRestMedia &) {
    a_.restMedia->hide();
}

void SessionController::show(const shown::RestMedia &m) {
    a_.restMedia->show(m.media, m.title, m.stepID);
}

void SessionController::run(const std::vector<Effect> &effects) {
    for (const Effect &e : effects)
        std::visit([this](const auto &effect) { perform(effect); }, e);
}

void SessionController::perform(const fx::ApplyBlocking &e) {
    const Profile *p = profile(e.profileID);
    if (!p) {
        logger_.error(LogArea::blocking, QStringLiteral("Block ") +
                                             QString::fromStdString(e.profileID.toString()) +
                                             QStringLiteral(" to apply not found"));
        return;
    }
    // Blocking waits for nothing, but it runs after this event is fully handled, in order.
    post([this, block = *p] { a_.guard->apply(block); });
}

void SessionController::perform(const fx::PresentBreak &e) {
    a_.overlay->present(e.requirement, e.strictness, e.endsAt);
    startVerifier(e.requirement);
}

void SessionController::perform(const fx::ScheduleNotification &e) {
    a_.notifier->schedule(e.at, e.kind);
}

void SessionController::perform(const fx::LogBlock &e) {
    appendToLog(e.entry);
}

void SessionController::perform(const fx::BlockAllApps &) {
    // The block that hides every app but the ones always allowed: no mode, no apps.
    post([this] { a_.guard->apply(plainBlock("timer")); });
}

void SessionController::perform(const fx::ClearBlocking &) {
    post([this] { a_.guard->clear(); });
}

void SessionController::perform(const fx::DismissBreak &) {
    ++verifierGeneration_; // what the old check still reports is not heard any more
    verifierRunning_ = false;
    a_.verifier->stop();
    a_.overlay->dismiss();
}

void SessionController::perform(const fx::CancelNotifications &) {
    a_.notifier->removeAllPending();
}

void SessionController::startVerifier(const MovementRequirement &requirement) {
    setMovementProgress(0);
    const std::uint64_t generation = ++verifierGeneration_;
    verifierRunning_ = true;
    a_.verifier->setProgressListener(
        [self = QPointer<SessionController>(this), generation](double value) {
            // Progress arrives from the verifier's own timer; it is taken up on the event loop so
            // that nothing re-enters an event being handled. The verifier may outlive us.
            if (!self)
                return;
            SessionController *c = self;
            c->post([c, generation, value] {
                if (generation != c->verifierGeneration_ || !c->verifierRunning_)
                    return;
                c->setMovementProgress(value);
                if (value >= 1.0) {
                    c->verifierRunning_ = false;
                    MovementResult result;
                    result.seconds = c->a_.verifier->requiredSeconds();
                    c->send(ev::MovementVerified{result});
                }
            });
        });
    if (auto started = a_.verifier->start(requirement); !started)
        logger_.error(LogArea::breaks,
                      QStringLiteral("Verifier did not start: ") + Log::describe(started.error()));
    logger_.info(LogArea::breaks, QStringLiteral("Verifier started for ") + logLabel(requirement) +
                                      QStringLiteral(", needs ") +
                                      QString::number(a_.verifier->requiredSeconds()) +
                                      QStringLiteral("s"));
}

void SessionController::clockTick() {
    const Date now = env_.clock();
    if (!state_.isActive()) {
        // Nothing counts down while idle: what the views show of the time (the day, a time of
        // day) moves on with the minute, and telling them every second would rebuild the tray's
        // menu and tooltip and the popover's model for nothing. The time itself stays fresh.
        using std::chrono::floor, std::chrono::minutes;
        if (floor<minutes>(now) == floor<minutes>(now_)) {
            now_ = now;
            return;
        }
    }
    setNow(now);
    if (state_.isActive())
        send(ev::Tick{});
}

void SessionController::startClock() {
    if (!env_.runClock)
        return;
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, [this] {
        clockTick();
        if (clock_->isSingleShot())
            armClock();
    });
    armClock();
}

void SessionController::armClock() {
    if (!clock_)
        return;
    if (state_.isActive()) {
        if (clock_->isActive() && !clock_->isSingleShot())
            return;
        // A coarse timer may fire up to 5 % late, which is within the clock's 0.1 s tolerance.
        clock_->setTimerType(Qt::CoarseTimer);
        clock_->setSingleShot(false);
        clock_->start(1000);
        return;
    }
    // Idle, the views move on with the minute alone: one wake-up just past each turn of the
    // minute instead of sixty. Every event brings the time up to date on its own (waking from
    // sleep among them, which the monotonic wait knows nothing of) and measures the wait again.
    using namespace std::chrono;
    const Date now = env_.clock();
    const auto wait = ceil<milliseconds>(floor<minutes>(now) + minutes(1) - now) + 20ms;
    clock_->setTimerType(Qt::PreciseTimer);
    clock_->setSingleShot(true);
    clock_->start(int(wait.count()));
}

} // namespace orvane::app

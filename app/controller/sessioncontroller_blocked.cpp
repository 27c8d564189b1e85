// Blocked tries: recorded for 90 days, sounded, shown in the notice, and an app let through.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "content/steptext.h"
#include "orvane/stats/stats.h"
#include "orvane/util/numeric.h"
#include "platform/sound/sound.h"

#include <cmath>

namespace orvane::app {

namespace {
// Handles a try to open an app during a focus phase, from the record of it to the user's answer.
// showBlockedNotice logs the try, records it if it has an id, plays the sound and then fills the
// notice. The number of tries comes from attemptsThisBlock, so the record has to be updated first.
// In a gentle session the notice also carries a callback into allowDuringSession, which changes
// the block itself and then tells the guard.
constexpr Seconds keepAttemptsSeconds = 7'776'000; // 90 days
}

void SessionController::showBlockedNotice(const BlockedTry &blocked) {
    // A try reported after the focus phase has ended or been paused is dropped whole: no record,
    // no sound, no notice.
    if (!std::holds_alternative<phase::Focus>(state_.phase))
        return;
    const QString appName = !blocked.appName.isEmpty() ? blocked.appName
                            : !blocked.appId.isEmpty() ? blocked.appId
                                                       : QStringLiteral("App");
    const Strictness strictness = state_.strictness();
    logger_.info(LogArea::blocking,
                 QStringLiteral("Blocked try: ") + appName + QStringLiteral(" (") +
                     (blocked.appId.isEmpty() ? QStringLiteral("no id") : blocked.appId) +
                     QStringLiteral("), ") + logText(toString(strictness)));
    // A try without an id is still sounded and shown, but it is neither recorded nor counted, and
    // no allow choice is offered since there is no id to let through.
    if (!blocked.appId.isEmpty()) {
        auto next = attempts_;
        next.push_back(BlockedAttempt{Uuid::random(), now_, blocked.appId.toStdString(),
                                      appName.toStdString(), state_.currentProfileID()});
        // Old entries are dropped as new ones come in, which keeps the stored list from growing
        // without end. An entry exactly 90 days old stays, as the comparison is strict.
        const Date oldest = addSeconds(now_, -keepAttemptsSeconds);
        std::erase_if(next, [&](const BlockedAttempt &a) { return a.at < oldest; });
        setAttempts(std::move(next));
        persist(attemptStore_, attempts_);
    }
    a_.sounds->play(Sound::blocked, false);

    BlockedNoticeContent content;
    content.appName = appName;
    content.icon = blocked.icon;
    if (const RoutineStep *step = state_.currentStepPointer())
        content.blockName = StepText::title(*step, profiles_);
    const Seconds left = state_.remaining(now_).value_or(0);
    // Rounded up, so a started minute counts as whole: 61 seconds left gives 2, 60 gives 1, and no
    // known remaining time gives 0.
    content.minutesLeft = saturatingCast<std::int64_t>(std::ceil(std::max(left, 0.0) / 60.0));
    content.blockDone = state_.progress(now_);
    content.tryNumber = static_cast<std::int64_t>(attemptsThisBlock().size());
    // The notice holds these callbacks and may call them after the controller is gone; the
    // QPointer then reads as null and the click does nothing.
    QPointer<SessionController> self(this);
    if (!blocked.appId.isEmpty() && strictness == Strictness::gentle) {
        const QString appId = blocked.appId;
        const Uuid blockOfTheTry = blocked.profileId;
        content.onAllow = [self, appId, blockOfTheTry] {
            // The block that hid the app may have ended while the card stood: then nothing is
            // let through, and the card goes all the same.
            if (self && !self->allowDuringSession(appId, blockOfTheTry))
                self->a_.notice->hide();
        };
    }
    content.onClose = [self] {
        if (self)
            self->a_.notice->hide();
    };
    a_.notice->show(std::move(content));
}

std::vector<BlockedAttempt> SessionController::attemptsThisBlock() const {
    // A paused block still counts as the same block, so its tries remain readable during the
    // pause.
    const bool running = std::holds_alternative<phase::Focus>(state_.phase) ||
                         std::holds_alternative<phase::Paused>(state_.phase);
    if (!running || !state_.blockStartedAt)
        return {};
    return Stats::attempts(attempts_, *state_.blockStartedAt, std::nullopt);
}

bool SessionController::allowDuringSession(const QString &appId, Uuid blockOfTheTry) {
    const Profile *current = profile(state_.currentProfileID());
    // The user may click long after the try: only the block that hid the app lets it through.
    if (!current || current->id != blockOfTheTry)
        return false;
    // A copy, because save replaces the profile list and would leave the pointer into it dangling.
    Profile changed = *current;
    logger_.info(LogArea::blocking, QStringLiteral("Allowed during session: ") + appId +
                                        QStringLiteral(" in \"") +
                                        QString::fromStdString(changed.name) + QLatin1Char('"'));
    // The same set has opposite meanings: under blockApps it names the hidden apps, so allowing
    // removes the id, while otherwise it names the permitted ones, so allowing adds it.
    if (changed.mode == BlockMode::blockApps)
        changed.macBundleIDs.erase(appId.toStdString());
    else
        changed.macBundleIDs.insert(appId.toStdString());
    // This goes to the stored block, so the app stays allowed in later sessions that use it.
    save(changed);
    a_.guard->allow(appId);
    a_.notice->hide();
    return true;
}

} // namespace orvane::app

#include "controller/sessionpresentation.h"

#include "content/blocktext.h"
#include "content/steptext.h"
#include "platform/sound/soundplayer.h"

#include "orvane/library/blocklookup.h"

namespace orvane::app {

namespace {

shown::SoundChoice soundFor(Sound sound, const SessionState &entering,
                            const std::vector<Profile> &blocks) {
    const bool isStart =
        sound == Sound::workStart || sound == Sound::restStart || sound == Sound::healthStart;
    if (isStart && entering.isActive()) {
        if (const RoutineStep *step = entering.currentStepPointer()) {
            if (const Profile *b = blockOf(blocks, *step); b && b->startSound) {
                if (*b->startSound == "none")
                    return shown::Silence{};
                return shown::BlockSound{QString::fromStdString(*b->startSound)};
            }
        }
    }
    return shown::EventSound{sound};
}

shown::CueChoice cueFor(const SessionState &from, const SessionState &to, bool tick,
                        const std::vector<Profile> &blocks, MoodVariety &moods) {
    // The break screen takes over, once, when the state changes into a pending break.
    if (std::holds_alternative<phase::BreakPending>(to.phase))
        return to == from ? shown::CueChoice{shown::KeepCue{}} : shown::HideCue{};
    const auto block = [&blocks](const RoutineStep &step) -> std::optional<Profile> {
        if (const Profile *p = blockOf(blocks, step))
            return *p;
        return std::nullopt;
    };
    // None unless the phase changed.
    if (auto info = MoodCueInfo::make(from, to, tick, blocks, block, &BlockText::summary, moods))
        return shown::ShowCue{std::move(*info)};
    return shown::KeepCue{};
}

shown::RestMediaChoice restMediaFor(const SessionState &to, const std::vector<Profile> &blocks) {
    if (std::holds_alternative<phase::FreeBreak>(to.phase))
        if (const RoutineStep *step = to.currentStepPointer(); step && step->media)
            return shown::RestMedia{*step->media, StepText::title(*step, blocks), step->id};
    return shown::NoRestMedia{};
}

} // namespace

SessionPresentation presentation(const SessionState &from, const SessionState &to, bool tick,
                                 const std::vector<Profile> &blocks, MoodVariety &moods) {
    SessionPresentation out;
    // A state that did not change keeps its phase, which neither sounds nor shows a cue: a
    // tick that changes nothing costs no comparison of the whole state.
    if (!to.isInMeeting) {
        if (auto sound = SoundPlayer::cue(from, to)) // none unless the phase changed
            out.sound = soundFor(*sound, to, blocks);
        out.cue = cueFor(from, to, tick, blocks, moods);
    }
    out.restMedia = restMediaFor(to, blocks);
    const Profile *running = findBlock(blocks, to.currentProfileID());
    out.detectsInputIdle = running ? running->pausesWhenIdle : true;
    return out;
}

} // namespace orvane::app

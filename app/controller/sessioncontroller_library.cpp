// The library: blocks and timelines, their links, and the refusals that keep runs whole.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "orvane/library/blocklinks.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane::app {

namespace {

// Looks up, saves, moves and deletes blocks and timelines while keeping the links between them
// whole. Changes are made on a copy of the list, which is handed to setProfiles or setRoutines
// before the member is written to its store. Saving a block carries the change into the timelines
// that follow it, and saving a timeline may create blocks for its steps. Deletion is refused for
// what is running, for the last entry of a list and for a block that a timeline still uses.
bool usesBlock(const Routine &r, const Uuid &id) {
    for (const RoutineStep &s : r.steps) {
        if (s.blockID == id)
            return true;
        // A step can name its block in two places, its own blockID or the profile of its focus
        // kind. Both are checked, or a block still needed by a focus step would look free to
        // delete.
        if (auto f = std::get_if<stepkind::Focus>(&s.kind); f && f->profileID == id)
            return true;
    }
    return false;
}

} // namespace

const Profile *SessionController::profile(std::optional<Uuid> id) const {
    return findBlock(profiles_, id);
}

const Profile *SessionController::block(const RoutineStep &step) const {
    return blockOf(profiles_, step);
}

std::vector<Profile> SessionController::blocks(BlockRole role) const {
    std::vector<Profile> out;
    for (const Profile &p : profiles_)
        if (p.blockRole() == role)
            out.push_back(p);
    return out;
}

std::vector<Profile> SessionController::blocks(BlockMode mode) const {
    std::vector<Profile> out;
    for (const Profile &p : profiles_)
        if (p.blockMode() == mode)
            out.push_back(p);
    return out;
}

Profile SessionController::newBlock() {
    Profile p = Profile::block(BlockMode::onlyApps, tr("New block").toStdString(), "square.fill",
                               25, {}, movement::TimerOnly{60}, std::nullopt, false);
    // The new block joins the library and the store at once, before the user has edited anything.
    save(p);
    return p;
}

void SessionController::save(const Profile &block) {
    auto existing = std::find_if(profiles_.begin(), profiles_.end(),
                                 [&](const Profile &p) { return p.id == block.id; });
    const bool isEdit = existing != profiles_.end();
    logger_.info(LogArea::store,
                 QStringLiteral("Save block ") + quotedName(block.name) + QStringLiteral(" (") +
                     QString::fromUtf8(toString(block.blockRole()).data()) + QStringLiteral(", ") +
                     QString::fromUtf8(toString(block.blockMode()).data()) + QStringLiteral(", ") +
                     QString::number(static_cast<qint64>(block.macBundleIDs.size())) +
                     QStringLiteral(" apps, ") +
                     (isEdit ? QStringLiteral("edit") : QStringLiteral("new")) + QLatin1Char(')'));
    // The id decides between edit and insert: a known id is replaced in place, keeping its
    // position, and an unknown one goes to the end.
    auto next = profiles_;
    auto at =
        std::find_if(next.begin(), next.end(), [&](const Profile &p) { return p.id == block.id; });
    if (at != next.end())
        *at = block;
    else
        next.push_back(block);
    setProfiles(std::move(next));
    persist(profileStore_, profiles_);

    auto timelines = routines_;
    // followBlock works on the copy and reports whether it altered anything, so the timelines are
    // set and written only when the block's change reached one of them.
    if (followBlock(timelines, block)) {
        setRoutines(std::move(timelines));
        persist(routineStore_, routines_);
    }
}

std::vector<Routine> SessionController::routinesUsing(const Profile &block) const {
    std::vector<Routine> out;
    for (const Routine &r : routines_)
        if (usesBlock(r, block.id))
            out.push_back(r);
    return out;
}

// Three rules must all hold: another block remains, the block is not the session's current one,
// and no timeline step refers to it.
bool SessionController::canDelete(const Profile &block) const {
    if (profiles_.size() < 2)
        return false;
    if (state_.currentProfileID() == block.id)
        return false;
    return routinesUsing(block).empty();
}

void SessionController::deleteBlock(const Profile &block) {
    // Checked again here, so a caller that skipped canDelete gets a logged refusal and the library
    // stays as it was.
    if (!canDelete(block)) {
        logger_.warn(LogArea::store, QStringLiteral("Delete block ") + quotedName(block.name) +
                                         QStringLiteral(" refused: in use or last one"));
        return;
    }
    logger_.info(LogArea::store, QStringLiteral("Delete block ") + quotedName(block.name));
    auto next = profiles_;
    std::erase_if(next, [&](const Profile &p) { return p.id == block.id; });
    setProfiles(std::move(next));
    persist(profileStore_, profiles_);
}

Routine SessionController::newRoutine() {
    Routine r = Routine::make(Uuid::random(), tr("New timeline").toStdString(), "list.bullet", {},
                              true, Strictness::gentle);
    save(r);
    return r;
}

// Returns the routine with its steps linked, adding any blocks that linking had to make to
// profiles_. Those are not written to the store here; save does that afterwards.
Routine SessionController::linkedToBlocks(Routine routine) {
    LinkedRoutine linked = linkToBlocks(std::move(routine), profiles_, env_.makeID);
    // One change per new block, as each joins the library.
    for (Profile &made : linked.newBlocks) {
        auto next = profiles_;
        next.push_back(std::move(made));
        setProfiles(std::move(next));
    }
    // A member of a local struct is not moved on return by itself, so without std::move the
    // routine would be copied.
    return std::move(linked.routine);
}

void SessionController::save(const Routine &routine) {
    // Taken before linking, since linkedToBlocks may lengthen profiles_.
    const std::size_t blocksBefore = profiles_.size();
    Routine linked = linkedToBlocks(routine);
    auto at = std::find_if(routines_.begin(), routines_.end(),
                           [&](const Routine &r) { return r.id == linked.id; });
    const bool isEdit = at != routines_.end();
    logger_.info(LogArea::store,
                 QStringLiteral("Save timeline ") + quotedName(linked.name) + QStringLiteral(" (") +
                     QString::number(static_cast<qint64>(linked.steps.size())) +
                     QStringLiteral(" steps, loops ") +
                     (linked.loops ? QStringLiteral("true") : QStringLiteral("false")) +
                     QStringLiteral(", ") + logText(toString(linked.strictness)) +
                     QStringLiteral(", ") +
                     (isEdit ? QStringLiteral("edit") : QStringLiteral("new")) + QLatin1Char(')'));
    auto next = routines_;
    auto target =
        std::find_if(next.begin(), next.end(), [&](const Routine &r) { return r.id == linked.id; });
    if (target != next.end())
        *target = linked;
    else
        next.push_back(linked);
    setRoutines(std::move(next));
    persist(routineStore_, routines_);
    // Linking only ever appends blocks here, so a changed count is enough to tell that the block
    // store needs writing too.
    if (profiles_.size() != blocksBefore)
        persist(profileStore_, profiles_);
}

// The destination is a position in the list as it stands before the move. With A, B, C, D, moving
// A to 3 first removes it, lowers the target to 2 and gives B, C, A, D. Moving D to 1 needs no
// shift and gives A, D, B, C. An unknown id changes nothing.
void SessionController::moveRoutine(Uuid id, std::int64_t destination) {
    auto at = std::find_if(routines_.begin(), routines_.end(),
                           [&](const Routine &r) { return r.id == id; });
    if (at == routines_.end())
        return;
    // A negative destination counts as the front, so the list always stays whole.
    const auto i = static_cast<std::int64_t>(at - routines_.begin());
    auto next = routines_;
    Routine moving = next[static_cast<std::size_t>(i)];
    next.erase(next.begin() + i);
    std::int64_t to = destination < 0 ? 0 : destination;
    if (i < to)
        to -= 1;
    // A destination past the end means the end; without this limit the insert would run beyond the
    // list.
    to = std::min<std::int64_t>(to, static_cast<std::int64_t>(next.size()));
    next.insert(next.begin() + to, std::move(moving));
    setRoutines(std::move(next));
    persist(routineStore_, routines_);
}

void SessionController::deleteRoutine(const Routine &routine) {
    // Compared with the routine the session was configured from, so a timeline cannot be removed
    // while its run still refers to it.
    const bool running = state_.config && state_.config->routineID == routine.id;
    if (routines_.size() < 2 || running) {
        logger_.warn(LogArea::store, QStringLiteral("Delete timeline ") + quotedName(routine.name) +
                                         QStringLiteral(" refused: running or last one"));
        return;
    }
    logger_.info(LogArea::store, QStringLiteral("Delete timeline ") + quotedName(routine.name));
    auto next = routines_;
    std::erase_if(next, [&](const Routine &r) { return r.id == routine.id; });
    setRoutines(std::move(next));
    // The selection must not keep the id of a deleted timeline, so it falls to the first one left.
    // This reads routines_ and therefore comes after setRoutines.
    if (selectedRoutineID_ == routine.id)
        setSelectedRoutineID(routines_.empty() ? std::nullopt
                                               : std::optional<Uuid>(routines_.front().id));
    persist(routineStore_, routines_);
}

bool SessionController::missingProfiles(const Routine &routine) const {
    for (const RoutineStep &s : routine.steps)
        if (auto id = s.profileID(); id && !profile(id))
            return true;
    return false;
}

} // namespace orvane::app

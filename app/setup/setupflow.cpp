/*
 * Runs the setup as a series of whole-state replacements. Each operation copies the state, edits
 * the copy and passes it to apply(), which drops it if nothing changed, re-picks the timeline when
 * the packs differ and then signals. The questions about path, indicator and permission to
 * continue go to free functions that work from the state and the catalogue. finish() and cancel()
 * both close the flow through one flag, after which apply() changes nothing more.
 */
#include "setup/setupflow.h"

#include "controller/sessioncontroller.h"
#include "platform/log/applog.h"

#include <QCoreApplication>

namespace orvane::app {

SetupFlow::SetupFlow(SessionController &session, AppLog &log, SetupMode mode, Profile draft,
                     const PackCatalogue &catalogue, QObject *parent)
    : QObject(parent), session_(session), log_(log), catalogue_(catalogue),
      state_(SetupState::initial(mode, std::move(draft))) {}

QString SetupFlow::workName() {
    // The controller names its welcome draft in this context; the name chip compares with it
    // exactly, so both must come from one translation.
    return QCoreApplication::translate("SessionController", "Work");
}

std::vector<const PersonaPack *> SetupFlow::chosenPacks() const {
    // The prefix is needed: inside the class the member of the same name hides the free function.
    return app::chosenPacks(state_.packs, catalogue_);
}

bool SetupFlow::onReadyMadePath() const {
    return app::onReadyMadePath(state_, catalogue_);
}

std::vector<SetupStep> SetupFlow::path() const {
    return setupPath(state_, catalogue_);
}

std::optional<StepIndicator> SetupFlow::indicator() const {
    return stepIndicator(state_, catalogue_);
}

std::optional<ReadyTimeline> SetupFlow::readyTimeline() const {
    return app::readyTimeline(state_, catalogue_, session_.profiles(), session_.routines());
}

bool SetupFlow::canContinue() const {
    return app::canContinue(state_, catalogue_);
}

Strictness SetupFlow::strictness() const {
    return onReadyMadePath() ? state_.strictness : state_.draft.strictness;
}

void SetupFlow::apply(SetupState next) {
    // An equal state returns without a signal, so listeners that write back the value they just
    // read do not set off a loop.
    if (over_ || next == state_)
        return;
    const SetupState before = std::exchange(state_, std::move(next));
    // Runs once the new state is in place, because chosenPacks() reads it, and before the signals,
    // so listeners see packs and timeline that belong together.
    if (state_.packs != before.packs)
        state_.timeline = repickedTimeline(state_.timeline, pickChoices(chosenPacks()));
    if (state_.step != before.step)
        log_.info(LogArea::ui, QStringLiteral("Setup step ") + toString(before.step) +
                                   QStringLiteral(" → ") + toString(state_.step));
    emit changed();
    if (state_.step != before.step)
        emit stepChanged(before.step, state_.step);
}

void SetupFlow::togglePack(const QString &id) {
    SetupState next = state_;
    // erase() returns how many entries it removed; 0 means the pack was not chosen, so it is
    // added.
    if (!next.packs.erase(id))
        next.packs.insert(id);
    apply(std::move(next));
}

void SetupFlow::setPacks(std::set<QString> packs) {
    SetupState next = state_;
    next.packs = std::move(packs);
    apply(std::move(next));
}

void SetupFlow::setTimeline(std::optional<QString> timeline) {
    SetupState next = state_;
    next.timeline = std::move(timeline);
    apply(std::move(next));
}

void SetupFlow::setStrictness(Strictness strictness) {
    SetupState next = state_;
    // The path is judged by the state before the change, the same test strictness() makes, so the
    // value read and the value written are the same field.
    if (onReadyMadePath())
        next.strictness = strictness;
    else
        next.draft.strictness = strictness;
    apply(std::move(next));
}

void SetupFlow::setDraft(Profile draft) {
    SetupState next = state_;
    next.draft = std::move(draft);
    apply(std::move(next));
}

void SetupFlow::setSearch(QString search) {
    SetupState next = state_;
    next.search = std::move(search);
    apply(std::move(next));
}

void SetupFlow::setStep(SetupStep step, bool forward) {
    SetupState next = state_;
    next.forward = forward;
    next.step = step;
    apply(std::move(next));
}

void SetupFlow::go(int delta) {
    apply(movedAlongPath(state_, delta, catalogue_));
}

void SetupFlow::buildOwn() {
    // Pack, direction and step change in one apply(), so listeners get a single changed() and no
    // state halfway.
    SetupState next = state_;
    next.packs.insert(customPackId());
    next.forward = true;
    next.step = SetupStep::time;
    apply(std::move(next));
}

void SetupFlow::aiBuilderDone(const std::optional<Routine> &added) {
    if (!added)
        return;
    SetupState next = state_;
    // The timeline is referred to by its name, not by its id.
    next.timeline = QString::fromStdString(added->name);
    next.forward = true;
    next.step = SetupStep::strictness;
    apply(std::move(next));
}

bool SetupFlow::finish(bool start) {
    if (over_)
        return false;
    // Set before the controller is called, so a finish() or cancel() that comes back from inside
    // that call returns false.
    over_ = true;
    if (state_.step == SetupStep::intro) {
        // Leaving from the intro hands over no packs and no timeline, and does not start, whatever
        // `start` says.
        session_.finishOnboarding({}, std::nullopt, Strictness::gentle, false);
    } else if (onReadyMadePath()) {
        std::vector<PersonaPack> packs;
        for (const PersonaPack *p : chosenPacks())
            packs.push_back(*p);
        session_.finishOnboarding(packs, state_.timeline, state_.strictness, start);
    } else {
        Profile block = state_.draft;
        if (isBlankName(block.name))
            block.name = workName().toStdString();
        std::vector<PersonaPack> packs;
        // The custom pack is left out of what is added. If it is the sole choice, `packs` stays
        // empty, add() is not called and no routine id is passed on.
        for (const PersonaPack *p : chosenPacks())
            if (QString::fromStdString(p->id) != customPackId())
                packs.push_back(*p);
        // Comes before completeOnboarding(), which takes the id of the first routine added here.
        const std::vector<Routine> added =
            packs.empty() ? std::vector<Routine>{} : session_.add(packs);
        session_.completeOnboarding(
            block, start, added.empty() ? std::nullopt : std::optional<Uuid>(added.front().id));
    }
    emit finished();
    return true;
}

bool SetupFlow::cancel() {
    if (over_)
        return false;
    over_ = true;
    emit finished();
    return true;
}

} // namespace orvane::app

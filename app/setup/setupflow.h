#pragma once

#include "setup/setupstate.h"

#include <QObject>

#include <functional>
#include <optional>

namespace orvane::app {

class AppLog;
class SessionController;

// The one owner of the setup's state while its window is open. Every rule that changes the
// state runs here; the steps only read it and call these operations. The result reaches the
// controller once, through finish(); closing the window hands nothing over.
class SetupFlow final : public QObject {
    Q_OBJECT

public:
    // `catalogue` must outlive the flow (the real one lives as long as the process).
    SetupFlow(SessionController &session, AppLog &log, SetupMode mode, Profile draft,
              const PackCatalogue &catalogue = PersonaPack::all(), QObject *parent = nullptr);

    const SetupState &state() const { return state_; }
    const PackCatalogue &catalogue() const { return catalogue_; }
    SessionController &session() const { return session_; }

    // ---- Derived, afresh on every read.
    std::vector<const PersonaPack *> chosenPacks() const;
    bool onReadyMadePath() const;
    std::vector<SetupStep> path() const;
    std::optional<StepIndicator> indicator() const;
    std::optional<ReadyTimeline> readyTimeline() const;
    bool canContinue() const;
    // The strictness the strictness step edits: the flow's own on the ready-made path, the
    // draft's otherwise.
    Strictness strictness() const;

    // ---- What the steps change.
    void togglePack(const QString &id);
    void setPacks(std::set<QString> packs);
    void setTimeline(std::optional<QString> timeline);
    void setStrictness(Strictness strictness);
    void setDraft(Profile draft);
    void setSearch(QString search);

    // ---- Moves.
    void go(int delta);
    // The pick step's "Build my own": "Something else" is chosen and the time step follows.
    void buildOwn();
    // What the AI builder hands back: with a timeline the flow goes on to the strictness step.
    void aiBuilderDone(const std::optional<Routine> &added);

    // Hands the result to the controller, then reports finished(). Acts once: a second call,
    // or one after cancel(), does nothing and returns false.
    bool finish(bool start);
    // Ends without handing anything over (one more block's "Cancel").
    bool cancel();
    bool isOver() const { return over_; }

    // The localised default name of a block, the same text the controller's welcome draft has.
    static QString workName();

signals:
    void changed();
    void stepChanged(SetupStep from, SetupStep to);
    void finished();

private:
    void setStep(SetupStep step, bool forward);
    void apply(SetupState next);

    SessionController &session_;
    AppLog &log_;
    const PackCatalogue &catalogue_;
    SetupState state_;
    bool over_ = false;
};

} // namespace orvane::app

#pragma once

#include "orvane/plan/draftedits.h"
#include "orvane/plan/drafttimeline.h"
#include "orvane/plan/planassembler.h"
#include "orvane/util/uuid.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace orvane::app {

class AppLog;
class TimerHandle;
class Timers;

// One request of the conversation and, once the model answered, the builder's reply.
struct BuilderTurn {
    Uuid id;
    QString request;
    std::optional<QString> reply;
    friend bool operator==(const BuilderTurn &, const BuilderTurn &) = default;
};

// What a request to the model comes back with: a draft, or why there is none (for the log).
using ProposeOutcome = std::variant<DraftTimeline, QString>;
// Sends one request; `done` is called once, later, on the GUI thread. The model's own session
// (earlier requests, its last total) lives behind this.
using Propose =
    std::function<void(const QString &request, std::function<void(ProposeOutcome)> done)>;

// The builder's conversation and its draft: requests sent to the model, the draft they make,
// the hand edits with their undo, and how many of the draft's blocks are dealt in. One per
// window; closing the window drops it, and an answer that comes after that changes nothing.
class AIBuilderModel : public QObject {
    Q_OBJECT
public:
    // The thinking card shows at least this long, and the blocks deal in this far apart.
    static constexpr double minimumThinkingSeconds = 0.9;
    static constexpr double dealInterval = 0.11;

    AIBuilderModel(Propose propose, PlanNames names, Timers &timers, AppLog &log,
                   QObject *parent = nullptr);
    ~AIBuilderModel() override;

    const std::vector<BuilderTurn> &turns() const { return turns_; }
    const std::optional<DraftTimeline> &draft() const { return draft_; }
    const std::vector<DraftTimeline> &history() const { return history_; }
    int revealed() const { return revealed_; }
    bool working() const { return working_; }
    const std::optional<QString> &error() const { return error_; }
    const PlanNames &names() const { return names_; }

    // Sends `text` trimmed; nothing while a request runs or for a blank text. True when sent
    // (the caller clears its field then).
    bool ask(const QString &text);
    // Deals `count` blocks in one after another (all at once under reduce motion).
    void deal(int count);
    // Every hand edit: the current draft goes to the history, the edit applies to a copy, every
    // block shows at once. Nothing without a draft.
    void change(const DraftEdit &edit);
    void undo();

    // Typing a name writes straight into the draft, with no undo entry. A row that no longer
    // exists takes nothing.
    void setTimelineName(const QString &name);
    void setBlockName(int index, const QString &name);

signals:
    // The conversation or the working flag changed (a turn added, answered, failed).
    void conversationChanged();
    // The draft was replaced or edited (not for typed names).
    void draftChanged();
    void revealedChanged(int revealed);
    // The request field should take the keyboard focus.
    void focusRequest();

private:
    void answered(ProposeOutcome outcome, double startedAt);
    void show(DraftTimeline draft);
    void setRevealed(int revealed);
    void stopDealing();

    Propose propose_;
    PlanNames names_;
    Timers &timers_;
    AppLog &log_;
    std::vector<BuilderTurn> turns_;
    std::optional<DraftTimeline> draft_;
    std::vector<DraftTimeline> history_;
    int revealed_ = 0;
    bool working_ = false;
    std::optional<QString> error_;
    std::unique_ptr<TimerHandle> dealing_;
    std::unique_ptr<TimerHandle> waiting_;
    int dealTarget_ = 0;
    // Answers check it: one that comes after the model is gone changes nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The message of every failed request.
QString builderFailureText();

} // namespace orvane::app

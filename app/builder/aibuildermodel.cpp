/*
 * Drives one conversation with the AI and the draft that comes out of it. A request passes from
 * ask() through propose_ to answered(), which either records a failure or waits out the thinking
 * time and lets show() swap in the new draft and start dealing its blocks. Replaced drafts, from
 * answers and hand edits alike, stack up in history_, and undo() pops them. working_ lets one
 * request run at a time and is cleared before the signals that report a result, so listeners read
 * the finished state.
 */
#include "builder/aibuildermodel.h"

#include "builder/draftwords.h"
#include "content/exitsentence.h"
#include "platform/log/applog.h"
#include "platform/ports/timers.h"
#include "theme/motion.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane::app {

namespace {

// Capped at a million so that the cast from size_t to int cannot overflow.
int blockCount(const DraftTimeline &draft) {
    return static_cast<int>(std::min<std::size_t>(draft.blocks.size(), 1'000'000));
}

} // namespace

QString builderFailureText() {
    return QCoreApplication::translate(
        "AIBuilder", "AI could not make a timeline from that. Try saying it another way.");
}

AIBuilderModel::AIBuilderModel(Propose propose, PlanNames names, Timers &timers, AppLog &log,
                               QObject *parent)
    : QObject(parent), propose_(std::move(propose)), names_(std::move(names)), timers_(timers),
      log_(log) {}

AIBuilderModel::~AIBuilderModel() {
    *alive_ = false;
}

bool AIBuilderModel::ask(const QString &text) {
    const QString request = text.trimmed();
    if (request.isEmpty() || working_)
        return false;
    error_.reset();
    turns_.push_back({Uuid::random(), request, std::nullopt});
    // Set before the signal and before propose_, so listeners see the request as running and a
    // nested ask() is refused.
    working_ = true;
    emit conversationChanged();

    const double startedAt = timers_.monotonicNow();
    const qsizetype characters = graphemeCount(request);
    log_.info(LogArea::ai,
              QStringLiteral("AI request (%1 chars)").arg(QString::number(characters)));
    // Without a function to call, the request still counts as sent: it stays in turns_ and fails
    // at once along the same path as a real failure.
    if (!propose_) {
        answered(QStringLiteral("no model to ask"), startedAt);
        return true;
    }
    std::weak_ptr<bool> alive = alive_;
    propose_(request, [this, alive, startedAt](ProposeOutcome outcome) {
        if (const auto a = alive.lock(); a && *a)
            answered(std::move(outcome), startedAt);
    });
    return true;
}

void AIBuilderModel::answered(ProposeOutcome outcome, double startedAt) {
    if (auto *failure = std::get_if<QString>(&outcome)) {
        log_.error(LogArea::ai, QStringLiteral("AI request failed: ") + *failure);
        working_ = false;
        error_ = builderFailureText();
        emit conversationChanged();
        emit focusRequest();
        return;
    }
    DraftTimeline draft = std::get<DraftTimeline>(std::move(outcome));
    log_.info(LogArea::ai, QStringLiteral("AI answer: %1 blocks")
                               .arg(QString::number(static_cast<qulonglong>(draft.blocks.size()))));
    // An answer after 0.3 s waits another 0.6 s to reach the 0.9; one after 1.2 s shows at once.
    // Failures return above and skip this wait.
    const double waited = timers_.monotonicNow() - startedAt;
    if (Motion::reduceMotion() || waited >= minimumThinkingSeconds) {
        show(std::move(draft));
        return;
    }
    // The thinking card stays at least this long, however quick the model was.
    waiting_ = timers_.once(minimumThinkingSeconds - waited,
                            [this, d = std::move(draft)]() mutable { show(std::move(d)); });
}

void AIBuilderModel::show(DraftTimeline draft) {
    if (draft_)
        history_.push_back(std::move(*draft_));
    const int count = blockCount(draft);
    draft_ = std::move(draft);
    working_ = false;
    if (!turns_.empty())
        turns_.back().reply = DraftWords::summary(*draft_);
    emit draftChanged();
    emit conversationChanged();
    deal(count);
    emit focusRequest();
}

void AIBuilderModel::setRevealed(int revealed) {
    if (revealed == revealed_)
        return;
    revealed_ = revealed;
    emit revealedChanged(revealed_);
}

void AIBuilderModel::stopDealing() {
    dealing_.reset();
}

void AIBuilderModel::deal(int count) {
    if (Motion::reduceMotion()) {
        stopDealing();
        setRevealed(count);
        return;
    }
    setRevealed(0);
    stopDealing();
    // With three blocks revealed_ goes 0, 1, 2, 3, one step per 0.11 s, and the third tick ends
    // the timer.
    dealTarget_ = std::max(count, 1);
    dealing_ = timers_.every(dealInterval, [this] {
        setRevealed(revealed_ + 1);
        if (revealed_ >= dealTarget_)
            dealing_.reset();
    });
}

void AIBuilderModel::change(const DraftEdit &edit) {
    if (!draft_)
        return;
    // The snapshot includes names typed since the last entry, as those make no entry of their own.
    history_.push_back(*draft_);
    DraftTimeline copy = *draft_;
    apply(copy, edit, names_, [] { return Uuid::random(); });
    draft_ = std::move(copy);
    // The deal ends before the full count is set: a later tick would push revealed_ past it.
    stopDealing();
    emit draftChanged();
    setRevealed(blockCount(*draft_));
}

void AIBuilderModel::undo() {
    if (history_.empty())
        return;
    draft_ = std::move(history_.back());
    history_.pop_back();
    stopDealing();
    emit draftChanged();
    setRevealed(blockCount(*draft_));
}

void AIBuilderModel::setTimelineName(const QString &name) {
    if (draft_)
        draft_->name = name.toStdString();
}

void AIBuilderModel::setBlockName(int index, const QString &name) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (!draft_ || index < 0 || static_cast<std::size_t>(index) >= draft_->blocks.size())
        return;
    draft_->blocks[static_cast<std::size_t>(index)].name = name.toStdString();
}

} // namespace orvane::app

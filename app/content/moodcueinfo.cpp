/*
 * Turns a change of session phase into the mood, texts, symbol and scene of one cue, or into
 * nothing. make() gathers what the step of the new state offers, then PhaseCue picks the face that
 * suits the new phase. The shared MoodVariety is asked for a scene only once there is a face,
 * because asking records a choice: a change without a cue must not alter which scene comes next.
 */
#include "content/moodcueinfo.h"

#include "content/steptext.h"
#include "content/timeformat.h"

#include <QCoreApplication>

namespace orvane::app {

namespace {

// std::visit needs an overload for each kind a step can have, so a new kind does not compile until
// it gets a symbol here.
struct KindSymbol {
    QString operator()(const stepkind::Focus &) const { return u"laptopcomputer"_qs; }
    QString operator()(const stepkind::MoveBreak &) const { return u"figure.walk"_qs; }
    QString operator()(const stepkind::FreeBreak &) const { return u"cup.and.saucer.fill"_qs; }
};

// What the cue says for the new phase, before the scene is chosen.
struct CueFace {
    Mood mood = Mood::idle;
    QString word;
    QString title;
    QString detail;
    QString symbol;
};

// Visitor over the new phase, where nullopt means no cue. Focus, free break and pending break pass
// on the step's own detail and symbol; the finished phases put a fixed sentence and symbol in
// their place. It holds references to make()'s locals, so it must not outlive the visit.
struct PhaseCue {
    const SessionState &from;
    bool finished;
    const std::optional<Profile> &block;
    const QString &title;
    const QString &detail;
    const QString &symbol;

    std::optional<CueFace> operator()(const phase::Focus &) const {
        return CueFace{Mood::focus, QCoreApplication::translate("MoodCueInfo", "Focus"), title,
                       detail, symbol};
    }
    std::optional<CueFace> operator()(const phase::FreeBreak &) const {
        return CueFace{Mood::rest, QCoreApplication::translate("MoodCueInfo", "Rest"), title,
                       detail, symbol};
    }
    // The same rule as the break screen's mood, so both name one mood.
    std::optional<CueFace> operator()(const phase::BreakPending &) const {
        // A null pointer stands for a step whose block is unknown. The word follows from the mood
        // that comes back, so the two cannot disagree.
        const Mood mood = pendingBreakMood(block ? &*block : nullptr);
        const QString word = mood == Mood::move
                                 ? QCoreApplication::translate("MoodCueInfo", "Health")
                                 : QCoreApplication::translate("MoodCueInfo", "Screen closed");
        return CueFace{mood, word, title, detail, symbol};
    }
    std::optional<CueFace> operator()(const phase::BreakVerified &) const {
        return CueFace{Mood::done, QCoreApplication::translate("MoodCueInfo", "Exercise done"),
                       title,
                       QCoreApplication::translate(
                           "MoodCueInfo", "Exercise done. The rest of this block is free time."),
                       u"checkmark"_qs};
    }
    std::optional<CueFace> operator()(const phase::ReadyForNext &) const {
        return CueFace{
            Mood::done, QCoreApplication::translate("MoodCueInfo", "Block over"), title,
            QCoreApplication::translate("MoodCueInfo", "Block over. Next one is waiting."),
            u"checkmark"_qs};
    }
    std::optional<CueFace> operator()(const phase::Paused &) const { return std::nullopt; }
    std::optional<CueFace> operator()(const phase::Idle &) const {
        if (!finished)
            return std::nullopt;
        // The subject here is the whole timeline rather than a step, so the name is read from the
        // state before the change, and stays empty if that had no config.
        const QString name = from.config ? QString::fromStdString(from.config->name) : QString();
        return CueFace{
            Mood::done, QCoreApplication::translate("MoodCueInfo", "Timeline done"), name,
            QCoreApplication::translate("MoodCueInfo", "Nice work. Every app is open again."),
            u"flag.checkered"_qs};
    }
};

} // namespace

std::optional<MoodCueInfo> MoodCueInfo::make(const SessionState &from, const SessionState &to,
                                             bool finished, const std::vector<Profile> &profiles,
                                             const BlockOf &block, const SummaryOf &summary,
                                             MoodVariety &variety) {
    if (from.phase == to.phase)
        return std::nullopt;

    const RoutineStep *step = to.currentStepPointer();
    const QString title = step ? StepText::title(*step, profiles) : QString();
    // Shown when the new state has no current step. With a step, its own symbol wins over the one
    // for its kind.
    QString symbol = u"circle"_qs;
    if (step)
        symbol = step->symbol ? QString::fromStdString(*step->symbol)
                              : std::visit(KindSymbol{}, step->kind);
    // Both callbacks are tested before use, since calling an empty std::function throws.
    const std::optional<Profile> stepBlock = step && block ? block(*step) : std::nullopt;

    // The step's length and its block's rule, whichever exist.
    QStringList parts;
    if (step)
        parts << durationText(step->minutes);
    if (stepBlock && summary)
        parts << summary(*stepBlock);
    // The comma appears only between two parts: a step without a known block shows just its
    // length, and no step at all gives an empty line.
    const QString detail = parts.join(u", "_qs);

    const std::optional<CueFace> face =
        std::visit(PhaseCue{from, finished, stepBlock, title, detail, symbol}, to.phase);
    if (!face)
        return std::nullopt;
    // The scene is looked up by mood and phase start, so another view asking with the same pair
    // gets the same number.
    return MoodCueInfo{Uuid::random(), face->mood,  variety.scene(face->mood, to.phaseStartedAt),
                       face->word,     face->title, face->detail,
                       face->symbol};
}

} // namespace orvane::app

/*
 * Applies one edit at a time to a draft timeline. apply() hands the edit to the Context overload
 * for its type, which changes the draft in place. Edits name blocks by index, and an index outside
 * the list leaves the draft as it was. look() supplies the stock name, symbol, color and length
 * for a mode.
 */
#include "orvane/plan/draftedits.h"

#include "orvane/util/numeric.h"

#include <algorithm>

namespace orvane {

ModeLook look(BlockMode mode, const PlanNames &names) {
    switch (mode) {
    case BlockMode::onlyApps:
    case BlockMode::blockApps:
        return {names.focus, "laptopcomputer", "indigo", 25};
    case BlockMode::allApps:
        return {names.rest, "cup.and.saucer.fill", "green", 5};
    case BlockMode::blockAll:
        return {names.walk, "figure.walk", "coral", 5};
    case BlockMode::mediaOnly:
        return {names.video, "play.rectangle.fill", "violet", 20};
    }
    return {names.focus, "laptopcomputer", "indigo", 25};
}

namespace {

struct Context {
    DraftTimeline &draft;
    const PlanNames &names;
    const MakeId &makeId;

    // Gives null for an index outside the list; std::cmp_greater_equal compares the signed index
    // with the unsigned size without converting either. The pointer goes stale once blocks are
    // inserted or erased.
    DraftTimeline::Block *at(std::int64_t i) const {
        if (i < 0 || std::cmp_greater_equal(i, draft.blocks.size()))
            return nullptr;
        return &draft.blocks[static_cast<std::size_t>(i)];
    }
    // A mediaOnly block does not count as a break, so ChangeBreaks leaves videos alone.
    bool isBreak(const DraftTimeline::Block &b) const {
        return b.mode == BlockMode::allApps || b.mode == BlockMode::blockAll;
    }

    void operator()(const edit::Insert &e) const {
        const ModeLook l = look(e.mode, names);
        draft.blocks.push_back(DraftTimeline::Block{.id = makeId(),
                                                    .name = l.name,
                                                    .minutes = l.minutes,
                                                    .mode = e.mode,
                                                    .symbol = l.symbol,
                                                    .color = l.color});
    }
    void operator()(const edit::Remove &e) const {
        if (at(e.at))
            draft.blocks.erase(draft.blocks.begin() + static_cast<std::ptrdiff_t>(e.at));
    }
    void operator()(const edit::Move &e) const {
        if (!at(e.from))
            return;
        DraftTimeline::Block moving = std::move(draft.blocks[static_cast<std::size_t>(e.from)]);
        draft.blocks.erase(draft.blocks.begin() + static_cast<std::ptrdiff_t>(e.from));
        // The target counts rows as they stood before the removal. Moving A from 0 to 2 in A, B, C
        // leaves B, C, so the target drops to 1 and the result is B, A, C.
        std::int64_t to = e.to;
        if (e.from < to)
            --to;
        // Callers pass row positions; a negative one would otherwise index before the start.
        to = std::clamp<std::int64_t>(to, 0, static_cast<std::int64_t>(draft.blocks.size()));
        draft.blocks.insert(draft.blocks.begin() + static_cast<std::ptrdiff_t>(to),
                            std::move(moving));
    }
    void operator()(const edit::SetMode &e) const {
        DraftTimeline::Block *b = at(e.at);
        if (!b)
            return;
        b->mode = e.mode;
        // A change to blockApps or mediaOnly keeps the block's name and look, unless its symbol is
        // one of the stock break or video symbols. A "pencil.line" block keeps its name, while a
        // "figure.walk" block takes the new mode's. Other modes replace the look in any case, and
        // the minutes stay.
        const bool workKind = e.mode == BlockMode::blockApps || e.mode == BlockMode::mediaOnly;
        const bool breakLook = b->symbol == "cup.and.saucer.fill" || b->symbol == "figure.walk" ||
                               b->symbol == "play.rectangle.fill";
        if (workKind && !breakLook)
            return;
        const ModeLook l = look(e.mode, names);
        b->name = l.name;
        b->symbol = l.symbol;
        b->color = l.color;
    }
    void operator()(const edit::Adjust &e) const {
        // The sum saturates before it is clamped, so a huge step cannot wrap. 175 plus 10 gives
        // 180, and 10 minus 10 gives 5.
        if (DraftTimeline::Block *b = at(e.at))
            b->minutes = std::clamp<std::int64_t>(saturatingAdd(b->minutes, e.by), 5, 180);
    }
    void operator()(const edit::ChangeBreaks &e) const {
        for (DraftTimeline::Block &b : draft.blocks)
            if (isBreak(b))
                b.minutes = std::clamp<std::int64_t>(saturatingAdd(b.minutes, e.by), 5, 30);
    }
    void operator()(const edit::BreaksToWalks &) const {
        for (DraftTimeline::Block &b : draft.blocks) {
            if (b.mode != BlockMode::allApps)
                continue;
            // Takes on the look of blockAll but keeps the break's own length.
            b.mode = BlockMode::blockAll;
            b.name = names.walk;
            b.symbol = "figure.walk";
            b.color = "coral";
        }
    }
    void operator()(const edit::SetLoops &e) const { draft.loops = e.loops; }
};

} // namespace

void apply(DraftTimeline &draft, const DraftEdit &e, const PlanNames &names, const MakeId &makeId) {
    // The Context holds references and lives just for this call.
    std::visit(Context{draft, names, makeId}, e);
}

} // namespace orvane

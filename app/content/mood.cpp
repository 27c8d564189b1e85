/*
 * Maps a session phase to a mood and a mood to the colours and motion of its painted scenes.
 * currentMood picks the mood from the phase and looks at the block only for a pending break;
 * scenes and look then read one constant table. Everything they return refers into that table,
 * which is built on first use and lives until the program ends, so callers may keep the references
 * and spans.
 */
#include "content/mood.h"

#include <array>

namespace orvane::app {

namespace {

using M = MoodLook::Motif;

// The mood's numeric value is the index, so the rows must stay in the order of the Mood
// enumerators, and a new mood needs both a row and a larger array size. Each row needs at least
// one scene: look() calls front() and divides by the row's size.
const std::vector<MoodLook> &table(Mood mood) {
    // One row per scene: top, bottom, glows, accent, glowOpacity, drift, anchorY, spreadY, motif.
    // clang-format off
    static const std::array<std::vector<MoodLook>, 8> scenesByMood = {{
        { // idle
            {0x0F1226, 0x0B0D12, {0x4F46E5, 0x6D4AD9}, 0xA5B4FC, 0.26, 80, 0.3, 0.22, M::none},
            {0x0F1226, 0x0B0D12, {0x4F46E5, 0x2E4A8C}, 0xA5B4FC, 0.24, 80, 0.3, 0.22, M::stars},
            {0x14102A, 0x0B0D12, {0x6D4AD9, 0xB86B8E}, 0xC9BFFF, 0.22, 70, 0.34, 0.2, M::fireflies},
        },
        { // focus
            {0x0B0F1A, 0x0C1420, {0x2B4C7E, 0x3A3F8F}, 0x9DB4F5, 0.22, 110, 0.3, 0.2, M::none},
        },
        { // rest
            {0x0A1614, 0x10261F, {0x2F9E7E, 0x3C8FA8, 0x8CC79B}, 0x8FD3B0, 0.32, 34, 0.5, 0.28, M::hills},
            {0x081A1C, 0x0E2428, {0x2B8FB0, 0x2F9E7E}, 0x9BD8E0, 0.3, 40, 0.45, 0.24, M::fireflies},
            {0x0A1712, 0x0C1F22, {0x1FA88A, 0x3C8FA8, 0x8CC79B}, 0xA6E3C0, 0.2, 44, 0.3, 0.16, M::aurora},
        },
        { // away
            {0x12112B, 0x0A0C1C, {0x5B4BB5, 0xB86B8E, 0x2E4A8C}, 0xC9BFFF, 0.3, 40, 0.62, 0.26, M::stars},
            {0x07131F, 0x0A0C1C, {0x1FA88A, 0x4B6FD8, 0x7C5BD9}, 0x9FE3CF, 0.2, 46, 0.3, 0.14, M::aurora},
            {0x0B1230, 0x070A18, {0x2E4A8C, 0x5B6FB5}, 0xDCE6FF, 0.28, 50, 0.4, 0.18, M::moon},
            {0x111827, 0x0B1020, {0x3B4F7A, 0x6B7FA8}, 0xD5DEEE, 0.26, 44, 0.45, 0.2, M::snow},
            {0x1A1230, 0x2A1830, {0xB86B8E, 0x5B4BB5}, 0xE4B9D0, 0.3, 38, 0.58, 0.2, M::hills},
        },
        { // move
            {0x24100A, 0x4A1E10, {0xFF6B4A, 0xFBBF24, 0xFF8A4C}, 0xFFB067, 0.7, 12, 1.02, 0.1, M::ripples},
            {0x1F0E12, 0x5A2410, {0xFF7A45, 0xFFC94D}, 0xFFC27A, 0.62, 16, 1.04, 0.06, M::sun},
            {0x260B18, 0x4A1420, {0xFF4D6D, 0xFF8A4C, 0xFBBF24}, 0xFFA08A, 0.62, 12, 1, 0.1, M::streaks},
            {0x1F1606, 0x4A3208, {0xFBBF24, 0xFF9F3D, 0xFFE08A}, 0xFFD27A, 0.58, 14, 1.02, 0.08, M::dunes},
        },
        { // media
            {0x08090C, 0x050608, {0x1C2535}, 0xC7D0DD, 0.5, 0, 0.4, 0, M::none},
        },
        { // done
            {0x14110A, 0x14241A, {0xE8C26A, 0x34D399}, 0xF0D58A, 0.4, 30, 0.6, 0.22, M::sparks},
            {0x10160C, 0x1F2410, {0x34D399, 0xE8C26A}, 0xBFEFC0, 0.36, 30, 0.6, 0.22, M::fireflies},
        },
        { // paused
            {0x131519, 0x0B0D12, {0x475569}, 0xA8B1C0, 0.25, 0, 0.35, 0, M::none},
        },
    }};
    // clang-format on
    return scenesByMood[static_cast<std::size_t>(mood)];
}

// Visitor over Phase, with one overload for each phase it accepts. The block may be null and is
// passed on only for a pending break; the other phases have a fixed mood.
struct PhaseMood {
    const Profile *block;

    Mood operator()(const phase::Idle &) const { return Mood::idle; }
    Mood operator()(const phase::Focus &) const { return Mood::focus; }
    Mood operator()(const phase::FreeBreak &) const { return Mood::rest; }
    Mood operator()(const phase::BreakPending &) const { return pendingBreakMood(block); }
    Mood operator()(const phase::BreakVerified &) const { return Mood::done; }
    Mood operator()(const phase::ReadyForNext &) const { return Mood::done; }
    Mood operator()(const phase::Paused &) const { return Mood::paused; }
};

} // namespace

bool breathes(Mood mood) {
    return mood == Mood::rest || mood == Mood::away;
}

std::span<const MoodLook> scenes(Mood mood) {
    return table(mood);
}

const MoodLook &look(Mood mood) {
    return table(mood).front();
}

const MoodLook &look(Mood mood, std::int64_t scene) {
    const auto &all = table(mood);
    // The size is made signed before the remainder is taken; mixed with an unsigned size, a
    // negative scene would turn into a huge number first.
    const auto n = static_cast<std::int64_t>(all.size());
    // The remainder keeps the sign of scene, so n is added and the remainder taken again. With 3
    // scenes, -1 gives -1, then 2, the last one; 4 gives 1, then 4, then 1.
    return all[static_cast<std::size_t>(((scene % n) + n) % n)];
}

// Tests the stored mode, which may be unset, rather than the effective blockMode() that
// BlockText::summary uses. The order of the checks decides: a missing block gives move, and
// mediaOnly wins over closing for the whole block.
Mood pendingBreakMood(const Profile *block) {
    if (!block)
        return Mood::move;
    const bool closesWhole = block->closesWholeBlock.value_or(false);
    if (block->mode == BlockMode::mediaOnly)
        return Mood::media;
    if (closesWhole && block->mode == BlockMode::blockAll)
        return Mood::away;
    // A health block with no stored mode counts as closing the screen when closesWholeBlock is
    // true, giving away. With closesWholeBlock unset or false the same block falls through to
    // move, as does a block of another role without a mode.
    if (closesWhole && !block->mode && block->role == BlockRole::health)
        return Mood::away;
    return Mood::move;
}

Mood currentMood(const Phase &phase, const Profile *block) {
    return std::visit(PhaseMood{block}, phase);
}

} // namespace orvane::app

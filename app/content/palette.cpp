/*
 * Resolves a stored colour key, or a block's mode or role, to a swatch from one constant table.
 * Block and timeline lookups both end in OVPalette::swatch(), which falls back to the first row.
 * The default keys returned below must therefore exist in the table, or they would silently show
 * as that row.
 */
#include "content/palette.h"

#include "orvane/design/tokens.h"

#include <QCoreApplication>

#include <array>

namespace orvane::app {

namespace {

// A row as it can exist at compile time: the name is only marked for translation here and looked
// up when make() runs.
struct SwatchData {
    std::string_view key;
    const char *name;
    std::uint32_t fill;
    bool darkOnFill;
};

// The first row is also the fallback for a missing or unknown key, so moving indigo would recolour
// everything that relies on it.
constexpr auto kSwatches = std::to_array<SwatchData>({
    {"indigo", QT_TRANSLATE_NOOP("OVPalette", "Indigo"), 0x4F46E5, false},
    {"violet", QT_TRANSLATE_NOOP("OVPalette", "Violet"), 0x7C3AED, false},
    {"pink", QT_TRANSLATE_NOOP("OVPalette", "Pink"), 0xDB2777, false},
    {"red", QT_TRANSLATE_NOOP("OVPalette", "Red"), 0xDC2626, false},
    {"coral", QT_TRANSLATE_NOOP("OVPalette", "Coral"), 0xFF6B4A, true},
    {"amber", QT_TRANSLATE_NOOP("OVPalette", "Amber"), 0xFBBF24, true},
    {"lime", QT_TRANSLATE_NOOP("OVPalette", "Lime"), 0xA3E635, true},
    {"green", QT_TRANSLATE_NOOP("OVPalette", "Green"), 0x34D399, true},
    {"teal", QT_TRANSLATE_NOOP("OVPalette", "Teal"), 0x2DD4BF, true},
    {"sky", QT_TRANSLATE_NOOP("OVPalette", "Sky"), 0x38BDF8, true},
    {"slate", QT_TRANSLATE_NOOP("OVPalette", "Slate"), 0x475569, false},
});

OVPalette::Swatch make(const SwatchData &d) {
    return OVPalette::Swatch{
        QString::fromLatin1(d.key.data(), static_cast<qsizetype>(d.key.size())),
        QCoreApplication::translate("OVPalette", d.name), rgbHex(d.fill),
        d.darkOnFill ? OVColor::onMove : rgbHex(0xFFFFFF)};
}

// The mode decides if there is one; only without it does the role count, and a block with neither
// is treated as work. No mode and the role health gives coral.
std::string defaultKey(const Profile &block) {
    if (block.mode)
        return defaultColorKey(*block.mode);
    switch (block.role.value_or(BlockRole::work)) {
    case BlockRole::rest:
        return "green";
    case BlockRole::health:
        return "coral";
    case BlockRole::work:
        return "indigo";
    }
    return "indigo";
}

} // namespace

std::vector<OVPalette::Swatch> OVPalette::swatches() {
    std::vector<Swatch> out;
    out.reserve(kSwatches.size());
    for (const SwatchData &d : kSwatches)
        out.push_back(make(d));
    return out;
}

OVPalette::Swatch OVPalette::swatch(const std::optional<std::string> &key) {
    if (key) {
        for (const SwatchData &d : kSwatches)
            if (d.key == *key)
                return make(d);
    }
    return make(kSwatches.front());
}

std::string defaultColorKey(BlockMode mode) {
    switch (mode) {
    case BlockMode::onlyApps:
        return "indigo";
    case BlockMode::blockApps:
        return "amber";
    case BlockMode::allApps:
        return "green";
    case BlockMode::blockAll:
        return "coral";
    case BlockMode::mediaOnly:
        return "sky";
    }
    // Reached only by a value outside the named modes. Without a default label, compilers can warn
    // when a new mode has no case.
    return "indigo";
}

OVPalette::Swatch swatch(const Profile &block) {
    // A stored key is final even when unknown: an allApps block with the key "gold" shows indigo,
    // not the green of its mode.
    if (block.color)
        return OVPalette::swatch(block.color);
    return OVPalette::swatch(defaultKey(block));
}

OVPalette::Swatch swatch(const Routine &routine) {
    return OVPalette::swatch(routine.color);
}

} // namespace orvane::app

/*
 * Pins down the block colour palette: the order of the swatches, their fill and text colours, and
 * how a stored key, a block or a routine is turned into a swatch. Lookups fall back to indigo, so
 * a missing or unknown key still gives a usable colour. Several tests index the list directly, so
 * reordering the swatches breaks them as well as the order test.
 */
#include "content/palette.h"
#include "contenttexts.h"

#include "orvane/design/tokens.h"

using namespace orvane;
using namespace orvane::app;

using Palette = EnglishTexts;

namespace {

// Arguments left as nullopt stay unset in the profile, which lets a case show which field decides
// the colour.
Profile blockWith(std::optional<std::string> color, std::optional<BlockMode> mode,
                  std::optional<BlockRole> role) {
    Profile p;
    p.id = Uuid::random();
    p.color = std::move(color);
    p.mode = mode;
    p.role = role;
    return p;
}

} // namespace

TEST_F(Palette, ElevenSwatchesInGridOrder) {
    auto list = OVPalette::swatches();
    QStringList keys;
    for (const auto &s : list)
        keys << s.key;
    EXPECT_EQ(keys, QStringList({u"indigo"_qs, u"violet"_qs, u"pink"_qs, u"red"_qs, u"coral"_qs,
                                 u"amber"_qs, u"lime"_qs, u"green"_qs, u"teal"_qs, u"sky"_qs,
                                 u"slate"_qs}));
    EXPECT_EQ(list[0].name, u"Indigo"_qs);
    EXPECT_EQ(list[0].fill, rgbHex(0x4F46E5));
    EXPECT_EQ(list[0].onFill, rgbHex(0xFFFFFF));
    EXPECT_EQ(list[4].onFill, OVColor::onMove);
    EXPECT_EQ(list[10].fill, rgbHex(0x475569));
    EXPECT_EQ(list[10].onFill, rgbHex(0xFFFFFF));
}

TEST_F(Palette, LookupFallsBackToIndigo) {
    // The match is exact: a capital letter or a leading space is enough to make a key unknown, and
    // it then gets the same answer as no key.
    for (const std::optional<std::string> &key :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"Indigo"}, std::optional<std::string>{"mauve"},
          std::optional<std::string>{" slate"}})
        EXPECT_EQ(OVPalette::swatch(key).key, u"indigo"_qs) << key.value_or("(none)");
    EXPECT_EQ(OVPalette::swatch(std::string("slate")), OVPalette::swatches()[10]);
}

TEST_F(Palette, BlockColourByStoredKeyThenModeThenRole) {
    struct Case {
        Profile block;
        const char *key;
    };
    // A stored key wins even when unknown: "mauve" gives indigo, not the green that allApps gives.
    // Without a key the mode decides before the role: allApps with health is green, though health
    // alone is coral. The role counts only when there is no mode, and with neither the answer is
    // indigo.
    const Case cases[] = {
        {blockWith("sky", BlockMode::blockAll, BlockRole::health), "sky"},
        {blockWith("mauve", BlockMode::allApps, std::nullopt), "indigo"},
        {blockWith(std::nullopt, BlockMode::blockApps, std::nullopt), "amber"},
        {blockWith(std::nullopt, BlockMode::allApps, BlockRole::health), "green"},
        {blockWith(std::nullopt, BlockMode::blockAll, std::nullopt), "coral"},
        {blockWith(std::nullopt, BlockMode::mediaOnly, BlockRole::work), "sky"},
        {blockWith(std::nullopt, BlockMode::onlyApps, BlockRole::rest), "indigo"},
        {blockWith(std::nullopt, std::nullopt, BlockRole::rest), "green"},
        {blockWith(std::nullopt, std::nullopt, BlockRole::health), "coral"},
        {blockWith(std::nullopt, std::nullopt, BlockRole::work), "indigo"},
        {blockWith(std::nullopt, std::nullopt, std::nullopt), "indigo"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(swatch(c.block).key, QString::fromUtf8(c.key)) << c.key;
}

TEST_F(Palette, TimelineColourDefaultsToIndigo) {
    Routine r;
    EXPECT_EQ(swatch(r).key, u"indigo"_qs);
    r.color = "teal";
    EXPECT_EQ(swatch(r).key, u"teal"_qs);
}

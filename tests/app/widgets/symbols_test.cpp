/*
 * Checks the path from a symbol name through its codepoint to a glyph outline and finally to
 * painted pixels. One test walks the names the symbol table knows and measures their outlines;
 * another goes the opposite way, gathering names from the built-in content, the picker and a
 * hand-kept list, and requires the table to know each of them. The rest cover names outside the
 * table, which fall back to a neutral glyph instead of drawing nothing, and the painting itself.
 * The tests share no state, so they can run in any order.
 */
#include "content/builtinnames.h"
#include "content/personapack.h"
#include "content/starterlibrary.h"
#include "theme/symbols.h"
#include "widgets/appearancepicker.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvane::app {
namespace {

// The outlines below come from this font, so when this test fails along with others, look here
// first.
TEST(Symbols, FontIsEmbedded) {
    EXPECT_TRUE(symbolFontAvailable());
}

TEST(Symbols, EveryKnownNameHasAGlyphInTheFont) {
    const QStringList names = knownSymbolNames();
    // A floor on the count, so that a table that came back empty or cut short cannot pass by
    // giving the loop nothing to check.
    EXPECT_GT(names.size(), 140);
    for (const QString &name : names) {
        EXPECT_TRUE(isKnownSymbol(name));
        const QPainterPath path = symbolPath(name, 20);
        // This has to stop the test: an empty path has an empty bounding box at the origin, which
        // would pass the size and centre checks below without proving anything.
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        const QRectF box = path.boundingRect();
        // At size 20 a glyph may be wider or taller than its nominal size, but by no more than 6,
        // which is 1.3 times the size asked for.
        EXPECT_LE(box.width(), 26) << name.toStdString();
        EXPECT_LE(box.height(), 26) << name.toStdString();
        // Outlines are centred on x = 0, so a caller places one by moving the origin to the wanted
        // centre. Only the horizontal centre is held to this; the vertical one is left open.
        EXPECT_NEAR(box.center().x(), 0, 1e-6);
        // A known name may have the codepoint 0 and still must have an outline, as checked above.
        // For the others, sharing the neutral codepoint would make a mapped name look just like an
        // unknown one.
        if (symbolCodepoint(name) != 0) {
            EXPECT_NE(symbolCodepoint(name), neutralSymbolCodepoint()) << name.toStdString();
        }
    }
}

// Every symbol name that some built-in block, timeline, pack, default or view uses, with
// where it comes from; the names are collected from the content itself where it exists.
std::vector<std::pair<std::string, std::string>> builtInSymbolNames() {
    // Holds pairs of symbol name and source. Duplicates are kept, since the same symbol may be
    // used in several places; the test that reads the list drops repeats when it reports.
    std::vector<std::pair<std::string, std::string>> names;
    // A routine always adds its own symbol, but a step adds one only when its optional symbol is
    // set. A step without one is passed over, so whatever default it is drawn with has to stand in
    // the list of view names below.
    auto addRoutine = [&](const Routine &r, const std::string &where) {
        names.emplace_back(r.symbol, where + " " + r.name);
        for (const RoutineStep &s : r.steps)
            if (s.symbol)
                names.emplace_back(*s.symbol, where + " " + r.name + " step");
    };
    // Kept in a variable because the timelines below are built from these same blocks.
    const std::vector<Profile> starter = StarterLibrary::blocks();
    for (const Profile &b : starter)
        names.emplace_back(b.symbol, "starter block " + b.name);
    for (const Routine &r : StarterLibrary::timelines(starter))
        addRoutine(r, "starter timeline");
    // Each sample profile counts twice: once for its own symbol and once for the classic routine
    // made from it, whose steps may bring in further names.
    const std::vector<Profile> samples = Profile::starterProfiles(BuiltInNames::starterProfiles());
    for (const Profile &b : samples) {
        names.emplace_back(b.symbol, "sample block " + b.name);
        addRoutine(Routine::classic(b), "classic timeline");
    }
    // front() needs at least one sample profile; with an empty list this line would be undefined
    // behaviour rather than a failed check.
    addRoutine(Routine::focusThenMove(samples.front(), 2, 25, 5, 5), "sample timeline");
    // A pack gives its own symbol, then those of its blocks and timelines. The pack's id goes into
    // each source text, so a failure names the pack to open.
    for (const PersonaPack &pack : PersonaPack::all()) {
        names.emplace_back(pack.symbol, "pack " + pack.id);
        for (const Profile &b : pack.blocks)
            names.emplace_back(b.symbol, "pack " + pack.id + " block " + b.name);
        // Only the timeline's own symbol is taken here; unlike addRoutine, this does not look at
        // steps.
        for (const PersonaPack::Timeline &t : pack.timelines)
            names.emplace_back(t.symbol, "pack " + pack.id + " timeline " + t.name);
    }
    // The groups come from the picker itself, so a symbol added there is checked without touching
    // this test. The two lists after this loop are written by hand: a view that starts using a new
    // symbol needs its name added there, or nothing here will notice that it is unmapped.
    for (const SymbolGroup &g : appearanceSymbolGroups())
        for (const QString &symbol : g.symbols)
            names.emplace_back(symbol.toStdString(), "picker group " + g.title.toStdString());
    // Plain names a stored library may hold beside the filled ones the picker offers: the
    // sample timelines and blocks that stores are written with use them.
    for (const char *name : {"book.closed", "moon", "photo", "sun.max"})
        names.emplace_back(name, "stored sample");
    // The views' own symbols: step defaults, cues, menus, editors, buttons, the dial, the
    // media picker, the planner's looks and the explainer's dock.
    for (const char *name : {"app.dashed",
                             "apple.logo",
                             "arrow.counterclockwise",
                             "arrow.down.circle",
                             "arrow.left",
                             "arrow.right",
                             "arrow.triangle.branch",
                             "arrow.triangle.swap",
                             "arrow.up.circle",
                             "arrow.up.circle.fill",
                             "arrow.uturn.backward",
                             "arrow.uturn.backward.circle.fill",
                             "battery.75percent",
                             "bed.double.fill",
                             "bell.fill",
                             "bird.fill",
                             "bolt.fill",
                             "book",
                             "book.closed.fill",
                             "book.fill",
                             "brain.head.profile",
                             "briefcase.fill",
                             "calendar",
                             "cart.fill",
                             "character.book.closed.fill",
                             "chart.bar",
                             "chart.bar.fill",
                             "checklist",
                             "checkmark",
                             "checkmark.circle",
                             "checkmark.circle.fill",
                             "checkmark.seal.fill",
                             "checkmark.square.fill",
                             "chevron.left",
                             "chevron.left.forwardslash.chevron.right",
                             "chevron.right",
                             "circle",
                             "circle.circle",
                             "circle.fill",
                             "circle.hexagongrid.fill",
                             "clock",
                             "clock.fill",
                             "cup.and.saucer",
                             "cup.and.saucer.fill",
                             "cursorarrow",
                             "doc.text.fill",
                             "doc.text.magnifyingglass",
                             "drop.fill",
                             "dumbbell.fill",
                             "ellipsis.circle",
                             "ellipsis.circle.fill",
                             "envelope.fill",
                             "exclamationmark.circle.fill",
                             "exclamationmark.octagon",
                             "exclamationmark.triangle",
                             "exclamationmark.triangle.fill",
                             "eye",
                             "figure.cooldown",
                             "figure.mind.and.body",
                             "figure.run",
                             "figure.stand",
                             "figure.strengthtraining.traditional",
                             "figure.walk",
                             "figure.yoga",
                             "flag.checkered",
                             "flag.fill",
                             "flame.fill",
                             "folder",
                             "fork.knife",
                             "forward.circle",
                             "forward.fill",
                             "gamecontroller.fill",
                             "gearshape",
                             "globe",
                             "graduationcap",
                             "graduationcap.fill",
                             "hand.draw",
                             "hand.raised.fill",
                             "headphones",
                             "heart.fill",
                             "info.circle",
                             "laptopcomputer",
                             "largecircle.fill.circle",
                             "leaf.fill",
                             "lightbulb.fill",
                             "line.3.horizontal",
                             "list.bullet",
                             "list.bullet.rectangle",
                             "lock.fill",
                             "lock.open",
                             "lock.shield.fill",
                             "lungs.fill",
                             "megaphone.fill",
                             "menubar.arrow.up.rectangle",
                             "message.fill",
                             "minus",
                             "minus.circle",
                             "moon.fill",
                             "mug.fill",
                             "music.note",
                             "music.note.list",
                             "nosign",
                             "paintbrush",
                             "paintbrush.fill",
                             "paintpalette.fill",
                             "pause.fill",
                             "pencil",
                             "pencil.and.outline",
                             "pencil.line",
                             "person.2.fill",
                             "person.wave.2.fill",
                             "phone.fill",
                             "photo.badge.exclamationmark",
                             "photo.on.rectangle.angled",
                             "pianokeys",
                             "play.circle",
                             "play.circle.fill",
                             "play.fill",
                             "play.rectangle.fill",
                             "play.tv.fill",
                             "plus",
                             "plus.circle",
                             "plus.circle.fill",
                             "plus.square.on.square",
                             "power",
                             "questionmark.circle",
                             "repeat",
                             "slider.horizontal.3",
                             "sofa.fill",
                             "sparkle",
                             "sparkles",
                             "speaker.fill",
                             "speaker.slash",
                             "speaker.slash.fill",
                             "speaker.wave.2.fill",
                             "speaker.wave.3.fill",
                             "square.and.pencil",
                             "square.fill",
                             "square.grid.2x2",
                             "square.grid.2x2.fill",
                             "square.grid.3x3.fill",
                             "square.stack",
                             "square.stack.3d.up.fill",
                             "square.stack.fill",
                             "star.fill",
                             "stop.fill",
                             "sun.max.fill",
                             "tablecells.fill",
                             "text.badge.checkmark",
                             "text.bubble.fill",
                             "timer",
                             "tortoise.fill",
                             "trash",
                             "triangle.fill",
                             "water.waves",
                             "waveform",
                             "wifi",
                             "wind",
                             "xmark.circle.fill"})
        names.emplace_back(name, "view");
    return names;
}

// An unmapped name causes no error when the program runs, it just draws the neutral glyph, so this
// test is what makes a missing mapping visible.
TEST(Symbols, EveryNameTheBuiltInContentAndTheViewsUseIsMapped) {
    const auto names = builtInSymbolNames();
    // Counts entries with their repeats, not distinct names. The hand-written lists give about 160
    // of them, so passing 250 also proves that the built-in content was really collected.
    EXPECT_GT(names.size(), 250u);
    std::set<std::string> unmapped;
    std::string where;
    for (const auto &[name, source] : names) {
        // The order of the two conditions matters: insert() runs only for an unknown name, and its
        // second is true only the first time. A name missing from five places is therefore
        // reported once, with the first source that used it.
        if (!isKnownSymbol(QString::fromStdString(name)) && unmapped.insert(name).second)
            where += "\n  \"" + name + "\" (" + source + ")";
    }
    // The check comes after the loop, so one run lists every missing name instead of stopping at
    // the first.
    EXPECT_TRUE(unmapped.empty()) << unmapped.size() << " names draw the neutral glyph:" << where;
}

TEST(Symbols, UnknownNamesDrawTheNeutralGlyph) {
    // Besides a made-up name and the empty one, these show that the match is exact: "figure.walk"
    // is mapped, yet other capitals or a trailing space make it unknown. Names are neither trimmed
    // nor case-folded.
    for (const char *name : {"no.such.symbol", "", "Figure.Walk", "figure.walk "}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_FALSE(isKnownSymbol(n)) << name;
        EXPECT_EQ(symbolCodepoint(n), neutralSymbolCodepoint());
        // The fallback must have an outline of its own, or an unknown name would leave a gap in
        // the view.
        EXPECT_FALSE(symbolPath(n, 16).isEmpty());
    }
    // A known name this time, so the empty path is due to the size of 0 alone.
    EXPECT_TRUE(symbolPath(u"figure.walk", 0).isEmpty());
}

TEST(Symbols, PaintedSymbolCoversItsCentre) {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the alpha check on the corner
    // would read garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Centred on (20, 20) at size 20, the square spans at most about 10 to 30 each way. The centre
    // pixel is well inside it and (1, 1) well outside, so smoothed edges touch neither.
    paintSymbol(p, {20, 20}, u"square.fill", 20, SymbolWeight::bold, Qt::red);
    // Ends the painting before the pixels are read and while the image is still alive.
    p.end();
    // Equality with opaque red also proves full coverage, since a partly covered pixel would have
    // a lower alpha.
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

} // namespace
} // namespace orvane::app

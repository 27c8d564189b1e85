/*
 * Turns a symbol name into a vector outline and paints it, using a name table, an icon font and
 * two hand-built shapes. paintSymbol asks symbolPath for the outline; symbolPath builds the two
 * shapes directly and takes other names through symbolCodepoint and glyphOutline, then scales the
 * glyph to the point size. The sorted table, the font and the outline cache are filled on first
 * use and kept. The cache is changed without a lock, so drawing has to stay on one thread. If the
 * font fails to load, glyph symbols come out empty while the two shapes still draw.
 */
#include "theme/symbols.h"

#include "theme/themeresources.h"

#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QResource>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string_view>

namespace orvane::app {

namespace {

// One row of the table. The name views a string literal, so it stays valid for the whole run. A
// code point of 0 marks a symbol that symbolPath builds itself instead of taking it from the font.
struct SymbolEntry {
    std::string_view name;
    char16_t codepoint;
};

// Sorted by name. Each line: the stored symbol name, the icon font's code point, the icon.
constexpr SymbolEntry symbolTable[] = {
    {"app.dashed", 0xe3c2},                              // crop_free
    {"apple.logo", 0xe30a},                              // computer
    {"arrow.counterclockwise", 0xe042},                  // replay
    {"arrow.down.circle", 0xf181},                       // arrow_circle_down
    {"arrow.left", 0xe5c4},                              // arrow_back
    {"arrow.right", 0xe5c8},                             // arrow_forward
    {"arrow.triangle.branch", 0xe0b6},                   // call_split
    {"arrow.triangle.swap", 0xe8d4},                     // swap_horiz
    {"arrow.up.circle", 0xf182},                         // arrow_circle_up
    {"arrow.up.circle.fill", 0xf182},                    // arrow_circle_up
    {"arrow.uturn.backward", 0xe166},                    // undo
    {"arrow.uturn.backward.circle.fill", 0xe9d8},        // replay_circle_filled
    {"battery.75percent", 0xebd4},                       // battery_5_bar
    {"bed.double.fill", 0xea45},                         // king_bed
    {"bell.fill", 0xe7f4},                               // notifications
    {"bird.fill", 0xe00b},                               // flutter_dash
    {"bolt.fill", 0xea0b},                               // bolt
    {"book", 0xe666},                                    // auto_stories
    {"book.closed", 0xe865},                             // book
    {"book.closed.fill", 0xe865},                        // book
    {"book.fill", 0xea19},                               // menu_book
    {"brain.head.profile", 0xea4a},                      // psychology
    {"briefcase.fill", 0xe8f9},                          // work
    {"calendar", 0xe935},                                // calendar_today
    {"cart.fill", 0xe8cc},                               // shopping_cart
    {"character.book.closed.fill", 0xe8e2},              // translate
    {"chart.bar", 0xe26b},                               // bar_chart
    {"chart.bar.fill", 0xf20c},                          // leaderboard
    {"checklist", 0xe6b1},                               // checklist
    {"checkmark", 0xe5ca},                               // check
    {"checkmark.circle", 0xe92d},                        // check_circle_outline
    {"checkmark.circle.fill", 0xe86c},                   // check_circle
    {"checkmark.seal.fill", 0xef76},                     // verified
    {"checkmark.square.fill", 0xe834},                   // check_box
    {"chevron.left", 0xe5cb},                            // chevron_left
    {"chevron.left.forwardslash.chevron.right", 0xe86f}, // code
    {"chevron.right", 0xe5cc},                           // chevron_right
    {"circle", 0xe836},                                  // radio_button_unchecked
    {"circle.circle", 0xe837},                           // radio_button_checked
    {"circle.fill", 0xef4a},                             // circle
    {"circle.hexagongrid.fill", 0xeaa6},                 // hive
    {"clock", 0xe8b5},                                   // schedule
    {"clock.fill", 0xefd6},                              // access_time_filled
    {"cup.and.saucer", 0xefef},                          // coffee
    {"cup.and.saucer.fill", 0xe541},                     // local_cafe
    {"cursorarrow", 0xe569},                             // near_me
    {"doc.text.fill", 0xe873},                           // description
    {"doc.text.magnifyingglass", 0xe880},                // find_in_page
    {"drop.fill", 0xe798},                               // water_drop
    {"dumbbell.fill", 0xeb43},                           // fitness_center
    {"ellipsis.circle", 0xe5d3},                         // more_horiz
    {"ellipsis.circle.fill", 0xef64},                    // pending
    {"envelope.fill", 0xe158},                           // mail
    {"exclamationmark.circle.fill", 0xe000},             // error
    {"exclamationmark.octagon", 0xe160},                 // report
    {"exclamationmark.triangle", 0xf083},                // warning_amber
    {"exclamationmark.triangle.fill", 0xe002},           // warning
    {"eye", 0xe8f4},                                     // visibility
    {"figure.cooldown", 0xe92c},                         // accessibility_new
    {"figure.mind.and.body", 0xeb4c},                    // spa
    {"figure.run", 0xe566},                              // directions_run
    {"figure.stand", 0xe84e},                            // accessibility
    {"figure.strengthtraining.traditional", 0xebc4},     // sports_gymnastics
    {"figure.walk", 0xe536},                             // directions_walk
    {"figure.yoga", 0xea78},                             // self_improvement
    {"flag.checkered", 0xf06e},                          // sports_score
    {"flag.fill", 0xe153},                               // flag
    {"flame.fill", 0xef55},                              // local_fire_department
    {"folder", 0xe2c7},                                  // folder
    {"fork.knife", 0xe56c},                              // restaurant
    {"forward.circle", 0xe01f},                          // fast_forward
    {"forward.fill", 0xe01f},                            // fast_forward
    {"gamecontroller.fill", 0xea28},                     // sports_esports
    {"gearshape", 0xe8b8},                               // settings
    {"globe", 0xe80b},                                   // public
    {"graduationcap", 0xe80c},                           // school
    {"graduationcap.fill", 0xe80c},                      // school
    {"hand.draw", 0xe155},                               // gesture
    {"hand.raised.fill", 0xe925},                        // pan_tool
    {"headphones", 0xf01f},                              // headphones
    {"heart.fill", 0xe87d},                              // favorite
    {"info.circle", 0xe88f},                             // info_outline
    {"laptopcomputer", 0xe31e},                          // laptop
    {"largecircle.fill.circle", 0xe837},                 // radio_button_checked
    {"leaf.fill", 0xea35},                               // eco
    {"lightbulb.fill", 0xe0f0},                          // lightbulb
    {"line.3.horizontal", 0xe25d},                       // drag_handle
    {"list.bullet", 0xe241},                             // format_list_bulleted
    {"list.bullet.rectangle", 0xe0ee},                   // list_alt
    {"lock.fill", 0xe897},                               // lock
    {"lock.open", 0xe898},                               // lock_open
    {"lock.shield.fill", 0xef3d},                        // admin_panel_settings
    {"lungs.fill", 0xefd8},                              // air
    {"megaphone.fill", 0xef49},                          // campaign
    {"menubar.arrow.up.rectangle", 0xe069},              // web_asset
    {"message.fill", 0xe0c9},                            // message
    {"minus", 0xe15b},                                   // remove
    {"minus.circle", 0xe15d},                            // remove_circle_outline
    {"moon", 0xef44},                                    // bedtime
    {"moon.fill", 0xe51c},                               // dark_mode
    {"mug.fill", 0xefef},                                // coffee
    {"music.note", 0xe405},                              // music_note
    {"music.note.list", 0xe03d},                         // queue_music
    {"nosign", 0xe14b},                                  // block
    {"paintbrush", 0xe3ae},                              // brush
    {"paintbrush.fill", 0xe3ae},                         // brush
    {"paintpalette.fill", 0xe40a},                       // palette
    {"pause.fill", 0xe034},                              // pause
    {"pencil", 0xe3c9},                                  // edit
    {"pencil.and.outline", 0xe746},                      // draw
    {"pencil.line", 0xe745},                             // edit_note
    {"person.2.fill", 0xe7ef},                           // group
    {"person.wave.2.fill", 0xe91f},                      // record_voice_over
    {"phone.fill", 0xe0b0},                              // call
    {"photo", 0xe3f4},                                   // image
    {"photo.badge.exclamationmark", 0xe3ad},             // broken_image
    {"photo.on.rectangle.angled", 0xe413},               // photo_library
    {"pianokeys", 0xe521},                               // piano
    {"play.circle", 0xe039},                             // play_circle_outline
    {"play.circle.fill", 0xe038},                        // play_circle_filled
    {"play.fill", 0xe037},                               // play_arrow
    {"play.rectangle.fill", 0xf06a},                     // smart_display
    {"play.tv.fill", 0xe639},                            // live_tv
    {"plus", 0xe145},                                    // add
    {"plus.circle", 0xe148},                             // add_circle_outline
    {"plus.circle.fill", 0xe147},                        // add_circle
    {"plus.square.on.square", 0xe02e},                   // library_add
    {"power", 0xe8ac},                                   // power_settings_new
    {"questionmark.circle", 0xe8fd},                     // help_outline
    {"repeat", 0xe040},                                  // repeat
    {"slider.horizontal.3", 0xe429},                     // tune
    {"sofa.fill", 0xe16b},                               // weekend
    {"sparkles", 0xe65f},                                // auto_awesome
    {"speaker.fill", 0xe04e},                            // volume_mute
    {"speaker.slash", 0xe04f},                           // volume_off
    {"speaker.slash.fill", 0xe04f},                      // volume_off
    {"speaker.wave.2.fill", 0xe04d},                     // volume_down
    {"speaker.wave.3.fill", 0xe050},                     // volume_up
    {"square.and.pencil", 0xe745},                       // edit_note
    {"square.fill", 0xeb36},                             // square
    {"square.grid.2x2", 0xe9b0},                         // grid_view
    {"square.grid.2x2.fill", 0xe9b0},                    // grid_view
    {"square.grid.3x3.fill", 0xe5c3},                    // apps
    {"square.stack", 0xe3e0},                            // filter_none
    {"square.stack.3d.up.fill", 0xe53b},                 // layers
    {"square.stack.fill", 0xe53b},                       // layers
    {"star.fill", 0xe838},                               // star
    {"stop.fill", 0xe047},                               // stop
    {"sun.max", 0xe518},                                 // light_mode
    {"sun.max.fill", 0xe430},                            // wb_sunny
    {"tablecells.fill", 0xe265},                         // table_chart
    {"text.badge.checkmark", 0xf0c5},                    // fact_check
    {"text.bubble.fill", 0xe0b7},                        // chat
    {"timer", 0xe425},                                   // timer
    {"tortoise.fill", 0xe068},                           // slow_motion_video
    {"trash", 0xe872},                                   // delete
    {"water.waves", 0xe176},                             // waves
    {"waveform", 0xe1b8},                                // graphic_eq
    {"wifi", 0xe63e},                                    // wifi
    {"wind", 0xefd8},                                    // air
    {"xmark.circle.fill", 0xe5c9},                       // cancel
    // Drawn as paths: the font has no plain four-pointed sparkle or filled triangle.
    {"sparkle", 0},
    {"triangle.fill", 0},
};

// Stands in for names that have no row in the table. Rows with code point 0 do not fall back to
// it, because they are found.
constexpr char16_t neutralCodepoint = 0xe574; // category

// The em size the glyph outlines are taken at; they are scaled from there.
constexpr double outlineEm = 100.0;
// A symbol of point size P is drawn from an em of 1.2 P, so that the icon's own 20-of-24
// drawing area comes out about P tall, like text of that size.
constexpr double emPerPoint = 1.2;

// Binary search by name; null when the name is unknown. The pointer leads into a static array, so
// callers may keep it. The search runs on a sorted copy because the two path-drawn names stand at
// the end of the table, out of order, and lower_bound needs sorted input.
const SymbolEntry *findEntry(QStringView name) {
    static const auto sorted = [] {
        std::array<SymbolEntry, std::size(symbolTable)> s{};
        std::copy(std::begin(symbolTable), std::end(symbolTable), s.begin());
        // Orders names by their bytes, the same comparison the search below uses. The two must
        // stay alike, or lower_bound would miss names that are present.
        std::sort(s.begin(), s.end(),
                  [](const SymbolEntry &a, const SymbolEntry &b) { return a.name < b.name; });
        return s;
    }();
    // Kept in a named variable because the key only views these bytes; a temporary would be gone
    // before the search runs.
    const QByteArray utf8 = name.toUtf8();
    const std::string_view key(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // Finds the first name not less than the key, which need not be a match: "arrow" lands on
    // "arrow.counterclockwise". Hence the test for equality before the entry is returned, and the
    // test for the end before the iterator is read.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                               [](const SymbolEntry &e, std::string_view k) { return e.name < k; });
    return it != sorted.end() && it->name == key ? &*it : nullptr;
}

// The icon font, loaded by the first call and shared by all later ones. A failed load is kept as
// well: the result is then an invalid font and no later call tries again, so users check isValid()
// before asking for glyphs.
QRawFont &iconFont() {
    static QRawFont font = [] {
        // Has to come before the lookup, since QResource finds only resources that are already
        // registered.
        ensureThemeResources();
        // Stored uncompressed, the font is read where the program lies instead of in a copy
        // on the heap; the face keeps the bytes for as long as it lives.
        const QResource file(QStringLiteral(":/orvane/fonts/MaterialIcons-Regular.ttf"));
        // Without the resource there are no bytes to load; a default QRawFont reports itself as
        // invalid, which is how callers learn of it.
        if (!file.isValid())
            return QRawFont();
        // fromRawData makes no copy and takes no ownership, so the resource must stay registered
        // while the font is in use. A compressed resource cannot be read in place;
        // uncompressedData then returns an array that owns its bytes.
        const QByteArray bytes =
            file.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), file.size())
                : file.uncompressedData();
        return QRawFont(bytes, outlineEm);
    }();
    return font;
}

// Glyph outlines at outlineEm, centred on (0, 0) by their bounds.
const QPainterPath &glyphOutline(char16_t codepoint) {
    // Each code point is traced once, at a single size, and symbolPath scales it for every
    // request. The function returns a reference into this hash, and a later insertion may move the
    // entries, so use the reference before asking for another glyph.
    static QHash<char16_t, QPainterPath> cache;
    auto it = cache.find(codepoint);
    if (it != cache.end())
        return *it;
    // Stays empty when the font is invalid or lacks the glyph. The empty path is cached too, so a
    // missing glyph is looked up only once.
    QPainterPath path;
    QRawFont &font = iconFont();
    if (font.isValid()) {
        // A char16_t holds the whole code point, so one QChar is enough and no surrogate pair is
        // needed. Glyph index 0 is the font's "missing glyph" shape; skipping it leaves the symbol
        // blank instead of drawing a box.
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(codepoint)));
        if (!glyphs.isEmpty() && glyphs.first() != 0) {
            path = font.pathForGlyph(glyphs.first());
            // The font gives outlines relative to the baseline origin. Moving the middle of the
            // bounds to (0, 0) lets symbolPath scale and paintSymbol place the symbol without
            // knowing its metrics.
            path.translate(-path.boundingRect().center());
        }
    }
    return *cache.insert(codepoint, path);
}

// Built around (0, 0) like the glyph outlines, so paintSymbol can place it the same way. The four
// tips lie on the axes, half of `size` from the centre.
QPainterPath sparklePath(double size) {
    // A four-pointed star with curved flanks, about `size` across.
    const double r = size / 2.0;
    const double k = 0.18 * r; // how far the flanks bow in
    QPainterPath p;
    p.moveTo(0, -r);
    // Each flank is one quadratic curve whose control point lies near the centre. For size 10, r
    // is 5 and k is 0.9: this flank runs from (0, -5) to (5, 0) and passes (1.7, -1.7) halfway,
    // where a straight edge would pass (2.5, -2.5). A larger k makes the star fatter; at r / 2 the
    // flanks would be straight.
    p.quadTo(k, -k, r, 0);
    p.quadTo(k, k, 0, r);
    p.quadTo(-k, k, -r, 0);
    p.quadTo(-k, -k, 0, -r);
    p.closeSubpath();
    return p;
}

// Centred by its bounding box, not by its centre of mass, so a turn about (0, 0) in quarter steps
// keeps the box centred.
QPainterPath trianglePath(double size) {
    // Points up, like the symbol; callers turn it.
    const double w = size;
    // Slightly flatter than wide: size 10 gives a height of 8.2, with the tip at y = -4.1 and the
    // base at y = 4.1. Negative y is up in Qt's coordinates.
    const double h = size * 0.82;
    QPainterPath p;
    p.moveTo(0, -h / 2);
    p.lineTo(w / 2, h / 2);
    p.lineTo(-w / 2, h / 2);
    p.closeSubpath();
    return p;
}

// The pen width that thickens a symbol to the given weight, in proportion to its size so that the
// weight looks alike at every size. The pen is centred on the outline, so half its width lies
// outside: bold at 20 points gives a width of 1.5 and adds 0.75 on each side. A result of 0 tells
// paintSymbol to use no pen.
double strokeForWeight(SymbolWeight weight, double pointSize) {
    switch (weight) {
    case SymbolWeight::regular:
        return 0.0;
    case SymbolWeight::medium:
        return 0.03 * pointSize;
    case SymbolWeight::semibold:
        return 0.05 * pointSize;
    case SymbolWeight::bold:
        return 0.075 * pointSize;
    }
    // Reached only by a value outside the enumerators; it is then drawn as regular.
    return 0.0;
}

} // namespace

// True for the path-drawn names as well, since they have rows of their own in the table.
bool isKnownSymbol(QStringView name) {
    return findEntry(name) != nullptr;
}

// A new list on each call, sorted afterwards because the path-drawn names come last in the table.
QStringList knownSymbolNames() {
    QStringList names;
    for (const SymbolEntry &e : symbolTable)
        names.append(QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size())));
    names.sort();
    return names;
}

// An unknown name and a path-drawn one give different results: the first gets the neutral code
// point, the second 0. A caller that wants a glyph has to deal with 0 first, as symbolPath does by
// testing those names before it comes here.
char16_t symbolCodepoint(QStringView name) {
    const SymbolEntry *e = findEntry(name);
    return e ? e->codepoint : neutralCodepoint;
}

// No row of the table uses this value, so symbolCodepoint returns it only for unknown names.
char16_t neutralSymbolCodepoint() {
    return neutralCodepoint;
}

// The first call may load the font; after that the answer does not change.
bool symbolFontAvailable() {
    return iconFont().isValid();
}

// Gives an empty path for a size that is zero, negative, infinite or NaN; the negated comparison
// is what catches NaN. An unknown name is no error and yields the neutral glyph.
QPainterPath symbolPath(QStringView name, double pointSize) {
    if (!(pointSize > 0.0) || !std::isfinite(pointSize))
        return {};
    // Both path-drawn names are handled before the font is consulted, because their table rows
    // hold no usable code point. A new shape of this kind needs a row with 0 and a branch here.
    if (name == u"sparkle")
        return sparklePath(pointSize);
    if (name == u"triangle.fill")
        return trianglePath(pointSize);
    const QPainterPath &outline = glyphOutline(symbolCodepoint(name));
    // From the em the outlines were taken at to the em wanted: 20 points need an em of 24, so the
    // factor is 20 * 1.2 / 100 = 0.24.
    const double scale = pointSize * emPerPoint / outlineEm;
    // Scaling about (0, 0) keeps the outline centred. map() returns a new path, so the cached
    // outline stays at its original size for the next caller.
    return QTransform::fromScale(scale, scale).map(outline);
}

// Fills the outline and, for weights above regular, strokes it in the same colour. The outline is
// already centred on (0, 0), so moving it by `centre` is all the placing it needs.
void paintSymbol(QPainter &painter, QPointF centre, QStringView name, double pointSize,
                 SymbolWeight weight, const QColor &color) {
    const QPainterPath path = symbolPath(name, pointSize).translated(centre);
    // Nothing to draw after an unusable size or a missing glyph. Returning before save() keeps
    // save and restore paired.
    if (path.isEmpty())
        return;
    // The hint, pen and brush set below would otherwise stay on the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double stroke = strokeForWeight(weight, pointSize);
    // Round joins keep the widened outline from growing spikes at sharp corners, such as the tips
    // of the sparkle.
    if (stroke > 0.0)
        painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    // The brush fills the body for every weight; the pen only adds to its edge.
    painter.setBrush(color);
    painter.drawPath(path);
    painter.restore();
}

} // namespace orvane::app

/*
 * Builds and paints a small mock desktop that shows what each kind of block does to the apps on a
 * screen. A scene from the fixed list and a progress p from 0 to 1 go into introDesktopFrame,
 * which turns them into plain numbers: opacities, offsets, clock texts. paintIntroDesktop then
 * draws those numbers in layers, back to front. Timing lives in the frame step and layout in the
 * paint helpers; no state is kept between frames, so the same scene, p and animate flag give the
 * same picture. The helpers share one painter, so its opacity, clip and transform carry from one
 * to the next.
 */
#include "setup/introscene.h"

#include "content/palette.h"
#include "content/perlanguage.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {
namespace {

// NaN needs its own case because std::clamp hands it back unchanged, and introDesktopFrame later
// casts values made from p to int, which is undefined for NaN.
double clamp01(double x) {
    return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, 1.0);
}

// Gives minutes and two-digit seconds, so 125 becomes 2:05. Negative input shows 0:00, and minutes
// are not carried into hours.
QString minutesClock(int seconds) {
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Each entry is the share of the document's width that one line of text takes. The count, 8, is
// also the limit used for editorLines and in paintReportWindow's loop, so the three change
// together.
constexpr std::array<double, 8> lineWidths{0.55, 0.8, 0.4, 0.7, 0.62, 0.3, 0.75, 0.5};
// One chat bubble, its width in points. An own bubble sits at the right in blue, the others at the
// left in grey.
struct Bubble {
    bool own;
    double width;
};
// introDesktopFrame fills opacity and drop for exactly four bubbles, and paintChatWindow reads
// them by the same index, so a fifth bubble needs changes there too.
constexpr std::array<Bubble, 4> bubbles{{{false, 90}, {true, 70}, {false, 110}, {true, 60}}};

} // namespace

// The texts are translated while the list is being built, so a plain static list would keep the
// language it was first built in. The number in each entry is the block's length in minutes, from
// which introDesktopFrame derives the clock in the top panel.
const std::vector<IntroScene> &IntroScene::all() {
    return perLanguage([] {
        return std::vector<IntroScene>{
            {QCoreApplication::translate("IntroScene", "Main task"),
             QStringLiteral("doc.text.fill"), QStringLiteral("indigo"), 25,
             QCoreApplication::translate("IntroScene", "Only work apps"),
             QCoreApplication::translate(
                 "IntroScene",
                 "Only your work apps stay open: documents, spreadsheets, mail. Games, videos and "
                 "shopping are hidden until the block ends."),
             Kind::onlyApps},
            {QCoreApplication::translate("IntroScene", "Coffee break"), QStringLiteral("mug.fill"),
             QStringLiteral("teal"), 5, QCoreApplication::translate("IntroScene", "All apps open"),
             QCoreApplication::translate(
                 "IntroScene", "Everything comes back. A break with no guilt: chat, scroll, rest."),
             Kind::freeBreak},
            {QCoreApplication::translate("IntroScene", "Stretch"),
             QStringLiteral("figure.cooldown"), QStringLiteral("coral"), 5,
             QCoreApplication::translate("IntroScene", "Screen closed"),
             QCoreApplication::translate("IntroScene",
                                         "The screen closes for a minute so you stand up and "
                                         "stretch. Then it opens again."),
             Kind::exercise},
            {QCoreApplication::translate("IntroScene", "Lesson"),
             QStringLiteral("play.rectangle.fill"), QStringLiteral("violet"), 20,
             QCoreApplication::translate("IntroScene", "Only the lesson"),
             QCoreApplication::translate(
                 "IntroScene", "Only your video fills the screen, so nothing pulls you away."),
             Kind::media},
        };
    });
}

double introRamp(double p, double a, double b) {
    const double x = clamp01((p - a) / (b - a));
    return x * x * (3 - 2 * x);
}

// The order here is the order on the screen from left to right. The kept flag decides which tiles
// stay in colour and which ones are greyed and hop. Loops elsewhere count to 7 themselves, so a
// change in size has to reach them and the tile row's width.
const std::array<TaskbarApp, 7> &introTaskbar() {
    static const std::array<TaskbarApp, 7> apps{{{"doc.text.fill", 0x2563EB, true},
                                                 {"tablecells.fill", 0x16A34A, true},
                                                 {"envelope.fill", 0x0EA5E9, true},
                                                 {"calendar", 0xEA580C, true},
                                                 {"gamecontroller.fill", 0xEF4444, false},
                                                 {"play.tv.fill", 0xDB2777, false},
                                                 {"cart.fill", 0xF59E0B, false}}};
    return apps;
}

// All motion is written as windows of p, so it stretches with the scene's length. With animate
// false most parts take a fixed settled value, but the window's fade, the panel clock and the
// lesson's sinking taskbar still follow p, so a still picture needs a p well past the opening
// ramps, such as 0.7.
IntroDesktopFrame introDesktopFrame(const IntroScene &scene, double p, bool animate) {
    using Kind = IntroScene::Kind;
    // Everything below relies on p being within 0 and 1, the casts to int included.
    p = clamp01(p);
    IntroDesktopFrame f;
    f.windowOpacity = 0.1 + 0.9 * introRamp(p, 0, 0.08);
    // Starts with two lines and adds one for each tenth of the scene: p 0.35 gives 3 + 2 = 5
    // lines, and from p 0.6 on all 8 are there. Other scenes show the finished page.
    f.editorLines = scene.kind == Kind::onlyApps && animate
                        ? std::min(8, static_cast<int>(std::floor(10 * p)) + 2)
                        : 8;
    if (scene.kind == Kind::freeBreak && animate)
        for (int i = 0; i < 4; ++i) {
            // The bubbles follow each other 0.12 apart and take 0.1 each, so the next one starts
            // only after the one before has landed. The last runs from 0.56 to 0.66.
            const double e = introRamp(p, 0.2 + 0.12 * i, 0.3 + 0.12 * i);
            f.bubbleOpacity[static_cast<std::size_t>(i)] = e;
            f.bubbleDrop[static_cast<std::size_t>(i)] = (1 - e) * 6;
        }
    // hidden runs from 0, in full colour, to 1, fully greyed. The work scene raises it and the
    // break lowers it again, so the break appears to undo what the work block did.
    switch (scene.kind) {
    case Kind::onlyApps:
        f.hidden = animate ? introRamp(p, 0.12, 0.32) : 1;
        break;
    case Kind::freeBreak:
        f.hidden = animate ? 1 - introRamp(p, 0.04, 0.24) : 0;
        break;
    case Kind::exercise:
    case Kind::media:
        f.hidden = 0;
        break;
    }
    // As the apps come back they make one hop along half a sine wave, from p 0.1 to 0.4, highest
    // at 5 points when p is 0.25. Holding q at 1 leaves them at rest afterwards, and a negative q
    // is skipped because its sine would push the tiles downwards.
    if (scene.kind == Kind::freeBreak && animate) {
        const double q = (p - 0.1) / 0.3;
        for (std::size_t i = 0; i < 7; ++i)
            if (!introTaskbar()[i].kept && q >= 0)
                f.hop[i] = 5 * std::sin(std::min(q, 1.0) * std::numbers::pi);
    }
    f.note = scene.kind == Kind::onlyApps;
    f.noteOpacity = f.note ? (animate ? introRamp(p, 0.3, 0.42) : 1) : 0;
    // Sink applies with or without animation. The drop of 50 is more than the taskbar's height of
    // 40, so at full sink the whole bar is below the screen's edge, where the clip cuts it off.
    const double sink = scene.kind == Kind::media ? introRamp(p, 0, 0.15) : 0;
    f.taskbarDrop = 50 * sink;
    f.taskbarOpacity = 1 - sink;
    if (animate) {
        // The ring grows from 1 to 2.6 times its size while it fades out by p 0.35; only then does
        // the speaker fade, gone by p 0.5.
        const double c = clamp01(p / 0.35);
        f.soundRing = true;
        f.ringScale = 1 + 1.6 * c;
        f.ringOpacity = 1 - c;
        f.speakerOpacity = p <= 0.35 ? 1 : clamp01(1 - (p - 0.35) / 0.15);
    }
    // The whole block is counted down within one scene, whole seconds only: 25 minutes at p 0.5
    // leave 750 seconds, shown as 12:30.
    f.clock = minutesClock(static_cast<int>((1 - p) * scene.minutes * 60));
    if (scene.kind == Kind::exercise) {
        f.cover = true;
        if (animate) {
            // The minute's exercise runs from p 0.2 to 0.82, between the cover's arrival and its
            // departure, so both the start and the finished mark can be seen standing still.
            f.coverDone = clamp01((p - 0.2) / 0.62);
            // Eight beats over the full range of p, each up to 8 % larger or smaller. The pulse
            // stops once the exercise is done, so the checkmark holds still.
            f.coverPulse = f.coverDone < 1 ? 1 + 0.08 * std::sin(16 * std::numbers::pi * p) : 1;
            // The cover starts 240 points above its place, is down by p 0.14, and rises again from
            // 0.88 to 1. The 240 equals the height in IntroDesktop's size hint, so the two belong
            // together.
            f.coverOffset = -(240 * (1 - introRamp(p, 0, 0.14)) + 240 * introRamp(p, 0.88, 1));
        } else {
            // A still picture shows the exercise part way through: 0.6 done leaves 24 seconds on
            // the ring.
            f.coverDone = 0.6;
        }
        f.coverFinished = f.coverDone >= 1;
        // Rounding up keeps 0:00 for the moment the ring is full. The tiny subtraction stops
        // floating point noise just above a whole second from showing one second too many.
        f.coverClock = minutesClock(static_cast<int>(std::ceil(60 * (1 - f.coverDone) - 1e-9)));
    }
    if (scene.kind == Kind::media) {
        f.video = true;
        if (animate) {
            const double z = introRamp(p, 0, 0.12);
            f.videoOpacity = z;
            f.videoScale = 0.94 + 0.06 * z;
            f.videoPlayed = p;
        }
    }
    return f;
}

namespace {

// Our own mark where a desktop puts its menu: four small squares.
void paintPanelMark(QPainter &p, QPointF centre) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(
            QRectF(centre.x() - 4.5 + (i % 2) * 5, centre.y() - 4.5 + (i / 2) * 5, 4, 4), 1, 1);
}

// A window with a plain title bar: its title, then small grey minimise and close marks at
// the trailing end.
QRectF paintWindowFrame(QPainter &p, const QRectF &r, const QString &title, const QString &symbol,
                        const Theme &theme) {
    // The painter's pen, font and opacity are restored before the return, so callers set their own
    // pen and brush for the content.
    p.save();
    // Three translucent shapes lie on top of each other, the widest first, so the shadow is
    // darkest near the window and thins outwards.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawRoundedRect(r.translated(0, 3).adjusted(-i, -i, i, i), 6 + i, 6 + i);
    }
    p.setBrush(theme.color(OVColor::bgRaised));
    p.drawRoundedRect(r, 6, 6);
    const QColor sec = secondaryStyle(theme);
    const QRectF bar(r.left(), r.top(), r.width(), 18);
    p.setPen(QPen(withOpacity(sec, 0.2), 1));
    p.drawLine(QPointF(bar.left() + 6, bar.bottom()), QPointF(bar.right() - 6, bar.bottom()));
    QFont f = textFont(TextStyle::caption, FontWeight::medium);
    f.setPointSizeF(8);
    p.setFont(f);
    p.setPen(sec);
    double x = bar.left() + 10;
    if (!symbol.isEmpty()) {
        paintSymbol(p, QPointF(x + 4, bar.center().y()), symbol, 8, SymbolWeight::regular, sec);
        x += 12;
    }
    p.drawText(QRectF(x, bar.top(), bar.width() - 60, bar.height()),
               Qt::AlignVCenter | Qt::AlignLeft, title);
    p.setPen(QPen(withOpacity(sec, 0.8), 1.2, Qt::SolidLine, Qt::RoundCap));
    const double cy = bar.center().y();
    const double rx = bar.right() - 10;
    p.drawLine(QPointF(rx - 18, cy), QPointF(rx - 12, cy));
    p.drawLine(QPointF(rx - 6, cy - 3), QPointF(rx, cy + 3));
    p.drawLine(QPointF(rx - 6, cy + 3), QPointF(rx, cy - 3));
    p.restore();
    // The content area is inset by 10 at the sides and 8 above and below. A window of 250 by 120
    // leaves 230 by 86, which is enough for eight text lines at a pitch of 10 or four bubbles at a
    // pitch of 20.
    return QRectF(r.left() + 10, bar.bottom() + 8, r.width() - 20, r.bottom() - bar.bottom() - 16);
}

void paintCover(QPainter &p, const QRectF &screen, const IntroScene &scene,
                const IntroDesktopFrame &f, const OVPalette::Swatch &sw) {
    p.save();
    // Moves the cover as one piece. The clip was set before this translation and stays with the
    // screen, so the part above the edge is cut off.
    p.translate(0, f.coverOffset);
    p.fillRect(screen, Theme::color(sw.fill));
    const QColor on = Theme::color(sw.onFill);
    const double cx = screen.center().x();
    double y = screen.center().y() - 60;
    p.save();
    // The origin goes to the symbol's centre before scaling, so the pulse grows around that centre
    // and the symbol does not wander.
    p.translate(cx, y + 22);
    p.scale(f.coverPulse, f.coverPulse);
    paintSymbol(p, QPointF(),
                f.coverFinished ? QStringLiteral("checkmark.circle.fill") : scene.symbol, 40,
                SymbolWeight::bold, on);
    p.restore();
    y += 52;
    p.setPen(on);
    p.setFont(Theme::font(FontSpec{15, FontWeight::bold, FontDesign::rounded, false}));
    p.drawText(QRectF(screen.left(), y, screen.width(), 22), Qt::AlignCenter, scene.title);
    y += 30;
    const QRectF ring(cx - 20, y + 2, 40, 40);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(on, 0.25), 4));
    p.drawEllipse(ring);
    p.setPen(QPen(on, 4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc therefore starts at the top, and the minus sign makes it run clockwise: 0.6 done is 216
    // degrees.
    p.drawArc(ring, 90 * 16, -qRound(f.coverDone * 360 * 16));
    QFont digits = textFont(TextStyle::caption, FontWeight::bold, true);
    digits.setPointSizeF(11);
    p.setFont(digits);
    p.setPen(on);
    p.drawText(ring, Qt::AlignCenter, f.coverClock);
    p.restore();
}

void paintVideo(QPainter &p, const QRectF &screen, const IntroScene &scene,
                const IntroDesktopFrame &f) {
    p.save();
    // Multiplies with the opacity already set, as setOpacity on its own would replace it.
    p.setOpacity(p.opacity() * f.videoOpacity);
    // Shifting to the centre, scaling and shifting back makes the picture grow from its middle
    // rather than from the painter's origin.
    p.translate(screen.center());
    p.scale(f.videoScale, f.videoScale);
    p.translate(-screen.center());
    QLinearGradient g(screen.topLeft(), screen.bottomLeft());
    g.setColorAt(0, QColor(0x31, 0x2E, 0x81));
    g.setColorAt(1, QColor(0x0F, 0x17, 0x2A));
    p.fillRect(screen, g);
    paintSymbol(p, screen.center(), QStringLiteral("play.circle.fill"), 44, SymbolWeight::regular,
                withOpacity(Qt::white, 0.9));
    QFont title = textFont(TextStyle::caption, FontWeight::bold);
    title.setPointSizeF(11);
    p.setFont(title);
    p.setPen(Qt::white);
    // The title and the bar are placed upwards from here: a bar of 4, a gap of 6, then a title
    // line of 16.
    const double bottom = screen.bottom() - 12;
    p.drawText(QRectF(screen.left() + 12, bottom - 4 - 6 - 16, screen.width() - 24, 16),
               Qt::AlignLeft | Qt::AlignVCenter, scene.title);
    const QRectF bar(screen.left() + 12, bottom - 4, screen.width() - 24, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(Qt::white, 0.25));
    p.drawRoundedRect(bar, 2, 2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(
        QRectF(bar.left(), bar.top(), bar.width() * std::clamp(f.videoPlayed, 0.0, 1.0), 4), 2, 2);
    p.restore();
}

// The screen's soft shadow, a few widening rings below and around it.
void paintScreenShadow(QPainter &p, const QRectF &rect) {
    // Drawn before the clip is set, since all of it that stays visible lies outside the screen.
    // The corner radius grows with each ring from the screen's own 14, which keeps the curves
    // parallel.
    for (int i = 4; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 12));
        p.drawRoundedRect(rect.translated(0, 6).adjusted(-i * 2, -i * 2, i * 2, i * 2), 14 + i * 2,
                          14 + i * 2);
    }
}

// A dark wall washed with the scene's colour from the top-left corner.
void paintWallpaper(QPainter &p, const QRectF &rect, const OVPalette::Swatch &sw) {
    QLinearGradient wall(rect.topLeft(), rect.bottomRight());
    wall.setColorAt(0, withOpacity(Theme::color(sw.fill), 0.55));
    wall.setColorAt(1, QColor(0x15, 0x13, 0x1F));
    // The gradient's first colour is translucent, so an opaque base goes under it; without one the
    // shadow would show through the wall.
    p.fillRect(rect, QColor(0x15, 0x13, 0x1F));
    p.fillRect(rect, wall);
}

// The top panel: our mark at the leading end; the clock, the block's symbol and the sound
// mark at the trailing end. Returns the panel's rectangle.
QRectF paintTopPanel(QPainter &p, const QRectF &rect, const IntroScene &scene,
                     const IntroDesktopFrame &f) {
    const QRectF panel(rect.left(), rect.top(), rect.width(), 20);
    p.fillRect(panel, QColor(0, 0, 0, 90));
    paintPanelMark(p, QPointF(panel.left() + 16, panel.center().y()));
    QFont small = textFont(TextStyle::caption, FontWeight::semibold, true);
    small.setPointSizeF(9);
    p.setFont(small);
    p.setPen(Qt::white);
    // The trailing end is laid out from right to left from the measured clock, so the symbol and
    // the sound mark shift when the clock's text changes width.
    const double clockWidth = QFontMetricsF(small).horizontalAdvance(f.clock) + 2;
    const QRectF clock(panel.right() - 10 - clockWidth, panel.top(), clockWidth, panel.height());
    p.drawText(clock, Qt::AlignVCenter | Qt::AlignRight, f.clock);
    paintSymbol(p, QPointF(clock.left() - 12, panel.center().y()), scene.symbol, 9,
                SymbolWeight::semibold, Qt::white);
    const QPointF sound(clock.left() - 30, panel.center().y());
    if (f.soundRing && f.ringOpacity > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(Qt::white, f.ringOpacity), 1.5));
        p.drawEllipse(sound, 7 * f.ringScale, 7 * f.ringScale);
    }
    paintSymbol(p, sound, QStringLiteral("speaker.wave.2.fill"), 9, SymbolWeight::semibold,
                withOpacity(Qt::white, f.speakerOpacity));
    return panel;
}

// The free break's chat: bubbles from both sides, each dropping into its place.
void paintChatWindow(QPainter &p, const QRectF &win, const IntroDesktopFrame &f,
                     const Theme &theme) {
    const QRectF content =
        paintWindowFrame(p, win, QString(), QStringLiteral("message.fill"), theme);
    double y = content.top();
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const Bubble &b = bubbles[i];
        const double x = b.own ? content.right() - b.width : content.left();
        // setOpacity replaces the value set by paintWindowArea, so the window's own fade is
        // multiplied in again here. The last bubble's opacity stays on the painter until
        // paintWindowArea restores it.
        p.setOpacity(f.windowOpacity * f.bubbleOpacity[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(b.own ? QColor(0x25, 0x63, 0xEB) : withOpacity(QColor(0x80, 0x80, 0x80), 0.35));
        p.drawRoundedRect(QRectF(x, y + f.bubbleDrop[i], b.width, 14), 7, 7);
        // The next row starts a fixed 20 further down whatever the current drop is, so a falling
        // bubble does not push those below it.
        y += 20;
    }
}

// The work document: its lines of text, written one after another.
void paintReportWindow(QPainter &p, const QRectF &win, const IntroDesktopFrame &f,
                       const Theme &theme) {
    const QRectF content = paintWindowFrame(
        p, win,
        QCoreApplication::translate("IntroScene", "Report",
                                    "the title of a document in the picture of a desktop"),
        QString(), theme);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(secondaryStyle(theme), 0.75));
    // The second test keeps the index inside lineWidths whatever the frame holds.
    for (int i = 0; i < f.editorLines && i < 8; ++i) {
        // The first line is indented like a paragraph, and its share is taken of what remains:
        // (230 - 40) * 0.55 is 104.5 points.
        const double indent = i == 0 ? 40 : 0;
        const double w = (content.width() - indent) * lineWidths[static_cast<std::size_t>(i)];
        p.drawRoundedRect(QRectF(content.left() + indent, content.top() + i * 10, w, 5), 2.5, 2.5);
    }
}

// The one window in the middle of the area between the panel and the taskbar; the lesson
// shows none, as its video covers the screen.
void paintWindowArea(QPainter &p, const QRectF &area, const IntroScene &scene,
                     const IntroDesktopFrame &f, const Theme &theme) {
    using Kind = IntroScene::Kind;
    p.save();
    p.setOpacity(f.windowOpacity);
    // The window has a fixed size and is centred. The exercise scene also gets the report window,
    // seen only while the cover is partly or fully away.
    const QRectF win(area.center().x() - 125, area.center().y() - 60, 250, 120);
    if (scene.kind == Kind::freeBreak)
        paintChatWindow(p, win, f, theme);
    else if (scene.kind != Kind::media)
        paintReportWindow(p, win, f, theme);
    p.restore();
}

// The pill above the taskbar's trailing end that says why the other apps are grey.
void paintHiddenNote(QPainter &p, const QRectF &taskbar, const IntroDesktopFrame &f) {
    QFont nf = textFont(TextStyle::caption, FontWeight::semibold);
    nf.setPointSizeF(9);
    p.setFont(nf);
    const QString note = QCoreApplication::translate("IntroScene", "Hidden until the block ends");
    const double nw = QFontMetricsF(nf).horizontalAdvance(note) + 16;
    // The text's width cancels out at the right edge, which is always 30 points in from the
    // taskbar's end, so a longer translation grows to the left.
    const QRectF pill(taskbar.right() - 70 - nw + 40, taskbar.top() - 22, nw, 17);
    p.setOpacity(f.taskbarOpacity * f.noteOpacity);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRoundedRect(pill, 8.5, 8.5);
    p.setPen(Qt::white);
    p.drawText(pill, Qt::AlignCenter, note);
    // Puts back the taskbar's opacity, because the tiles drawn next multiply their own fade with
    // whatever is set.
    p.setOpacity(f.taskbarOpacity);
}

// One app's tile: greyed, faded and shrunk as far as it is hidden (h, 0…1), with a lock
// badge at its corner while it is.
void paintTaskbarTile(QPainter &p, const QRectF &tile, const TaskbarApp &app, double h) {
    const QColor c = QColor::fromRgb(app.rgb);
    // Only the saturation falls with h; hue and brightness stay, so the colour drains smoothly. At
    // h 0.5 the tile has half its saturation, 0.65 of its opacity and 0.85 of its size.
    const QColor grey = QColor::fromHsvF(c.hsvHueF(), c.hsvSaturationF() * (1 - h), c.valueF());
    p.save();
    p.setOpacity(p.opacity() * (1 - 0.7 * h));
    p.translate(tile.center());
    p.scale(1 - 0.3 * h, 1 - 0.3 * h);
    p.translate(-tile.center());
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawRoundedRect(tile, 6, 6);
    paintSymbol(p, tile.center(), QString::fromLatin1(app.symbol), 11, SymbolWeight::regular,
                Qt::white);
    p.restore();
    // The badge is drawn after the restore, so it is neither shrunk nor faded with the tile; its
    // opacity is h, and it comes in as the tile goes grey.
    if (h > 0) {
        p.save();
        p.setOpacity(p.opacity() * h);
        const QPointF badge(tile.right() + 1, tile.bottom() + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xEF, 0x44, 0x44));
        p.drawEllipse(badge, 6, 6);
        paintSymbol(p, badge, QStringLiteral("lock.fill"), 7, SymbolWeight::bold, Qt::white);
        p.restore();
    }
}

// The taskbar: a full-width row of seven tiles, with the note above it while apps are hidden;
// the lesson's video sinks it out of sight.
void paintTaskbar(QPainter &p, const QRectF &rect, const IntroDesktopFrame &f) {
    p.save();
    p.setOpacity(f.taskbarOpacity);
    p.translate(0, f.taskbarDrop);
    const QRectF taskbar(rect.left(), rect.bottom() - 40, rect.width(), 40);
    if (f.note && f.noteOpacity > 0)
        paintHiddenNote(p, taskbar, f);
    const QRectF row(taskbar.left(), taskbar.bottom() - 34, taskbar.width(), 34);
    p.fillRect(row, QColor(255, 255, 255, 40));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(row.topLeft(), row.topRight());
    // Seven tiles of 24 with six gaps of 6 make 204 points, so on a screen 400 wide the first tile
    // starts 98 from the left.
    const double tilesWidth = 7 * 24 + 6 * 6;
    double x = row.center().x() - tilesWidth / 2;
    for (std::size_t i = 0; i < 7; ++i) {
        const TaskbarApp &app = introTaskbar()[i];
        // y grows downwards, so subtracting the hop lifts the tile. Kept apps are passed 0 and
        // never grey.
        paintTaskbarTile(p, QRectF(x, row.center().y() - 12 - f.hop[i], 24, 24), app,
                         app.kept ? 0 : f.hidden);
        x += 24 + 6;
    }
    p.restore();
}

// The screen's rim, drawn over everything outside the clip.
void paintScreenRim(QPainter &p, const QRectF &rect, const Theme &theme) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(primaryStyle(theme), 0.18), 5));
    // The pen is 5 wide and straddles its path, so insetting by half of that puts the outer edge
    // on the screen's edge. The radius shrinks alike, from 14 to 11.5.
    p.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), 11.5, 11.5);
}

} // namespace

// The order is the stacking: the cover and the video come last because they must hide the panel,
// the window and the taskbar. The outer save and restore hand the painter back to the caller as it
// came.
void paintIntroDesktop(QPainter &p, const QRectF &rect, const IntroScene &scene,
                       const IntroDesktopFrame &f) {
    const Theme theme = Theme::current();
    const OVPalette::Swatch sw = OVPalette::swatch(scene.swatch.toStdString());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintScreenShadow(p, rect);
    // Everything on the screen stays inside its rounded shape.
    QPainterPath shape;
    shape.addRoundedRect(rect, 14, 14);
    p.setClipPath(shape);
    paintWallpaper(p, rect, sw);
    const QRectF panel = paintTopPanel(p, rect, scene, f);
    // The 20 and 40 taken off are the heights used by paintTopPanel and paintTaskbar; if either
    // changes, the window is no longer centred between them.
    paintWindowArea(p, QRectF(rect.left(), panel.bottom(), rect.width(), rect.height() - 20 - 40),
                    scene, f, theme);
    paintTaskbar(p, rect, f);
    if (f.cover)
        paintCover(p, rect, scene, f, sw);
    if (f.video)
        paintVideo(p, rect, scene, f);
    // The clip ends here so that its edge does not cut into the rim, which then covers the seam of
    // the rounded corners.
    p.setClipping(false);
    paintScreenRim(p, rect, theme);
    p.restore();
}

} // namespace orvane::app

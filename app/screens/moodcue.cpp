#include "screens/moodcue.h"

#include "content/wallclock.h"
#include "platform/panels/cuepanel.h"
#include "platform/panels/floatingpanel.h"
#include "screens/daylight.h"
#include "screens/moodemblem.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <orvane/util/numeric.h>

#include <QPainter>
#include <QRadialGradient>
#include <QShowEvent>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace orvane::app {

// Without a compositor the cue panel is cut to the island: both must agree on where it lies.
static_assert(CuePanel::islandRadius == cueIslandRadius);
static_assert(CuePanel::islandSize.width() == static_cast<int>(cueIslandWidth));
static_assert(CuePanel::islandSize.height() == static_cast<int>(cueIslandHeight));

namespace {

constexpr double emblemPadding = (cueCircleSide - cueEmblemSide) / 2;
constexpr double columnLeading = 4;
constexpr double columnTrailing = 22;
constexpr double textWidth = cueColumnWidth - columnLeading - columnTrailing;
constexpr double lineSpacing = 1;
constexpr double detailOpacity = 0.8;
constexpr double detailMinimumScale = 0.85;
constexpr int detailLines = 2;
constexpr double frameInterval = 1.0 / 60;

QFont roundedFont(TextStyle style, FontWeight weight, double scale = 1) {
    return Theme::font(FontSpec{textStyleSize(style) * scale, weight, FontDesign::rounded, false});
}

QFont wordFont() {
    return roundedFont(TextStyle::caption, FontWeight::bold);
}
// The island's headline: the desktop's body size, semibold.
QFont titleFont() {
    return roundedFont(TextStyle::body, FontWeight::semibold);
}
QFont detailFont(double scale) {
    return roundedFont(TextStyle::caption, FontWeight::regular, scale);
}

// One line, cut with an ellipsis where it does not fit. The title is a step's or a timeline's
// name: a line break or a control character in it stays out of the island.
double layOutLine(QTextLayout &layout, const QString &text, const QFont &font) {
    layout.clearLayout();
    layout.setText(nameOnItsOwn(text, NameRoom{font, textWidth}));
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    double height = 0;
    if (line.isValid()) {
        line.setLineWidth(textWidth);
        line.setPosition({0, 0});
        height = line.height();
    }
    layout.endLayout();
    return height;
}

// Wraps `text` at the column width; the number of lines it takes.
int wrap(QTextLayout &layout, const QString &text, const QFont &font, int maxLines,
         double *height) {
    const WrappedText wrapped = wrapText(layout, text, font, textWidth, maxLines);
    *height = wrapped.height;
    return wrapped.lines;
}

// The detail on two lines at most: shrunk step by step down to 0.85 of its size, and if it
// still does not fit, the second line ends in an ellipsis.
double layOutDetail(MoodCueText &t, const QString &text) {
    double height = 0;
    for (int step = 0; step <= 15; ++step) {
        const double scale = 1.0 - step * 0.01;
        t.detailScale = scale;
        if (wrap(t.detail, text, detailFont(scale), detailLines, &height) <= detailLines)
            return height;
    }
    const QFont font = detailFont(detailMinimumScale);
    t.detailScale = detailMinimumScale;
    // Keep what fits on the first line, cut the rest to one line.
    wrap(t.detail, text, font, 1, &height);
    const QTextLine first = t.detail.lineAt(0);
    const QString head = text.left(first.textStart() + first.textLength());
    const QString rest =
        QFontMetricsF(font).elidedText(text.mid(head.size()).trimmed(), Qt::ElideRight, textWidth);
    wrap(t.detail, head + QChar::LineSeparator + rest, font, detailLines, &height);
    return height;
}

void fillGlow(QPainter &p, const QColor &tint, QPointF centre, QSizeF size) {
    p.save();
    p.translate(centre);
    p.scale(size.width() / 120.0, size.height() / 120.0);
    QRadialGradient g(QPointF(0, 0), 60);
    g.setColorAt(0, withOpacity(tint, 0.9));
    g.setColorAt(0.5, withOpacity(tint, 0.25));
    g.setColorAt(1, withOpacity(tint, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 60, 60);
    p.restore();
}

// The glow changes size while the island pops, unrolls and rolls up, and stands still in
// between: it is drawn straight while it changes, and from a picture once it held for a frame.
void paintGlow(QPainter &p, const QColor &tint, QPointF centre, QSizeF size, double opacity,
               double scale, MoodCueLayer &layer) {
    const double deviceRatio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const MoodCueLayer::GlowKey key{size, tint.rgba(), deviceRatio * scale};
    const bool steady = key == layer.lastGlow;
    layer.lastGlow = key;
    p.save();
    p.setOpacity(opacity);
    if (!steady) {
        fillGlow(p, tint, centre, size);
        p.restore();
        return;
    }
    if (layer.glowKey != key || layer.glow.isNull()) {
        const double ratio = std::max(0.25, key.ratio);
        layer.glow = QImage(QSize(saturatingCeil<int>(size.width() * ratio),
                                  saturatingCeil<int>(size.height() * ratio)),
                            QImage::Format_ARGB32_Premultiplied);
        layer.glow.setDevicePixelRatio(ratio);
        layer.glow.fill(Qt::transparent);
        QPainter gp(&layer.glow);
        gp.setRenderHint(QPainter::Antialiasing);
        fillGlow(gp, tint, QPointF(size.width() / 2, size.height() / 2), size);
        layer.glowKey = key;
    }
    p.drawImage(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2), layer.glow);
    p.restore();
}

void paintScene(QPainter &p, const QRectF &rect, double ratio, const MoodLook &look, bool breathes,
                const MoodFrame &frame, MoodCueLayer &layer) {
    const bool due = !(std::abs(frame.t - layer.sceneT) < moodFrameInterval(look.motif));
    if (due || layer.scene.isNull() || layer.sceneSize != rect.size() ||
        layer.sceneRatio != ratio || !(layer.sceneLook == look) ||
        layer.sceneBreathes != breathes || layer.sceneDim != frame.dim) {
        const QSize pixels(saturatingCeil<int>(rect.width() * ratio),
                           saturatingCeil<int>(rect.height() * ratio));
        if (layer.scene.width() < pixels.width() || layer.scene.height() < pixels.height() ||
            layer.scene.devicePixelRatio() != ratio) {
            layer.scene = QImage(QSize(saturatingCeil<int>(cueIslandWidth * ratio),
                                       saturatingCeil<int>(cueIslandHeight * ratio)),
                                 QImage::Format_ARGB32_Premultiplied);
            layer.scene.setDevicePixelRatio(ratio);
        }
        QPainter sp(&layer.scene);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setClipRect(QRectF(QPointF(0, 0), rect.size()));
        paintMoodScene(sp, QRectF(QPointF(0, 0), rect.size()), look, breathes, frame.t, frame.dim);
        sp.end();
        layer.sceneSize = rect.size();
        layer.sceneT = frame.t;
        layer.sceneRatio = ratio;
        layer.sceneLook = look;
        layer.sceneBreathes = breathes;
        layer.sceneDim = frame.dim;
    }
    p.drawImage(rect.topLeft(), layer.scene, QRectF(QPointF(0, 0), rect.size() * ratio));
}

} // namespace

void layOutMoodCueText(MoodCueText &t, const MoodCueModel &m) {
    const double wordHeight = layOutLine(t.word, m.word, wordFont());
    t.hasTitle = !m.title.isEmpty();
    t.hasDetail = !m.detail.isEmpty();
    const double titleHeight = t.hasTitle ? layOutLine(t.title, m.title, titleFont()) : 0.0;
    t.detailScale = 1;
    const double detailHeight = t.hasDetail ? layOutDetail(t, m.detail) : 0.0;
    double total = wordHeight;
    if (t.hasTitle)
        total += lineSpacing + titleHeight;
    if (t.hasDetail)
        total += lineSpacing + detailHeight;
    double y = (cueIslandHeight - total) / 2;
    t.wordAt = {columnLeading, y};
    y += wordHeight + lineSpacing;
    t.titleAt = {columnLeading, y};
    if (t.hasTitle)
        y += titleHeight + lineSpacing;
    t.detailAt = {columnLeading, y};
}

void paintMoodCue(QPainter &p, const MoodCueModel &m, const MoodCueText &text,
                  const MoodCueFrame &f, double elapsed, const MoodFrame &backdrop, double opacity,
                  MoodCueLayer &layer) {
    opacity = clampUnit(opacity);
    if (!(opacity > 0) || !(f.island.width() > 0) || !(f.scale > 0))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(opacity);
    const QPointF centre = f.island.center();
    p.translate(0, f.dy);
    p.translate(centre);
    p.scale(f.scale, f.scale);
    p.translate(-centre);

    // The glow behind the island: a circle's radial fade, stretched with the island.
    if (f.glow > 0)
        paintGlow(p, m.tint, centre, f.glowSize, opacity * clampUnit(f.glow), f.scale, layer);

    // The island is painted apart and then cut to its rounded shape: a clip path would leave
    // its corners jagged.
    // At the device's resolution: the island grows past it by a few hundredths only while it
    // overshoots, too briefly to show, and a resolution that followed would repaint everything.
    const double deviceRatio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double ratio = std::max(1.0, deviceRatio);
    const QSize pixels(saturatingCeil<int>(cueIslandWidth * ratio),
                       saturatingCeil<int>(cueIslandHeight * ratio));
    if (layer.image.size() != pixels || layer.image.devicePixelRatio() != ratio) {
        layer.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        layer.image.setDevicePixelRatio(ratio);
    }
    layer.image.fill(Qt::transparent);
    const QRectF local(QPointF(0, 0), f.island.size());
    if (layer.shapeSize != local.size() || layer.shapeRatio != ratio ||
        layer.shapeTint != m.tint.rgba()) {
        // Flattening the rounded outline costs more than the rest of the cut: it is drawn
        // once per size, as pictures the frames then copy.
        // Cleared shapes rather than boolean ones: subtracting paths costs more than filling.
        const QPainterPath shape = continuousRoundedRect(local, cueIslandRadius);
        for (QImage *image : {&layer.corners, &layer.border}) {
            if (image->size() != pixels || image->devicePixelRatio() != ratio) {
                *image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
                image->setDevicePixelRatio(ratio);
            }
        }
        layer.corners.fill(Qt::black);
        QPainter cp(&layer.corners);
        cp.setRenderHint(QPainter::Antialiasing);
        cp.setCompositionMode(QPainter::CompositionMode_Clear);
        cp.fillPath(shape, Qt::black);
        cp.end();
        layer.border.fill(Qt::transparent);
        QPainter bp(&layer.border);
        bp.setRenderHint(QPainter::Antialiasing);
        bp.fillPath(shape, withOpacity(m.tint, 0.4));
        bp.setCompositionMode(QPainter::CompositionMode_Clear);
        bp.fillPath(insetContinuousRoundedRect(local, cueIslandRadius, 1), Qt::black);
        bp.end();
        layer.shapeSize = local.size();
        layer.shapeRatio = ratio;
        layer.shapeTint = m.tint.rgba();
    }
    {
        QPainter lp(&layer.image);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setRenderHint(QPainter::TextAntialiasing);
        lp.setClipRect(local);
        paintScene(lp, local, ratio, look(m.mood, m.scene), breathes(m.mood), backdrop, layer);
        paintMoodEmblem(lp, QRectF(emblemPadding, emblemPadding, cueEmblemSide, cueEmblemSide),
                        m.mood, m.symbol, m.tint, elapsed);
        if (f.textOpacity > 0) {
            lp.setOpacity(clampUnit(f.textOpacity));
            const QPointF column(cueCircleSide + f.textShift, 0);
            lp.setPen(m.tint);
            text.word.draw(&lp, column + text.wordAt);
            lp.setPen(Qt::white);
            if (text.hasTitle)
                text.title.draw(&lp, column + text.titleAt);
            if (text.hasDetail) {
                lp.setOpacity(clampUnit(f.textOpacity) * detailOpacity);
                text.detail.draw(&lp, column + text.detailAt);
            }
        }
        lp.setOpacity(1);
        lp.setClipping(false);
        // The inner border, then the corners cleared: composition touches only what a fill
        // covers, so the cut is the outside taken away.
        lp.drawImage(QPointF(0, 0), layer.border);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        lp.drawImage(QPointF(0, 0), layer.corners);
    }
    const QRectF source(QPointF(0, 0), f.island.size() * ratio);
    p.drawImage(f.island, layer.image, source);
    p.restore();
}

MoodCue::MoodCue(const MoodCueInfo &info, std::optional<double> frozenAt, QWidget *parent)
    : QWidget(parent), info_(info), model_(makeMoodCueModel(info)),
      frozenAt_(frozenAt ? std::optional<double>(std::isfinite(*frozenAt) ? *frozenAt : 0.0)
                         : std::nullopt),
      calendar_(Daylight::userCalendar()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(model_.accessibleLabel);
    layOutMoodCueText(text_, model_);
    connect(&shown_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

MoodCue::~MoodCue() {
    FrameClock::shared().unsubscribe(this);
}

bool MoodCue::still() const {
    return !frozenAt_ && Motion::reduceMotion();
}

double MoodCue::elapsed() const {
    if (frozenAt_)
        return *frozenAt_;
    if (Motion::reduceMotion())
        return cueStillElapsed;
    if (!born_)
        return 0;
    const double e = FrameClock::shared().time() - *born_;
    // A clock set back holds the island at its start.
    return std::isfinite(e) ? std::max(0.0, e) : 0.0;
}

MoodCueFrame MoodCue::frame() const {
    const QPointF origin(CuePanel::padding.left(), CuePanel::padding.top());
    return moodCueFrame(model_.mood, elapsed(), still(), compositorActive(), origin);
}

MoodFrame MoodCue::backdropFrame() const {
    // A frozen island is one picture: its scene stands at that time, in full daylight.
    if (frozenAt_)
        return {*frozenAt_, 1.0};
    return moodFrame(FrameClock::shared().time(), systemNow(), Motion::reduceMotion(), calendar_);
}

QSize MoodCue::sizeHint() const {
    const QMargins pad = CuePanel::padding;
    return CuePanel::islandSize.grownBy(pad);
}

void MoodCue::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!born_)
        born_ = FrameClock::shared().time();
    if (!frozenAt_ && !Motion::reduceMotion()) {
        FrameClock::shared().subscribe(this, frameInterval, [this] {
            cutWindowToIsland();
            update();
        });
        animating_ = true;
    }
    cutWindowToIsland();
    if (shown_.target() < 1.0) {
        // An uncomposited window cannot be seen through: the island is there at once.
        if (compositorActive())
            shown_.animateTo(1.0, cueFadeInSeconds, Motion::easeOut());
        else
            shown_.jumpTo(1.0);
    }
}

void MoodCue::cutWindowToIsland() {
    if (compositorActive())
        return;
    auto *panel = qobject_cast<FloatingPanel *>(window());
    if (!panel)
        return;
    const CueIslandShape shape = cueIslandShape(frame());
    const QRect cut = shape.rect.translated(mapTo(panel, QPoint())).toAlignedRect();
    // Each new shape is a request to the display server: only a change sends one.
    if (cut == cut_)
        return;
    cut_ = cut;
    panel->setShape(cut, shape.radius);
}

void MoodCue::hideEvent(QHideEvent *event) {
    FrameClock::shared().unsubscribe(this);
    animating_ = false;
    QWidget::hideEvent(event);
}

void MoodCue::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paintMoodCue(p, model_, text_, frame(), elapsed(), backdropFrame(), shown_.value(), layer_);
}

QWidget *makeMoodCue(const MoodCueInfo &info) {
    return new MoodCue(info);
}

} // namespace orvane::app

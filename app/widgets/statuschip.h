#pragma once

#include "theme/animatedvalue.h"
#include "theme/paintlayer.h"
#include "theme/theme.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

namespace orvane::app {

// What the status chip shows at one moment.
struct StatusChipModel {
    QString text;
    QString previousText;   // cross-fading out while a colour change runs
    double change = 1;      // 0…1 through a colour change
    QColor color;           // the dot's and ring's colour now
    bool ring = false;      // the live ring is shown
    double ringScale = 1;   // 1 + 1.6 p
    double ringOpacity = 0; // 1 - p
    friend bool operator==(const StatusChipModel &, const StatusChipModel &) = default;
};

// The live ring at clock t: it grows from the dot to 2.6 times its size while it fades, once
// every 1.6 s, in step on every chip.
StatusChipModel statusChipRing(StatusChipModel model, bool live, bool reduceMotion, double t);

// `exposed`: the part being repainted; the text is skipped when it lies outside (the ring's
// frames repaint only the dot).
void paintStatusChip(QPainter &painter, const QRectF &rect, const StatusChipModel &model,
                     const Theme &theme, const QRectF &exposed = {});
// Its two parts: the capsule with the text, which stays the same from one frame of the ring
// to the next, and the dot with the ring over it.
void paintStatusChipBody(QPainter &painter, const QRectF &rect, const StatusChipModel &model,
                         const Theme &theme, const QRectF &exposed = {});
void paintStatusChipDot(QPainter &painter, const QRectF &rect, const StatusChipModel &model);

// A coloured dot and a short text in a capsule, with a pulsing ring while something is live.
class StatusChip : public QWidget {
    Q_OBJECT

public:
    StatusChip(const QString &text, const QColor &color, bool live, QWidget *parent = nullptr);
    ~StatusChip() override;

    QString text() const { return text_; }
    QColor color() const { return color_; }
    bool isLive() const { return live_; }

    // A new colour animates (0.25 s, the text cross-fading with it); a new text alone does not.
    void setState(const QString &text, const QColor &color, bool live);

    StatusChipModel model(double t) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateClock();

    // The capsule and its text as last drawn, copied under each frame of the ring.
    struct Body {
        QSize size;
        QString text;
        QString previousText;
        double change = 1;
        QRgb material = 0;
        QRgb ink = 0;
        friend bool operator==(const Body &, const Body &) = default;
    };

    // The dot with the live ring over it at one of the ring's frames, drawn once and copied
    // on each frame after: stroking the ring and filling the dot cost more than the rest of
    // a frame. The ring shows its pose at the start of its frame of the ring's cadence, so a
    // loop of the ring is a fixed set of pictures (32, about 3 KB each at one pixel a point).
    struct Dot {
        QSize size;
        QRgb color = 0;
        int frame = 0;
        friend bool operator==(const Dot &, const Dot &) = default;
    };
    void paintDot(QPainter &painter, const StatusChipModel &model, double t);

    QString text_;
    QString previousText_;
    QColor color_;
    QColor previousColor_;
    bool live_ = false;
    AnimatedValue change_{1.0};
    PaintLayer<Body> body_{PaintLayer<Body>::Where::caller};
    std::vector<PaintLayer<Dot>> dots_;
};

} // namespace orvane::app

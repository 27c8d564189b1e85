#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <list>
#include <unordered_map>

class QPainter;

namespace orvane::app {

// Shadows and glows, drawn one way: the shape is rendered into a small alpha image, blurred,
// coloured and composited. The blurred images are kept, keyed by the shape's name and size,
// the colour, the blur and the pixel scale, so a glow that is drawn every frame is blurred
// once. `radius` is the blur radius in points as the views give it (about two standard
// deviations of the blur).
class ShadowCache {
public:
    static ShadowCache &shared();

    explicit ShadowCache(std::size_t capacity = 192);

    // `shapeKey` names the shape's form: two calls with the same key and the same bounding
    // size must draw the same shape (up to where it stands).
    void paint(QPainter &painter, const QPainterPath &shape, const QString &shapeKey,
               const QColor &color, double radius, QPointF offset = {});
    void paintRoundedRect(QPainter &painter, const QRectF &rect, double cornerRadius,
                          const QColor &color, double radius, QPointF offset = {});
    void paintEllipse(QPainter &painter, const QRectF &rect, const QColor &color, double radius,
                      QPointF offset = {});

    std::size_t size() const { return entries_.size(); }
    std::size_t misses() const { return misses_; }
    void clear();

    // Exposed for tests: a blur of an 8-bit alpha image in place, by three box passes that
    // approximate a Gaussian of standard deviation `sigma` pixels.
    static void blurAlpha(QImage &alpha8, double sigma);

private:
    struct Key {
        QString shape;
        int width = 0; // bounding size in 1/64 points
        int height = 0;
        QRgb color = 0;
        int radius = 0; // blur in 1/8 points
        int scale = 0;  // pixel scale in 1/64
        friend bool operator==(const Key &, const Key &) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &k) const noexcept;
    };
    struct Entry {
        QImage image;   // premultiplied, coloured
        QPointF origin; // where its top-left stands, relative to the shape's bounding box
        std::list<Key>::iterator order;
    };

    const Entry &lookup(const Key &key, const QPainterPath &shape, const QColor &color,
                        double radius, double scale);

    std::size_t capacity_;
    std::size_t misses_ = 0;
    std::list<Key> order_; // most recently used first
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

} // namespace orvane::app

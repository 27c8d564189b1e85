#include "screens/mooddots.h"

#include "screens/outlinecover.h"
#include "screens/pixelmix.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orvane::app::mooddots {

namespace {

using outlinecover::Cells;
using outlinecover::levelOf;
using outlinecover::onGrid;

// The corners of the outline, at most this many.
constexpr int maxCorners = 256;

struct Outline {
    // Left uninitialized: a dot is drawn hundreds of times a frame.
    double x[maxCorners], y[maxCorners];
    int n = 0;
    bool add(double px, double py) {
        if (n == maxCorners)
            return false;
        x[n] = px;
        y[n] = py;
        ++n;
        return true;
    }
};

// The circle of radius r around the origin as four cubics from its rightmost point, each
// flattened. Where it lies does not change how its curves are cut.
bool flattenedCircle(double r, Outline &out) {
    out.n = 0;
    if (!outlinecover::flattenCircle(0, 0, r, out))
        return false;
    // The last corner is the first again.
    if (out.n > 1)
        --out.n;
    return true;
}

// The flattened circles of the radii drawn lately: a scene's dots keep their sizes from frame
// to frame, and cutting the curves cost as much as the rest of a dot.
const Outline *circleOf(double r) {
    struct Entry {
        double radius = -1;
        bool drawable = false;
        Outline outline;
    };
    constexpr std::size_t kept = 128;
    thread_local std::vector<Entry> entries(kept);
    // Open addressing on the radius's bits: a scene has up to a hundred or so sizes.
    std::uint64_t bits;
    std::memcpy(&bits, &r, sizeof bits);
    std::size_t slot = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 57) % kept;
    Entry &e = entries[slot];
    if (e.radius != r) {
        e.radius = r;
        e.drawable = flattenedCircle(r, e.outline);
    }
    return e.drawable ? &e.outline : nullptr;
}

// The circle around `centre`, every corner put on the 1/64 pixel grid the rasterizer works on.
__attribute__((always_inline)) inline bool outlineOf(QPointF centre, double r, Outline &out) {
    const Outline *circle = circleOf(r);
    if (!circle)
        return false;
    out.n = circle->n;
    for (int i = 0; i < out.n; ++i) {
        out.x[i] = onGrid(circle->x[i], centre.x());
        out.y[i] = onGrid(circle->y[i], centre.y());
    }
    return true;
}

// Cells of the coverage buffer: wide enough for the largest dot, its rim and the carry.
constexpr int cells = 2 * static_cast<int>(largestRadius) + 4;

struct Coverage : Cells<Coverage> {
    // Only the rows and columns of a dot's box are cleared and used.
    double area[cells][cells + 1];

    __attribute__((always_inline)) double *row(int r) { return area[r]; }
    __attribute__((always_inline)) void clear() {
        for (int r = 0; r < rows; ++r)
            std::fill(area[r], area[r] + columns + 1, 0.0);
    }
};

// Cells for a shape of any width and a few rows: a line.
struct WideCoverage : Cells<WideCoverage> {
    std::vector<double> area;

    double *row(int r) { return area.data() + static_cast<std::size_t>(r) * (columns + 1); }
    void clear() { area.assign(static_cast<std::size_t>(rows) * (columns + 1), 0.0); }
};

__attribute__((always_inline)) inline QRgb screened(QRgb d, QRgb s) {
    const auto op = [](std::uint32_t a, std::uint32_t b) {
        return 255 - div255((255 - a) * (255 - b));
    };
    return qRgba(static_cast<int>(op(qRed(d), qRed(s))), static_cast<int>(op(qGreen(d), qGreen(s))),
                 static_cast<int>(op(qBlue(d), qBlue(s))),
                 static_cast<int>(op(qAlpha(d), qAlpha(s))));
}

using Clip = std::span<const QRect>::iterator;

// `premultiplied` screened into the pixels of `box` (within the image) that the clip's
// rectangles from `part` on reach, each by its share of area in `cover`.
template <class C>
__attribute__((always_inline)) inline void screenCovered(C &cover, QImage &image, const QRect &box,
                                                         Clip part, Clip end, QRgb premultiplied) {
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (; part != end && part->top() <= box.bottom(); ++part) {
        const QRect r = *part & box;
        if (r.isEmpty())
            continue;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const double *row = cover.row(y - cover.y0);
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            double sum = 0;
            for (int c = 0; c < r.left() - cover.x0; ++c)
                sum += row[c];
            for (int x = r.left(); x <= r.right(); ++x) {
                sum += row[x - cover.x0];
                const int level = levelOf(sum);
                if (level == 0)
                    continue;
                const QRgb s = screened(line[x], premultiplied);
                line[x] = level == 255 ? s : mix255(s, static_cast<std::uint32_t>(level), line[x]);
            }
        }
    }
}

// The clip's rectangles that reach rows `top` … `bottom`, from the first: they come in bands
// from the top, so their bottoms never decrease. `end` when none does.
Clip firstReaching(std::span<const QRect> clip, int top, int bottom) {
    auto part = std::partition_point(clip.begin(), clip.end(),
                                     [&](const QRect &r) { return r.bottom() < top; });
    return part != clip.end() && part->top() <= bottom ? part : clip.end();
}

// `n` pixels from `line` screened with one premultiplied colour, each by `level` 255ths of
// the way, as screenCovered does pixel by pixel and to the same values: four pixels' channels
// at a time in 16-bit lanes, where every product and rounding sum fits. The long runs of a
// line's or a disc's rows, where the share stays the same from pixel to pixel.
__attribute__((target_clones("avx2", "default"))) void screenRun(QRgb *line, int n, QRgb colour,
                                                                 std::uint32_t level) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Lanes = std::uint16_t __attribute__((vector_size(32)));
    Bytes c8;
    for (int k = 0; k < 4; ++k)
        std::memcpy(reinterpret_cast<char *>(&c8) + 4 * k, &colour, sizeof colour);
    const Lanes clear = 255 - __builtin_convertvector(c8, Lanes);
    const auto share = static_cast<std::uint16_t>(level),
               rest = static_cast<std::uint16_t>(255 - level);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        Bytes d8;
        std::memcpy(&d8, line + x, sizeof d8);
        const Lanes d = __builtin_convertvector(d8, Lanes);
        const Lanes product = (255 - d) * clear;
        Lanes out = 255 - ((product + (product >> 8) + 0x80) >> 8);
        if (level != 255) {
            const Lanes mixed = out * share + d * rest;
            out = (mixed + (mixed >> 8) + 0x80) >> 8;
        }
        const Bytes o8 = __builtin_convertvector(out, Bytes);
        std::memcpy(line + x, &o8, sizeof o8);
    }
    for (; x < n; ++x) {
        const QRgb s = screened(line[x], colour);
        line[x] = level == 255 ? s : mix255(s, level, line[x]);
    }
}

} // namespace

// Made for AVX2 too, where rounding and the conversions are single instructions.
__attribute__((target_clones("avx2", "default"))) bool screenDot(QImage &image, QPointF centre,
                                                                 double radius, QRgb premultiplied,
                                                                 std::span<const QRect> clip) {
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!(radius > 0 && radius <= largestRadius) || !std::isfinite(centre.x()) ||
        !std::isfinite(centre.y()))
        return false;
    // Far off the image (or the int range): nothing to write.
    if (centre.x() + radius + 2 < 0 || centre.x() - radius - 2 > image.width() ||
        centre.y() + radius + 2 < 0 || centre.y() - radius - 2 > image.height())
        return true;
    Outline outline;
    if (!outlineOf(centre, radius, outline) || outline.n < 3)
        return false;
    double left = outline.x[0], right = left, top = outline.y[0], bottom = top;
    for (int i = 1; i < outline.n; ++i) {
        left = std::min(left, outline.x[i]);
        right = std::max(right, outline.x[i]);
        top = std::min(top, outline.y[i]);
        bottom = std::max(bottom, outline.y[i]);
    }
    Coverage cover;
    cover.x0 = static_cast<int>(std::floor(left));
    cover.y0 = static_cast<int>(std::floor(top));
    cover.columns = static_cast<int>(std::floor(right)) - cover.x0 + 1;
    cover.rows = static_cast<int>(std::ceil(bottom)) - cover.y0;
    if (cover.columns > cells || cover.rows > cells || cover.rows <= 0)
        return false;
    const QRect box =
        QRect(cover.x0, cover.y0, cover.columns, cover.rows) & QRect(QPoint(0, 0), image.size());
    if (box.isEmpty())
        return true;
    const Clip part = firstReaching(clip, box.top(), box.bottom());
    if (part == clip.end())
        return true;
    cover.clear();
    cover.outline(outline.x, outline.y, outline.n);
    screenCovered(cover, image, box, part, clip.end(), premultiplied);
    return true;
}

bool screenDot(QImage &image, QPointF centre, double radius, QRgb premultiplied,
               const QRegion &clip) {
    const std::vector<QRect> rects(clip.begin(), clip.end());
    return screenDot(image, centre, radius, premultiplied, rects);
}

bool screenLine(QImage &image, QPointF from, QPointF to, double width, QRgb premultiplied,
                std::span<const QRect> clip) {
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const double r = width / 2, y = from.y();
    const double xa = std::min(from.x(), to.x()), xb = std::max(from.x(), to.x());
    if (!(r > 0 && r <= largestRadius) || to.y() != y || !std::isfinite(y) || !std::isfinite(xa) ||
        !std::isfinite(xb) || !(xb - xa >= 1.0 / 64) || xb - xa > 16384)
        return false;
    if (xb + r + 2 < 0 || xa - r - 2 > image.width() || y + r + 2 < 0 || y - r - 2 > image.height())
        return true;
    const Outline *circle = circleOf(r);
    if (!circle || circle->n < 3 || circle->n + 2 > maxCorners)
        return false;
    // The round caps are the halves of the circle of its width about each end, the right one
    // from the top down, then the left one back up, on the rasterizer's 1/64 pixel grid; the
    // straight sides between them are level and add nothing to the rows' sums.
    Outline outline;
    const auto add = [&](double ex, double dx, double dy) {
        outline.add(onGrid(dx, ex), onGrid(dy, y));
    };
    for (int i = 0; i < circle->n; ++i) {
        const double dx = circle->x[i], dy = circle->y[i];
        if (dx > 0) {
            add(xb, dx, dy);
        } else if (dx < 0) {
            add(xa, dx, dy);
        } else if (dy > 0) {
            add(xb, 0, dy);
            add(xa, 0, dy);
        } else {
            add(xa, 0, dy);
            add(xb, 0, dy);
        }
    }
    double left = outline.x[0], right = left, top = outline.y[0], bottom = top;
    for (int i = 1; i < outline.n; ++i) {
        left = std::min(left, outline.x[i]);
        right = std::max(right, outline.x[i]);
        top = std::min(top, outline.y[i]);
        bottom = std::max(bottom, outline.y[i]);
    }
    thread_local WideCoverage cover;
    cover.x0 = static_cast<int>(std::floor(left));
    cover.y0 = static_cast<int>(std::floor(top));
    cover.columns = static_cast<int>(std::floor(right)) - cover.x0 + 1;
    cover.rows = static_cast<int>(std::ceil(bottom)) - cover.y0;
    if (cover.rows <= 0)
        return true;
    const QRect box =
        QRect(cover.x0, cover.y0, cover.columns, cover.rows) & QRect(QPoint(0, 0), image.size());
    if (box.isEmpty())
        return true;
    const Clip part = firstReaching(clip, box.top(), box.bottom());
    if (part == clip.end())
        return true;
    cover.clear();
    cover.outline(outline.x, outline.y, outline.n);
    // As screenCovered does, but a pixel whose cell no edge reached has the share of the one
    // before: the long straight middle goes by runs.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (Clip at = part; at != clip.end() && at->top() <= box.bottom(); ++at) {
        const QRect rect = *at & box;
        for (int py = rect.top(); py <= rect.bottom(); ++py) {
            const double *row = cover.row(py - cover.y0);
            auto *pixels = reinterpret_cast<QRgb *>(bits + py * stride);
            double sum = 0;
            for (int c = 0; c < rect.left() - cover.x0; ++c)
                sum += row[c];
            for (int x = rect.left(); x <= rect.right();) {
                sum += row[x - cover.x0];
                const int level = levelOf(sum);
                int end = x + 1;
                while (end <= rect.right() && row[end - cover.x0] == 0.0)
                    ++end;
                if (level != 0)
                    screenRun(pixels + x, end - x, premultiplied,
                              static_cast<std::uint32_t>(level));
                x = end;
            }
        }
    }
    return true;
}

namespace {

// How much of each pixel a disc covers, as QPainter's antialiased ellipse covers it, for one
// radius and one place of its centre within a pixel: drawn once by QPainter itself, since a
// disc this large keeps both from frame to frame.
struct DiscMask {
    double radius = -1, fx = 0, fy = 0;
    int side = 0, reach = 0; // the mask's top left lies `reach` pixels up and left of the
                             // centre's pixel
    std::vector<std::uint8_t> level;
    std::vector<std::pair<int, int>> span; // per row, the first and last column covered

    static DiscMask of(double radius, double fx, double fy) {
        DiscMask m;
        m.radius = radius;
        m.fx = fx;
        m.fy = fy;
        m.reach = static_cast<int>(std::ceil(radius)) + 2;
        m.side = 2 * m.reach + 1;
        QImage image(m.side, m.side, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(m.reach + fx, m.reach + fy), radius, radius);
        }
        m.level.resize(static_cast<std::size_t>(m.side) * m.side);
        m.span.assign(static_cast<std::size_t>(m.side), {m.side, -1});
        for (int j = 0; j < m.side; ++j) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(j));
            for (int i = 0; i < m.side; ++i) {
                const auto a = static_cast<std::uint8_t>(qAlpha(line[i]));
                m.level[static_cast<std::size_t>(j) * m.side + i] = a;
                if (a != 0) {
                    auto &[first, last] = m.span[static_cast<std::size_t>(j)];
                    first = std::min(first, i);
                    last = std::max(last, i);
                }
            }
        }
        return m;
    }
};

const DiscMask &discMask(double radius, double fx, double fy) {
    // A break's screens each have their moon; the most recent first.
    constexpr std::size_t kept = 4;
    thread_local std::vector<DiscMask> masks;
    const auto it = std::find_if(masks.begin(), masks.end(), [&](const DiscMask &m) {
        return m.radius == radius && m.fx == fx && m.fy == fy;
    });
    if (it == masks.end()) {
        if (masks.size() >= kept)
            masks.pop_back();
        masks.insert(masks.begin(), DiscMask::of(radius, fx, fy));
    } else if (it != masks.begin()) {
        std::rotate(masks.begin(), it, it + 1);
    }
    return masks.front();
}

} // namespace

bool screenDisc(QImage &image, QPointF centre, double radius, QRgb premultiplied,
                std::span<const QRect> clip) {
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!(radius > 0 && radius <= largestDisc) || !std::isfinite(centre.x()) ||
        !std::isfinite(centre.y()))
        return false;
    if (centre.x() + radius + 2 < 0 || centre.x() - radius - 2 > image.width() ||
        centre.y() + radius + 2 < 0 || centre.y() - radius - 2 > image.height())
        return true;
    const double ix = std::floor(centre.x()), iy = std::floor(centre.y());
    const DiscMask &mask = discMask(radius, centre.x() - ix, centre.y() - iy);
    const QPoint at(static_cast<int>(ix) - mask.reach, static_cast<int>(iy) - mask.reach);
    const QRect box = QRect(at, QSize(mask.side, mask.side)) & QRect(QPoint(0, 0), image.size());
    if (box.isEmpty())
        return true;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (Clip part = firstReaching(clip, box.top(), box.bottom());
         part != clip.end() && part->top() <= box.bottom(); ++part) {
        const QRect r = *part & box;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const std::size_t j = static_cast<std::size_t>(y - at.y());
            const auto [first, last] = mask.span[j];
            const int x0 = std::max(r.left(), at.x() + first);
            const int x1 = std::min(r.right(), at.x() + last);
            const std::uint8_t *levels = mask.level.data() + j * mask.side;
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = x0; x <= x1;) {
                const std::uint32_t level = levels[x - at.x()];
                int end = x + 1;
                while (end <= x1 && levels[end - at.x()] == level)
                    ++end;
                if (level != 0)
                    screenRun(line + x, end - x, premultiplied, level);
                x = end;
            }
        }
    }
    return true;
}

} // namespace orvane::app::mooddots

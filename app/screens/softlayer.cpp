#include "screens/softlayer.h"

#include "screens/cpufeatures.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#define ORVANE_SOFTLAYER_X86 1
#include <immintrin.h>
#endif

namespace orvane::app::softlayer {

static_assert(step == 4, "the weights below are the eighths of four pixels per soft pixel");

__attribute__((target_clones("avx2", "default"))) void applyKeep(QImage &layer,
                                                                 const std::uint16_t *keep) {
    using V = std::uint32_t __attribute__((vector_size(32)));
    using K = std::uint16_t __attribute__((vector_size(16)));
    constexpr int lanes = sizeof(V) / sizeof(std::uint32_t);
    const int lw = layer.width(), lh = layer.height();
    for (int j = 0; j < lh; ++j) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(j));
        const std::uint16_t *k = keep + static_cast<std::size_t>(j) * lw;
        int i = 0;
        for (; i + lanes <= lw; i += lanes) {
            V px;
            K k16;
            std::memcpy(&px, line + i, sizeof px);
            std::memcpy(&k16, k + i, sizeof k16);
            const V kk = __builtin_convertvector(k16, V);
            const V rb = (((px & 0x00FF00FFu) * kk) >> 8) & 0x00FF00FFu;
            const V g = (((px & 0x0000FF00u) * kk) >> 8) & 0x0000FF00u;
            const V out = 0xFF000000u | rb | g;
            std::memcpy(line + i, &out, sizeof out);
        }
        for (; i < lw; ++i) {
            const std::uint32_t px = line[i], kk = k[i];
            const std::uint32_t rb = (((px & 0x00FF00FFu) * kk) >> 8) & 0x00FF00FFu;
            const std::uint32_t g = (((px & 0x0000FF00u) * kk) >> 8) & 0x0000FF00u;
            line[i] = 0xFF000000u | rb | g;
        }
    }
}

namespace {

// Frame column x lies between soft pixels (x + 2) / 4 - 1 and (x + 2) / 4 under the
// horizontal weights of phase (x + 2) % 4, and frame row y between the soft rows of the same
// measures of y. Each frame channel is then four soft bytes times four weights (products of
// eighths, at most 49) summed and divided by 64 once, which the processor does for sixteen
// channels in one multiply-add of bytes. The soft rows are read through "held" copies whose
// entry k is soft pixel k - 1 of the part's first column, the ends repeated.
constexpr int leftWeight(int f) {
    return 7 - 2 * f;
}
constexpr int rightWeight(int f) {
    return 1 + 2 * f;
}

// The frame pixel of phases fy, fx from entries `up[0]`, `up[1]` and `down[0]`, `down[1]`.
inline std::uint32_t pixelAt(const std::uint32_t *up, const std::uint32_t *down, int fy, int fx) {
    const int wu = leftWeight(fy), wd = rightWeight(fy);
    const int wl = leftWeight(fx), wr = rightWeight(fx);
    std::uint32_t px = 0;
    for (int c = 0; c < 32; c += 8) {
        const auto at = [c](std::uint32_t v) { return static_cast<int>((v >> c) & 0xFF); };
        const int sum =
            wu * (wl * at(up[0]) + wr * at(up[1])) + wd * (wl * at(down[0]) + wr * at(down[1]));
        px |= static_cast<std::uint32_t>((sum + 32) >> 6) << c;
    }
    return px;
}

// Frame columns x0 … x1 of `rows` frame rows (1 … 4) between the same two soft rows, the
// first of them at phase fy0, into out[0 … x1 - x0] of each row, `stride` pixels apart. The
// held rows' entry 0 is soft pixel (x0 + 2) / 4 - 1; they are read up to four entries past
// the last one used.
using RowsFn = void (*)(const std::uint32_t *up, const std::uint32_t *down, int x0, int x1, int fy0,
                        int rows, std::uint32_t *out, qsizetype stride);

void rowsPlain(const std::uint32_t *up, const std::uint32_t *down, int x0, int x1, int fy0,
               int rows, std::uint32_t *out, qsizetype stride) {
    const int i0 = (x0 + 2) / 4;
    for (int r = 0; r < rows; ++r)
        for (int x = x0; x <= x1; ++x) {
            const int k = (x + 2) / 4 - i0;
            out[r * stride + (x - x0)] = pixelAt(up + k, down + k, fy0 + r, (x + 2) % 4);
        }
}

#ifdef ORVANE_SOFTLAYER_X86

// Byte weights for one vertical phase: for the upper and the lower row, the four 8-byte
// quarters of a vector word under column phases 0, 1, 0, 1 and under 2, 3, 2, 3.
struct alignas(32) PhaseWeights {
    std::int8_t up01[32], up23[32], down01[32], down23[32];
};

const std::array<PhaseWeights, 4> &phaseWeights() {
    static const std::array<PhaseWeights, 4> table = [] {
        std::array<PhaseWeights, 4> t{};
        const auto fill = [](std::int8_t *to, int wy, int fa, int fb) {
            for (int q = 0; q < 4; ++q) {
                const int fx = q % 2 == 0 ? fa : fb;
                for (int c = 0; c < 4; ++c) {
                    to[8 * q + 2 * c] = static_cast<std::int8_t>(wy * leftWeight(fx));
                    to[8 * q + 2 * c + 1] = static_cast<std::int8_t>(wy * rightWeight(fx));
                }
            }
        };
        for (int fy = 0; fy < 4; ++fy) {
            fill(t[fy].up01, leftWeight(fy), 0, 1);
            fill(t[fy].up23, leftWeight(fy), 2, 3);
            fill(t[fy].down01, rightWeight(fy), 0, 1);
            fill(t[fy].down23, rightWeight(fy), 2, 3);
        }
        return t;
    }();
    return table;
}

// From soft pixels k … k + 3 of a row: the bytes of k and k + 1 side by side channel by
// channel (b b g g r r a a), twice, and in the upper half those of k + 1 and k + 2.
alignas(32) constexpr std::int8_t pairsOfTwo[32] = {0, 4,  1, 5, 2, 6, 3, 7,  0, 4, 1,
                                                    5, 2,  6, 3, 7, 4, 8, 5,  9, 6, 10,
                                                    7, 11, 4, 8, 5, 9, 6, 10, 7, 11};

// Soft pixels k, k + 1 of a row side by side channel by channel, twice.
__attribute__((target("ssse3"), always_inline)) inline __m128i pairOf(const std::uint32_t *k,
                                                                      __m128i pairs) {
    return _mm_shuffle_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(k)), pairs);
}

// The same twice for k, k + 1 and twice for k + 1, k + 2, in the two halves of a word.
__attribute__((target("avx2"), always_inline)) inline __m256i pairsOf(const std::uint32_t *k,
                                                                      __m256i pairs) {
    return _mm256_shuffle_epi8(
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(k))), pairs);
}

__attribute__((target("avx2"), always_inline)) inline __m256i weightsOf(const std::int8_t *p) {
    return _mm256_load_si256(reinterpret_cast<const __m256i *>(p));
}

__attribute__((target("ssse3"))) void rowsSsse3(const std::uint32_t *up, const std::uint32_t *down,
                                                int x0, int x1, int fy0, int rows,
                                                std::uint32_t *out, qsizetype stride) {
    const int i0 = (x0 + 2) / 4;
    const __m128i pairs = _mm_load_si128(reinterpret_cast<const __m128i *>(pairsOfTwo));
    const __m128i round = _mm_set1_epi16(512);
    for (int r = 0; r < rows; ++r) {
        const PhaseWeights &w = phaseWeights()[static_cast<std::size_t>(fy0 + r)];
        const auto weights = [](const std::int8_t *p) {
            return _mm_load_si128(reinterpret_cast<const __m128i *>(p));
        };
        const __m128i up01 = weights(w.up01), up23 = weights(w.up23), down01 = weights(w.down01),
                      down23 = weights(w.down23);
        std::uint32_t *line = out + r * stride;
        int x = x0;
        for (; x <= x1 && (x + 2) % 4 != 0; ++x) {
            const int k = (x + 2) / 4 - i0;
            line[x - x0] = pixelAt(up + k, down + k, fy0 + r, (x + 2) % 4);
        }
        for (; x + 3 <= x1; x += 4) {
            const int k = (x + 2) / 4 - i0;
            const __m128i u = pairOf(up + k, pairs), d = pairOf(down + k, pairs);
            // (sum + 32) >> 6 is a rounding high multiply by 512: exact for these sums.
            const __m128i first = _mm_mulhrs_epi16(
                _mm_add_epi16(_mm_maddubs_epi16(u, up01), _mm_maddubs_epi16(d, down01)), round);
            const __m128i second = _mm_mulhrs_epi16(
                _mm_add_epi16(_mm_maddubs_epi16(u, up23), _mm_maddubs_epi16(d, down23)), round);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(line + (x - x0)),
                             _mm_packus_epi16(first, second));
        }
        for (; x <= x1; ++x) {
            const int k = (x + 2) / 4 - i0;
            line[x - x0] = pixelAt(up + k, down + k, fy0 + r, (x + 2) % 4);
        }
    }
}

// Eight frame pixels of one row from two rows' pairs spread by pairsOf: each pair over two
// quarters of a vector word, so that packing the two halves' sums puts the pixels in order.
// (sum + 32) >> 6 is a rounding high multiply by 512: exact for these sums.
__attribute__((target("avx2"), always_inline)) inline __m256i eightPixels(__m256i u, __m256i d,
                                                                          const PhaseWeights &w) {
    const __m256i round = _mm256_set1_epi16(512);
    const __m256i first =
        _mm256_mulhrs_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(u, weightsOf(w.up01)),
                                             _mm256_maddubs_epi16(d, weightsOf(w.down01))),
                            round);
    const __m256i second =
        _mm256_mulhrs_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(u, weightsOf(w.up23)),
                                             _mm256_maddubs_epi16(d, weightsOf(w.down23))),
                            round);
    return _mm256_packus_epi16(first, second);
}

// Eight frame pixels per step and up to four rows from one read of the two soft rows. The
// steps at the part's two ends write only its pixels.
__attribute__((target("avx2"))) void rowsAvx2(const std::uint32_t *up, const std::uint32_t *down,
                                              int x0, int x1, int fy0, int rows, std::uint32_t *out,
                                              qsizetype stride) {
    const PhaseWeights *w = phaseWeights().data() + fy0;
    const __m256i pairs = _mm256_load_si256(reinterpret_cast<const __m256i *>(pairsOfTwo));
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    // The first step starts at phase 0 on or before x0.
    const int start = x0 - (x0 + 2) % 4;
    for (int xs = start, k = 0; xs <= x1; xs += 8, k += 2) {
        const __m256i u = pairsOf(up + k, pairs), d = pairsOf(down + k, pairs);
        auto *at = reinterpret_cast<__m256i *>(out + (xs - x0));
        if (xs >= x0 && xs + 7 <= x1) {
            if (rows == 4) {
                _mm256_storeu_si256(at, eightPixels(u, d, w[0]));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + stride + (xs - x0)),
                                    eightPixels(u, d, w[1]));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 2 * stride + (xs - x0)),
                                    eightPixels(u, d, w[2]));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 3 * stride + (xs - x0)),
                                    eightPixels(u, d, w[3]));
            } else {
                for (int r = 0; r < rows; ++r)
                    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + r * stride + (xs - x0)),
                                        eightPixels(u, d, w[r]));
            }
            continue;
        }
        const __m256i mask =
            _mm256_and_si256(_mm256_cmpgt_epi32(lane, _mm256_set1_epi32(x0 - xs - 1)),
                             _mm256_cmpgt_epi32(_mm256_set1_epi32(x1 - xs + 1), lane));
        for (int r = 0; r < rows; ++r)
            _mm256_maskstore_epi32(reinterpret_cast<int *>(out + r * stride + (xs - x0)), mask,
                                   eightPixels(u, d, w[r]));
    }
}

RowsFn rowsFor(Kernel kernel) {
    switch (kernel) {
    case Kernel::plain:
        return &rowsPlain;
    case Kernel::ssse3:
        return &rowsSsse3;
    case Kernel::avx2:
        return &rowsAvx2;
    }
    return &rowsPlain;
}

#else

RowsFn rowsFor(Kernel) {
    return &rowsPlain;
}

#endif

Kernel bestKernel() {
    for (Kernel k : {Kernel::avx2, Kernel::ssse3})
        if (hasKernel(k))
            return k;
    return Kernel::plain;
}

// Soft row r held for frame columns from x0: entries 0 … n - 1 are soft pixels
// (x0 + 2) / 4 - 1 … on, the ends repeated.
void holdRow(const QImage &soft, int r, int x0, std::uint32_t *held, int n) {
    const int sw = soft.width();
    const auto *in = reinterpret_cast<const QRgb *>(soft.constScanLine(r));
    const int first = (x0 + 2) / 4 - 1;
    int k = 0;
    for (; k < n && first + k < 0; ++k)
        held[k] = in[0];
    const int inside = std::clamp(sw - (first + k), 0, n - k);
    std::memcpy(held + k, in + first + k, static_cast<std::size_t>(inside) * sizeof(QRgb));
    for (k += inside; k < n; ++k)
        held[k] = in[sw - 1];
}

} // namespace

bool hasKernel(Kernel kernel) {
    switch (kernel) {
    case Kernel::plain:
        return true;
    case Kernel::ssse3:
        return cpu::hasSsse3();
    case Kernel::avx2:
        return cpu::hasAvx2();
    }
    return false;
}

void scaleUp(const QImage &soft, QImage &out, QPoint origin, const QRect &area) {
    static const Kernel best = bestKernel();
    scaleUp(soft, out, origin, area, best);
}

void scaleUp(const QImage &soft, QImage &out, QPoint origin, const QRect &area, Kernel kernel) {
    const int sw = soft.width(), sh = soft.height();
    if (area.isEmpty() || sw <= 0 || sh <= 0)
        return;
    const int x0 = std::max(area.left(), 0), x1 = std::min(area.right(), step * sw - 1);
    const int y0 = std::max(area.top(), 0), y1 = std::min(area.bottom(), step * sh - 1);
    if (x0 > x1 || y0 > y1)
        return;
    const RowsFn rowsOf = rowsFor(hasKernel(kernel) ? kernel : Kernel::plain);
    // Entries for the soft pixels the part needs, one before and after, and the vector
    // words read past them.
    const int n = (x1 + 2) / step - (x0 + 2) / step + 8;
    std::vector<std::uint32_t> held(2 * static_cast<std::size_t>(n));
    std::uint32_t *slot[2] = {held.data(), held.data() + n};
    int rowIn[2] = {-1, -1};
    const auto heldRow = [&](int r, int other) {
        for (int k = 0; k < 2; ++k)
            if (rowIn[k] == r)
                return slot[k];
        const int k = rowIn[0] == other ? 1 : 0;
        rowIn[k] = r;
        holdRow(soft, r, x0, slot[k], n);
        return slot[k];
    };
    const qsizetype stride = out.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    auto *origin0 = reinterpret_cast<std::uint32_t *>(out.scanLine(origin.y())) + origin.x();
    // The frame rows between the same two soft rows go together: rows 4j - 2 … 4j + 1.
    for (int y = y0; y <= y1;) {
        const int lower = (y + 2) / step;
        const int last = std::min(step * lower + 1, y1);
        const int up = std::max(lower - 1, 0), down = std::min(lower, sh - 1);
        const std::uint32_t *upRow = heldRow(up, down);
        const std::uint32_t *downRow = heldRow(down, up);
        rowsOf(upRow, downRow, x0, x1, (y + 2) % step, last - y + 1, origin0 + y * stride + x0,
               stride);
        y = last + 1;
    }
}

} // namespace orvane::app::softlayer

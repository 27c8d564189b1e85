/*
 * Parses, generates, prints and hashes 16-byte UUIDs. Parsing looks digits up in a table and
 * accepts both letter cases, while printing uses capitals, so text in small letters comes back
 * changed. Both directions use the same 8-4-4-4-12 layout, which digitAt and the hyphen positions
 * in chars() must agree on.
 */
#include "orvane/util/uuid.h"

#include <random>

namespace orvane {

namespace {
// -1 for a byte that is no hexadecimal digit.
constexpr std::array<signed char, 256> hexValues = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<signed char>(c - 'A' + 10);
    return t;
}();
// Where each byte's two digits start in the 36-character form.
constexpr std::array<std::size_t, 16> digitAt = {0,  2,  4,  6,  9,  11, 14, 16,
                                                 19, 21, 24, 26, 28, 30, 32, 34};
} // namespace

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-')
        return std::nullopt;
    Uuid u;
    // -1 has every bit set, so a single bad digit makes the OR negative and no later digit can
    // clear it. The loop thus needs no early exit, and the half-wrong bytes are dropped by the
    // check below.
    int bad = 0;
    for (std::size_t b = 0; b < 16; ++b) {
        const int hi = hexValues[static_cast<unsigned char>(text[digitAt[b]])];
        const int lo = hexValues[static_cast<unsigned char>(text[digitAt[b] + 1])];
        bad |= hi | lo; // negative once any digit is bad
        u.bytes[b] = static_cast<std::uint8_t>((hi << 4 | lo) & 0xFF);
    }
    if (bad < 0)
        return std::nullopt;
    return u;
}

Uuid Uuid::random() {
    // Each thread seeds an engine of its own on first use, so calls from several threads need no
    // lock.
    thread_local std::mt19937_64 engine = [] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }();
    Uuid u;
    for (std::size_t i = 0; i < 16; i += 8) {
        auto v = engine();
        for (std::size_t j = 0; j < 8; ++j)
            u.bytes[i + j] = static_cast<std::uint8_t>(v >> (j * 8));
    }
    // Only the high bits are replaced: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes
    // 0xBF.
    u.bytes[6] = static_cast<std::uint8_t>((u.bytes[6] & 0x0F) | 0x40); // version 4
    u.bytes[8] = static_cast<std::uint8_t>((u.bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return u;
}

std::array<char, 36> Uuid::chars() const {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::array<char, 36> out{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        // Byte 4 follows 8 digits and a hyphen, so its first digit lands at index 9, as in
        // digitAt.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out[at++] = '-';
        out[at++] = hex[bytes[i] >> 4];
        out[at++] = hex[bytes[i] & 15];
    }
    return out;
}

std::string Uuid::toString() const {
    const auto c = chars();
    return std::string(c.data(), c.size());
}

bool Uuid::isNil() const {
    for (auto b : bytes)
        if (b)
            return false;
    return true;
}

} // namespace orvane

std::size_t std::hash<orvane::Uuid>::operator()(const orvane::Uuid &u) const noexcept {
    std::uint64_t h = 1469598103934665603ull;
    for (auto b : u.bytes)
        h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h);
}

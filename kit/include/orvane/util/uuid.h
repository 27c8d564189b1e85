#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A 16-byte identifier. Reads either case, writes the 36-character upper-case form.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    static std::optional<Uuid> parse(std::string_view text);
    // Version-4 random identifier from std::random_device.
    static Uuid random();

    std::string toString() const;
    // The same 36 characters without a heap allocation.
    std::array<char, 36> chars() const;
    bool isNil() const;

    friend bool operator==(const Uuid &, const Uuid &) = default;
    friend auto operator<=>(const Uuid &, const Uuid &) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::Uuid> {
    std::size_t operator()(const orvane::Uuid &u) const noexcept;
};

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace orvane {

// The text form of a plain enumeration: its case names in declaration order. A type opts in
// by specialising EnumNames with `typeName` and `names`; toString / fromString / allCases
// then work for it, and the stored form uses the same names.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

template <NamedEnum E> constexpr std::string_view toString(E e) {
    auto i = static_cast<std::size_t>(e);
    return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : std::string_view{};
}

template <NamedEnum E> constexpr std::optional<E> fromString(std::string_view s) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == s)
            return static_cast<E>(i);
    return std::nullopt;
}

template <NamedEnum E> constexpr auto allCases() {
    std::array<E, EnumNames<E>::names.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<E>(i);
    return out;
}

namespace detail {
// "orvane::StepMedia::Kind" -> "Kind": error texts name a type as its declaration does.
constexpr std::string_view unqualifiedName(std::string_view name) {
    const auto at = name.rfind("::");
    return at == std::string_view::npos ? name : name.substr(at + 2);
}
} // namespace detail

} // namespace orvane

// Specialises EnumNames; used at global scope after the enumeration.
#define ORVANE_ENUM_NAMES(E, ...)                                                                  \
    template <> struct orvane::EnumNames<E> {                                                      \
        static constexpr std::string_view typeName = orvane::detail::unqualifiedName(#E);          \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__});              \
    }

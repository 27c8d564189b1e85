#pragma once

#include <type_traits>
#include <variant>

namespace orvane {

// Whether C is one of the cases of the variant V; lets a printer or helper accept exactly the
// case structs of one payload enumeration.
template <class C, class V> struct IsCaseOf : std::false_type {};
template <class C, class... Ts>
struct IsCaseOf<C, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<C, Ts> || ...)> {};

template <class C, class V>
concept CaseOf = IsCaseOf<C, V>::value;

} // namespace orvane

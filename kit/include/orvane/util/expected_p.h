/*
 * Holds either a value or an error in a variant whose index is the only record of which: 0 for the
 * value, 1 for the error. A failure is wrapped in Unexpected first, so a function returning
 * Expected can return either side directly. The void form has no value to store and keeps a flag
 * beside its error instead.
 */
#pragma once

// A minimal stand-in for std::expected, used only where the compiler cannot use the
// standard library's (clang with libstdc++ 12). It offers just the members the kit uses.

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace orvane::detail {

template <class E> class Unexpected {
public:
    explicit Unexpected(E e) : error_(std::move(e)) {}
    E &error() & { return error_; }
    const E &error() const & { return error_; }
    E &&error() && { return std::move(error_); }

private:
    E error_;
};

template <class T, class E> class Expected {
public:
    using value_type = T;
    using error_type = E;

    Expected() requires std::is_default_constructible_v<T> : data_(std::in_place_index<0>) {}
    // The two exclusions leave copies of an Expected and wrapped errors to the other constructors;
    // a T that can be built from nearly anything would otherwise take them in as values.
    template <class U = T>
    requires std::is_constructible_v<T, U &&> &&
        (!std::is_same_v<std::remove_cvref_t<U>, Expected>)&&(
            !std::is_same_v<std::remove_cvref_t<U>, Unexpected<E>>)Expected(U &&v)
        : data_(std::in_place_index<0>, std::forward<U>(v)) {}
    // The slot is chosen by position, not by type, so an error stays an error even when T and E
    // are the same type.
    template <class G>
    Expected(Unexpected<G> u) : data_(std::in_place_index<1>, std::move(u).error()) {}

    bool has_value() const { return data_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    // std::get throws std::bad_variant_access when the error is held. The dereferencing operators
    // go through value(), so they throw as well.
    T &value() & { return std::get<0>(data_); }
    const T &value() const & { return std::get<0>(data_); }
    T &&value() && { return std::get<0>(std::move(data_)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    E &error() & { return std::get<1>(data_); }
    const E &error() const & { return std::get<1>(data_); }
    E &&error() && { return std::get<1>(std::move(data_)); }
    template <class U> T value_or(U &&d) const & {
        return has_value() ? value() : static_cast<T>(std::forward<U>(d));
    }

private:
    std::variant<T, E> data_;
};

template <class E> class Expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Expected() = default;
    template <class G> Expected(Unexpected<G> u) : error_(std::move(u).error()), failed_(true) {}

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }
    void value() const { assert(has_value()); }
    E &error() & { return error_; }
    const E &error() const & { return error_; }

private:
    // E must be default-constructible here, because a success carries one too; error() on a
    // success returns it without throwing.
    E error_{};
    bool failed_ = false;
};

} // namespace orvane::detail

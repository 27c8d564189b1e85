#pragma once

#include "orvane/util/error.h"

#include <version>

#if defined(__cpp_lib_expected) && __cpp_lib_expected >= 202202L
#include <expected>
#else
#include "orvane/util/expected_p.h"
#endif

namespace orvane {

#if defined(__cpp_lib_expected) && __cpp_lib_expected >= 202202L
template <class T> using Result = std::expected<T, Error>;
using Unexpected = std::unexpected<Error>;
#else
// Clang's fuzzing builds run against GCC 12's library, whose <expected> clang cannot use.
template <class T> using Result = detail::Expected<T, Error>;
using Unexpected = detail::Unexpected<Error>;
#endif

inline Unexpected fail(Error e) {
    return Unexpected(std::move(e));
}

} // namespace orvane

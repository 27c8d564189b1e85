#pragma once

#include "orvane/util/date.h"
#include "orvane/util/enumnames.h"

namespace orvane {

// How hard it is to leave a pending movement break or to stop a running timeline; the
// engine holds the exact rules.
enum class Strictness { gentle, firm, strict };

// A firm break can be skipped once it has been pending this long.
inline constexpr Seconds firmWaitSeconds = 30.0;

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::Strictness, "gentle", "firm", "strict");

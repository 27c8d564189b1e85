#pragma once

#include "orvane/util/date.h"

#include <string>

namespace orvane::detail {

// ISO 8601 in UTC, with the fraction of a second when there is one, so that test output
// tells 29.9 s from 30 s.
std::string describeDate(Date date);
// The shortest text that reads back as the same double: "312.5".
std::string describeNumber(double value);

} // namespace orvane::detail

#pragma once

#include "orvane/util/error.h"

#include <QString>

namespace orvane::app {

// The one text form of an error in log lines:
// "<description> [<domain> <code>] <the error's own text>".
namespace Log {
QString describe(const orvane::Error &error);
}

} // namespace orvane::app

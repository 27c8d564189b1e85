/*
 * Turns the parts of an error into text: its path as one dotted string, and its kind as a fixed
 * name.
 */
#include "orvane/util/error.h"

namespace orvane {

// The dot goes in only once there is text before it, so "Index 0" and "kind" give "Index 0.kind",
// and an empty path gives an empty string.
std::string Error::pathText() const {
    std::string out;
    for (const auto &p : path) {
        if (!out.empty())
            out += '.';
        out += p;
    }
    return out;
}

const char *toString(Error::Kind kind) {
    // There is no default case, so compilers can warn when a new kind lacks a name here. A value
    // outside the enumerators ends at "unknown".
    switch (kind) {
    case Error::Kind::keyNotFound:
        return "keyNotFound";
    case Error::Kind::valueNotFound:
        return "valueNotFound";
    case Error::Kind::typeMismatch:
        return "typeMismatch";
    case Error::Kind::dataCorrupted:
        return "dataCorrupted";
    case Error::Kind::invalidValue:
        return "invalidValue";
    case Error::Kind::readFailed:
        return "readFailed";
    case Error::Kind::writeFailed:
        return "writeFailed";
    case Error::Kind::serviceFailed:
        return "serviceFailed";
    case Error::Kind::addressRefused:
        return "addressRefused";
    case Error::Kind::connectionFailed:
        return "connectionFailed";
    case Error::Kind::timedOut:
        return "timedOut";
    case Error::Kind::httpStatus:
        return "httpStatus";
    case Error::Kind::answerTooLarge:
        return "answerTooLarge";
    case Error::Kind::contextOverflow:
        return "contextOverflow";
    }
    return "unknown";
}

} // namespace orvane

/*
 * Checks that decoding and encoding of a stored type agree, for fuzz targets to call with their
 * raw input. roundTrip() decodes the bytes, encodes the value, decodes that text and compares the
 * two values. Input that is refused with an expected error kind ends the run quietly, while any
 * other outcome goes to broken(), which prints the reason and aborts.
 */
#pragma once

#include "orvane/store/jsoncodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orvane::fuzz {

// Pass the error when there is one, to have its kind, path and message printed too.
[[noreturn]] inline void broken(const char *what, const Error *e = nullptr) {
    std::fprintf(stderr, "fuzz: %s", what);
    if (e)
        std::fprintf(stderr, " (%s at \"%s\": %s)", toString(e->kind), e->pathText().c_str(),
                     e->message.c_str());
    std::fprintf(stderr, "\n");
    std::abort();
}

// Bytes of a stored file either fail with one of the decoding kinds, or give a value whose
// stored form reads back equal.
template <class T> int roundTrip(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    auto value = decodeJSON<T>(bytes);
    if (!value) {
        // With no default label, a compiler that checks enum switches can point out a kind added
        // later.
        switch (value.error().kind) {
        case Error::Kind::keyNotFound:
        case Error::Kind::valueNotFound:
        case Error::Kind::typeMismatch:
        case Error::Kind::dataCorrupted:
            return 0;
        case Error::Kind::invalidValue:
        case Error::Kind::readFailed:
        case Error::Kind::writeFailed:
        case Error::Kind::serviceFailed:
        case Error::Kind::addressRefused:
        case Error::Kind::connectionFailed:
        case Error::Kind::timedOut:
        case Error::Kind::httpStatus:
        case Error::Kind::answerTooLarge:
        case Error::Kind::contextOverflow:
            broken("decoding failed with a kind it never gives", &value.error());
        }
        // Reached only by a kind that none of the labels name.
        broken("unknown error kind");
    }
    auto text = encodeJSON<T>(*value);
    if (!text)
        broken("a decoded value does not encode", &text.error());
    auto again = decodeJSON<T>(std::string_view(*text));
    if (!again)
        broken("the encoded form does not decode", &again.error());
    // Values are compared, not texts, so the input may be laid out differently from what
    // encodeJSON writes.
    if (!(*again == *value))
        broken("the value changed on its way through its stored form");
    return 0;
}

} // namespace orvane::fuzz

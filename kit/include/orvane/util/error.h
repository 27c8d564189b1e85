#pragma once

#include <string>
#include <vector>

namespace orvane {

// One error value for everything that can fail at the kit's edge. The decoding kinds
// mirror the four ways a stored file can be wrong, so a log line can say which one.
struct Error {
    enum class Kind {
        keyNotFound,   // a required key is missing
        valueNotFound, // a required key holds null
        typeMismatch,  // a value of the wrong JSON type, or an enumeration object with != 1 case
        dataCorrupted, // not JSON at all, an unknown case name, a bad UUID or date, a number out of
                       // range
        invalidValue,  // a value that cannot be encoded (a non-finite double, text that is not
                       // UTF-8)
        readFailed,    // the file exists but cannot be read
        writeFailed,   // the file or its folder cannot be written
        serviceFailed, // a desktop service (the X server, a D-Bus service) cannot be reached or
                       // refused the request
        // The model server (the timeline builder's language model):
        addressRefused,   // the address is not on this computer, or not an http address at all;
                          // nothing was sent
        connectionFailed, // no connection could be made, or it broke
        timedOut,         // no answer within the time allowed
        httpStatus,       // the server answered with an HTTP error; `code` holds the status
        answerTooLarge,   // the answer grew past the size the client reads
        contextOverflow,  // the conversation no longer fits the model's context
    };

    Kind kind = Kind::dataCorrupted;
    // Coding path from the file's root: keys and "Index N" for array positions.
    std::vector<std::string> path;
    std::string message;
    // errno for the file-system kinds, the HTTP status for httpStatus, 0 otherwise.
    int code = 0;

    // "key1.Index 2.key3", or "" at the root.
    std::string pathText() const;

    friend bool operator==(const Error &, const Error &) = default;
};

const char *toString(Error::Kind kind);

} // namespace orvane

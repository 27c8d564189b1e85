#pragma once

#include "orvane/util/result.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// Bytes of a JSON document with the zeroed tail the fast reader needs, so a file read from
// disk is parsed where it lies, without a second copy.
class JsonBytes {
public:
    static constexpr std::size_t padding = 64;

    JsonBytes() = default;
    explicit JsonBytes(std::size_t size);
    explicit JsonBytes(std::string_view text);

    char *data() { return data_.get(); }
    const char *data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }
    // Shrinks the logical size (a file that got shorter while it was read).
    void truncate(std::size_t size);

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// The stored JSON form of a value, one description per type (kit/src/*/..._codec_p.h).
// Pretty-printed, keys in ascending order. A value that cannot be written (a non-finite
// double, text that is not UTF-8) is an Error of kind invalidValue.
template <class T> [[nodiscard]] Result<std::string> encodeJSON(const T &value);
// Receives encoded text a piece at a time; returns false to refuse it (a write failed).
using ByteSink = std::function<bool(std::string_view)>;
// The same text handed to `sink` piece by piece, never held whole. An encoding error is
// returned as above; a refused piece is an Error of kind writeFailed.
template <class T> [[nodiscard]] Result<void> encodeJSON(const T &value, const ByteSink &sink);

// Reads the stored JSON form strictly: the first broken rule is returned as an Error with its
// kind, its coding path and a message.
template <class T> [[nodiscard]] Result<T> decodeJSON(const JsonBytes &bytes);
// The same, releasing the bytes as soon as they are parsed, so that a large file and its
// decoded value are not held at once.
template <class T> [[nodiscard]] Result<T> decodeJSON(JsonBytes &&bytes);
template <class T> [[nodiscard]] Result<T> decodeJSON(std::string_view text) {
    return decodeJSON<T>(JsonBytes(text));
}

} // namespace orvane

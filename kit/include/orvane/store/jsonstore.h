#pragma once

#include "orvane/store/fileio.h"
#include "orvane/store/jsoncodec.h"

#include <filesystem>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane {

// One JSON file holding one value. Holds no copy of the value and no open file; every load
// reads the file afresh and every save writes the whole value, through `writer` when one is
// given, else with writeFileAtomically.
template <class T> class JSONStore {
public:
    explicit JSONStore(std::filesystem::path url, FileWriter writer = {})
        : url_(std::move(url)), writer_(std::move(writer)) {}

    const std::filesystem::path &url() const { return url_; }

    // The stored value, or no value when there is no file.
    [[nodiscard]] Result<std::optional<T>> load() const {
        auto bytes = readWholeFile(url_);
        if (!bytes)
            return fail(std::move(bytes).error());
        if (!*bytes)
            return std::optional<T>{};
        auto value = decodeJSON<T>(std::move(**bytes));
        if (!value)
            return fail(std::move(value).error());
        return std::optional<T>(std::move(*value));
    }

    // Encodes straight into the file's replacement, so the whole text is never held at once.
    [[nodiscard]] Result<void> save(const T &value) const {
        return write([&](const ByteSink &sink) { return encodeJSON<T>(value, sink); });
    }

    // Saves a list given as a view of its elements: the same file as save() of a list holding
    // them, for a caller that shares its elements instead of copying them into a list.
    template <class E>
    requires std::is_same_v<T, std::vector<E>>
    [[nodiscard]] Result<void> save(std::span<const E> elements) const {
        return write(
            [&](const ByteSink &sink) { return encodeJSON<std::span<const E>>(elements, sink); });
    }

    // Removes what interrupted saves of this file left behind (see removeStaleTemporaryFiles).
    [[nodiscard]] Result<std::size_t> removeStaleTemporaryFiles() const {
        return orvane::removeStaleTemporaryFiles(url_);
    }

private:
    Result<void> write(const ByteProducer &produce) const {
        return writer_ ? writer_(url_, produce) : writeFileAtomically(url_, produce);
    }

    std::filesystem::path url_;
    FileWriter writer_;
};

namespace StoreLocation {
// <data folder>/Orvane/<name>, the data folder being $XDG_DATA_HOME or ~/.local/share.
// Creates nothing. Fails only when neither XDG_DATA_HOME nor a home folder can be found.
[[nodiscard]] Result<std::filesystem::path> applicationSupport(std::string_view name);
} // namespace StoreLocation

} // namespace orvane

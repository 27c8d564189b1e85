#pragma once

#include "orvane/store/fileio.h"
#include "orvane/store/jsoncodec.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace orvane {

// One JSON file holding one value. Holds no copy of the value and no open file; every load
// reads the file afresh and every save writes the whole value.
template <class T> class JSONStore {
public:
    explicit JSONStore(std::filesystem::path url) : url_(std::move(url)) {}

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

    [[nodiscard]] Result<void> save(const T &value) const {
        auto text = encodeJSON<T>(value);
        if (!text)
            return fail(std::move(text).error());
        return writeFileAtomically(url_, *text);
    }

private:
    std::filesystem::path url_;
};

namespace StoreLocation {
// <data folder>/Orvane/<name>, the data folder being $XDG_DATA_HOME or ~/.local/share.
// Creates nothing. Fails only when neither XDG_DATA_HOME nor a home folder can be found.
[[nodiscard]] Result<std::filesystem::path> applicationSupport(std::string_view name);
} // namespace StoreLocation

} // namespace orvane

#pragma once

#include "orvane/util/enumnames.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

// A picture or video shown for a block or step, by its file name inside the Media folder.
struct StepMedia {
    enum class Kind { image, video };

    Kind kind = Kind::image;
    std::string fileName;

    friend bool operator==(const StepMedia &, const StepMedia &) = default;
};

// One plain file name: not empty, no "/", not "." or "..", no NUL. Stored media whose name
// is anything else is read as no media, so a file can never point outside the Media folder.
bool isPlainFileName(std::string_view name);

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::StepMedia::Kind, "image", "video");

template <> struct std::hash<orvane::StepMedia> {
    std::size_t operator()(const orvane::StepMedia &m) const noexcept {
        return std::hash<std::string>{}(m.fileName) * 31 + static_cast<std::size_t>(m.kind);
    }
};

#pragma once

#include "orvane/store/jsoncodec.h"
#include "orvane/util/result.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvane {

// The whole file, or no value when nothing exists at the path. Anything that is not a
// regular file (a folder, a FIFO, a device) is a read error; it is never opened for a
// blocking read.
[[nodiscard]] Result<std::optional<JsonBytes>> readWholeFile(const std::filesystem::path &path);

// Replaces the file atomically and durably: a temporary file in the same folder, written and
// fsynced, renamed over the file, then the folder fsynced. Missing parent folders are created.
// On failure the earlier file is left whole and the temporary file is removed.
[[nodiscard]] Result<void> writeFileAtomically(const std::filesystem::path &path,
                                               std::string_view bytes);

} // namespace orvane

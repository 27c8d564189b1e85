#pragma once

#include "orvane/store/jsoncodec.h"
#include "orvane/util/result.h"

#include <filesystem>
#include <functional>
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
[[nodiscard]] Result<void> writeFileAtomically(const std::filesystem::path &path, std::string_view bytes);
// The same, the bytes produced piece by piece: `produce` hands each piece to the sink it is
// given as it forms it. An error `produce` returns abandons the write; the file stays as it was.
[[nodiscard]] Result<void> writeFileAtomically(const std::filesystem::path &path,
                                 const std::function<Result<void>(const ByteSink &)> &produce);

// Removes the temporary files an interrupted write of `path` left in its folder: regular files
// named like the ones writeFileAtomically makes for it, nothing else; a link of such a name is
// neither followed nor removed. Returns how many were removed; a missing folder is none.
[[nodiscard]] Result<std::size_t> removeStaleTemporaryFiles(const std::filesystem::path &path);

} // namespace orvane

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

// Forms the bytes of a file piece by piece, handing each piece to the sink it is given.
using ByteProducer = std::function<Result<void>(const ByteSink &)>;

// Replaces the file atomically and durably: a temporary file in the same folder, written and
// fsynced, renamed over the file, then the folder fsynced. Missing parent folders are created.
// On failure the earlier file is left whole and the temporary file is removed. The temporary
// file is held under an advisory lock (flock) from its creation until it has its final name,
// so that another process cleaning up never takes it for one an interrupted write left.
[[nodiscard]] Result<void> writeFileAtomically(const std::filesystem::path &path,
                                               std::string_view bytes);
// The same, the bytes produced piece by piece as `produce` forms them. An error `produce`
// returns abandons the write; the file stays as it was.
[[nodiscard]] Result<void> writeFileAtomically(const std::filesystem::path &path,
                                               const ByteProducer &produce);

// How a store's bytes reach the disk: writeFileAtomically unless the store was given another
// (a test's writer that fails, for one).
using FileWriter =
    std::function<Result<void>(const std::filesystem::path &path, const ByteProducer &produce)>;

// Removes the temporary files an interrupted write of `path` left in its folder: regular files
// named like the ones writeFileAtomically makes for it, nothing else; a link of such a name is
// neither followed nor removed, and a file some process still writes (it holds the lock) is
// left alone. Returns how many were removed; a missing folder is none.
[[nodiscard]] Result<std::size_t> removeStaleTemporaryFiles(const std::filesystem::path &path);

} // namespace orvane

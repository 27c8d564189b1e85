#pragma once

#include <filesystem>

namespace orvane {

// What became of a file that could not be read.
struct SetAside {
    enum class How {
        // Copied beside itself; the file stays where it was.
        copied,
        // It could not be copied (a folder in its place, bytes we may not read): moved instead.
        moved,
        // Neither copied nor moved: it must not be written over.
        stuck,
    };
    How how = How::stuck;
    // Where the copy went, or would have gone.
    std::filesystem::path copy;

    friend bool operator==(const SetAside &, const SetAside &) = default;
};

// Keeps an unreadable file safe from the next save: copies it to "<name>.broken.json" beside
// it, replacing an older plain copy, or, when a folder of that name is in the way, to the first
// free "<name>.broken-<n>.json" (n from 2). A folder is never removed.
SetAside setAside(const std::filesystem::path &file);

} // namespace orvane

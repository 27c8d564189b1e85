#include "orvane/store/setaside.h"

#include <string>
#include <system_error>

namespace orvane {

namespace {

// "profiles.json" -> "profiles.broken.json", or the first free "profiles.broken-<n>.json" when
// an earlier launch left a folder of that name.
std::filesystem::path asideCopyPath(const std::filesystem::path &file) {
    auto stem = file;
    stem.replace_extension();
    auto copy = stem;
    copy += ".broken.json";
    std::error_code ec;
    for (int n = 2; std::filesystem::is_directory(std::filesystem::symlink_status(copy, ec)); ++n) {
        copy = stem;
        copy += ".broken-" + std::to_string(n) + ".json";
    }
    return copy;
}

} // namespace

SetAside setAside(const std::filesystem::path &file) {
    SetAside out{SetAside::How::copied, asideCopyPath(file)};
    std::error_code ec;
    std::filesystem::remove(out.copy, ec); // a plain file or a link, never a folder's contents
    ec.clear();
    std::filesystem::copy_file(file, out.copy, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec)
        return out;
    ec.clear();
    std::filesystem::rename(file, out.copy, ec);
    out.how = ec ? SetAside::How::stuck : SetAside::How::moved;
    return out;
}

} // namespace orvane

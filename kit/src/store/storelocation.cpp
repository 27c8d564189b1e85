#include "orvane/store/jsonstore.h"

#include <cstdlib>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace orvane::StoreLocation {

namespace {
std::optional<std::filesystem::path> homeFolder() {
    if (const char *home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd pw{};
    passwd *out = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &out) == 0 && out && out->pw_dir &&
        *out->pw_dir == '/')
        return std::filesystem::path(out->pw_dir);
    return std::nullopt;
}
} // namespace

Result<std::filesystem::path> applicationSupport(std::string_view name) {
    std::filesystem::path base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (auto home = homeFolder()) {
        base = *home / ".local" / "share";
    } else {
        Error e;
        e.kind = Error::Kind::readFailed;
        e.message = "No data folder: neither XDG_DATA_HOME nor a home folder is set.";
        return fail(std::move(e));
    }
    return base / "Orvane" / std::filesystem::path(name);
}

} // namespace orvane::StoreLocation

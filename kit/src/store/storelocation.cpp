/*
 * Works out the user's base folder for data, state or config: the XDG variable if it holds an
 * absolute path, else a fixed folder below the home folder, else an error. applicationSupport()
 * builds on the data folder. Paths are only computed here; no folder is created.
 */
#include "orvane/store/storelocation.h"

#include "orvane/store/jsonstore.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace orvane::StoreLocation {

namespace {
std::optional<std::filesystem::path> homeFolder() {
    if (const char *home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home);
    // sysconf gives -1 when the system names no limit; the buffer then gets 16384 bytes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd pw{};
    passwd *out = nullptr;
    // For a user without an entry the call still returns 0 but leaves out null. pw_dir points into
    // buf, so the path must be copied before buf goes.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &out) == 0 && out && out->pw_dir &&
        *out->pw_dir == '/')
        return std::filesystem::path(out->pw_dir);
    return std::nullopt;
}

struct Rule {
    const char *what;
    const char *variable;
    std::filesystem::path belowHome;
};

Rule ruleFor(UserFolder folder) {
    switch (folder) {
    case UserFolder::data:
        return {"data", "XDG_DATA_HOME", std::filesystem::path(".local") / "share"};
    case UserFolder::state:
        return {"state", "XDG_STATE_HOME", std::filesystem::path(".local") / "state"};
    case UserFolder::config:
        return {"config", "XDG_CONFIG_HOME", ".config"};
    }
    return {"data", "XDG_DATA_HOME", std::filesystem::path(".local") / "share"};
}
} // namespace

Result<std::filesystem::path> userFolder(UserFolder folder) {
    const Rule rule = ruleFor(folder);
    if (const char *xdg = std::getenv(rule.variable); xdg && *xdg == '/')
        return std::filesystem::path(xdg);
    if (auto home = homeFolder())
        return *home / rule.belowHome;
    Error e;
    e.kind = Error::Kind::readFailed;
    e.message = std::string("No ") + rule.what + " folder: neither " + rule.variable +
                " nor a home folder is set.";
    return fail(std::move(e));
}

// With XDG_DATA_HOME unset and HOME set to /home/u, the name "x" gives
// /home/u/.local/share/Orvane/x.
Result<std::filesystem::path> applicationSupport(std::string_view name) {
    auto base = userFolder(UserFolder::data);
    if (!base)
        return base;
    return *base / "Orvane" / std::filesystem::path(name);
}

} // namespace orvane::StoreLocation

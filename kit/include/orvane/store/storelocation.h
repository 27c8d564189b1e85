#pragma once

#include "orvane/util/result.h"

#include <filesystem>

namespace orvane::StoreLocation {

// The user's own base folders of the XDG layout.
enum class UserFolder {
    data,   // $XDG_DATA_HOME, else ~/.local/share
    state,  // $XDG_STATE_HOME, else ~/.local/state
    config, // $XDG_CONFIG_HOME, else ~/.config
};

// The folder as the environment gives it; a relative value counts as unset, as the XDG rules
// say. Creates nothing. Fails only when the variable is unusable and no home folder is found.
Result<std::filesystem::path> userFolder(UserFolder folder);

} // namespace orvane::StoreLocation

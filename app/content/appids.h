#pragma once

#include <set>
#include <string>

namespace orvane::app {

// App ids (desktop-entry ids without ".desktop") of the apps the built-in content names.
namespace AppIds {
std::set<std::string> browsers();
// Chat, games, video and music: what the blocks that hide apps hide by default.
std::set<std::string> distractions();
std::set<std::string> notes();
std::set<std::string> ides();
std::set<std::string> writing();
} // namespace AppIds

} // namespace orvane::app

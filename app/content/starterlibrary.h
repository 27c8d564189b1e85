#pragma once

#include "orvane/model/routine.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace orvane::app {

// The eight blocks and two timelines a new library starts with, so Start works at once.
// Names are resolved in the current language on every call; nothing is cached.
class StarterLibrary {
    Q_DECLARE_TR_FUNCTIONS(StarterLibrary)

public:
    static std::vector<Profile> blocks();
    // Steps are looked up by exact name in `blocks`, the first match winning; a name
    // without a match gives no step.
    static std::vector<Routine> timelines(const std::vector<Profile> &blocks);
};

// The first block named `name` in list order, or null.
const Profile *firstBlockNamed(const std::vector<Profile> &blocks, const std::string &name);

} // namespace orvane::app

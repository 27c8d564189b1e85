#pragma once

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/util/uuid.h"

#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// Where the library's new ids come from (fresh random ones in the app, a counter in tests).
using MakeId = std::function<Uuid()>;

// The block with this id, or none.
const Profile *findBlock(const std::vector<Profile> &blocks, std::optional<Uuid> id);
// The block a step follows: the one it is linked to, else the one its focus names.
const Profile *blockOf(const std::vector<Profile> &blocks, const RoutineStep &step);
// A new step made from a block, its id from `makeId`.
RoutineStep stepFrom(const Profile &block, const MakeId &makeId);

} // namespace orvane

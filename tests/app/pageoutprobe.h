#pragma once

#include <cstddef>
#include <cstdint>

// A shared object that only the page-out test loads, so no other process maps its pages.
namespace orvane::app::probe {

// Reads every byte of the object's constants, so they are resident.
std::uint64_t sumOfConstants();
// Where those constants lie.
const void *constantsStart();
std::size_t constantsSize();

} // namespace orvane::app::probe

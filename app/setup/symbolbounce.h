#pragma once

namespace orvane::app {

// The one bounce a symbol plays when what it stands for changes (a way that lights up, a
// check mark that comes or goes): the scale at progress p (0…1) of its 0.45 s, swelling to
// 1.18 half-way and back to 1. Outside 0…1 and for NaN it is at rest.
inline constexpr double symbolBounceSeconds = 0.45;
double symbolBounceScale(double p);

} // namespace orvane::app

/*
 * Hashes a seed by keeping the fraction of a scaled-up sine.
 */
#include "screens/noise.h"

#include <cmath>

namespace orvane::app {

double fract(double x) {
    return x - std::floor(x);
}

double noise(double seed) {
    return fract(std::sin(seed) * 43758.5453);
}

} // namespace orvane::app

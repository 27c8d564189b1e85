#pragma once

// What an animation moves is drawn only as finely as the screen shows it: the models round
// their animated values to a quarter of a device pixel, so that a frame which would paint the
// same picture as the last one can be left out.

namespace orvane::app {

// The widget's pixel ratio, or 1 where it gives none that can be used.
double usablePixelRatio(double pixelRatio);

// `share` of a line `lengthPx` device pixels long, on the nearest quarter pixel and kept within
// [least, 1]; a share at or past its ends (least and 1), or a line of no length, as it is.
double quarterPixelShare(double share, double lengthPx, double least = 0);

// A coordinate in points on the nearest quarter device pixel; a non-finite one as it is.
double quarterPixel(double points, double pixelRatio);

} // namespace orvane::app

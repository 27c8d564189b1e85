#pragma once

#include <QIcon>
#include <QImage>

#include <functional>
#include <vector>

namespace orvane::app {

// Whether a size, once painted, is kept for the next question.
enum class IconPictures { kept, paintedEachTime };

// An icon offered at `sizes` (square, in pixels), each painted by `paint` only when something
// asks for it, and shown as an icon holding all of them would show it: the size a request
// gets is the one that icon would pick, scaled the same way. A tray shows one size; painting
// every size for each new picture cost five times as much for nothing, and painting before
// the tray asks delayed the dock request. An icon asked once (a window's, taken in when the
// window is made) keeps nothing: its largest picture alone would hold 256 KiB for good.
QIcon lazyIcon(std::vector<int> sizes, std::function<QImage(int)> paint,
               IconPictures pictures = IconPictures::kept);

} // namespace orvane::app

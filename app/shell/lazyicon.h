#pragma once

#include <QIcon>
#include <QImage>

#include <functional>
#include <vector>

namespace orvane::app {

// An icon offered at `sizes` (square, in pixels), each painted by `paint` only when something
// first asks for it, and shown as an icon holding all of them would show it: the size a
// request gets is the one that icon would pick, scaled the same way. A tray shows one size;
// painting every size for each new picture cost five times as much for nothing.
QIcon lazyIcon(std::vector<int> sizes, std::function<QImage(int)> paint);

} // namespace orvane::app

#include "platform/ports/compositor.h"

#include "theme/style.h"

#include <QApplication>
#include <QWidget>

namespace orvane::app {

std::unique_ptr<CompositorCheck> followCompositor() {
    std::unique_ptr<CompositorCheck> check = makeCompositorCheck();
    setCompositorActive(check->isActive());
    QObject::connect(check.get(), &CompositorCheck::activeChanged, check.get(), [](bool active) {
        setCompositorActive(active);
        // Materials read the flag when they paint: paint what is on screen again.
        for (QWidget *window : QApplication::topLevelWidgets())
            window->update();
    });
    return check;
}

} // namespace orvane::app

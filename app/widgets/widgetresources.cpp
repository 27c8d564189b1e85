#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names functions in the global namespace.
static void initWidgetResources() {
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(iconfont);
}

namespace orvane::app {

void ensureWidgetResources() {
    static const bool done = (initWidgetResources(), true);
    (void)done;
}

} // namespace orvane::app

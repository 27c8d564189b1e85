#include "widgets/widgetresources.h"

#include "theme/themeresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names functions in the global namespace.
static void initWidgetResources() {
    Q_INIT_RESOURCE(widgets);
}

namespace orvane::app {

void ensureWidgetResources() {
    static const bool done = (initWidgetResources(), true);
    (void)done;
    ensureThemeResources();
}

} // namespace orvane::app

#include "theme/themeresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names functions in the global namespace.
static void initThemeResources() {
    Q_INIT_RESOURCE(iconfont);
}

namespace orvane::app {

void ensureThemeResources() {
    static const bool done = (initThemeResources(), true);
    (void)done;
}

} // namespace orvane::app

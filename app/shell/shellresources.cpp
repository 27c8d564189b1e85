#include "shell/shellresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names functions in the global namespace.
static void initShellResources() {
    Q_INIT_RESOURCE(shell);
}

namespace orvane::app {

void ensureShellResources() {
    static const bool done = (initShellResources(), true);
    (void)done;
    ensureWidgetResources();
}

} // namespace orvane::app

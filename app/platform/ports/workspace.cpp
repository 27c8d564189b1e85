#include "platform/ports/workspace.h"

#include <unistd.h>

namespace orvane::app {

qint32 Workspace::ownPid() const {
    return static_cast<qint32>(::getpid());
}

} // namespace orvane::app

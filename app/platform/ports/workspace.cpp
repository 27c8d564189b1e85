/*
 * Tells listeners about a batch of app news by signal, in batch order, and lets the caller stop
 * between signals.
 */
#include "platform/ports/workspace.h"

#include <set>

#include <unistd.h>

namespace orvane::app {

qint32 Workspace::ownPid() const {
    return static_cast<qint32>(::getpid());
}

bool Workspace::announce(const NewsBatch &batch, const std::function<bool()> &goOn) {
    std::set<qint32> sent;
    for (const auto &[news, pid] : batch) {
        // Only a pid's first news counts: launched 40, then activated 40 emits just
        // appLaunched(40).
        if (!sent.insert(pid).second)
            continue;
        switch (news) {
        case activated:
            Q_EMIT appActivated(pid);
            break;
        case launched:
            Q_EMIT appLaunched(pid);
            break;
        case unhidden:
            Q_EMIT appUnhidden(pid);
            break;
        }
        if (goOn && !goOn())
            return false;
    }
    return true;
}

} // namespace orvane::app

/*
 * Fills the plan names by translating fixed English texts at the moment of the call, so names
 * already handed out keep their language.
 */
#include "content/plannames.h"

#include <QCoreApplication>

namespace orvane::app {

namespace {
// The extraction tool cannot see a text passed as a variable. Each caller therefore marks its
// literal, with the same context as here.
std::string name(const char *text) {
    return QCoreApplication::translate("StarterLibrary", text).toStdString();
}
} // namespace

PlanNames localisedPlanNames() {
    PlanNames n;
    n.mainTask = name(QT_TRANSLATE_NOOP("StarterLibrary", "Main task"));
    n.myTimeline = name(QT_TRANSLATE_NOOP("StarterLibrary", "My timeline"));
    n.walk = name(QT_TRANSLATE_NOOP("StarterLibrary", "Walk"));
    n.stretch = name(QT_TRANSLATE_NOOP("StarterLibrary", "Stretch"));
    n.coffeeBreak = name(QT_TRANSLATE_NOOP("StarterLibrary", "Coffee break"));
    n.rest = name(QT_TRANSLATE_NOOP("StarterLibrary", "Rest"));
    n.focus = name(QT_TRANSLATE_NOOP("StarterLibrary", "Focus"));
    n.video = name(QT_TRANSLATE_NOOP("StarterLibrary", "Video"));
    return n;
}

} // namespace orvane::app

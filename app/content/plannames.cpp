#include "content/plannames.h"

#include <QCoreApplication>

namespace orvane::app {

namespace {
std::string name(const char *text) {
    return QCoreApplication::translate("StarterLibrary", text).toStdString();
}
} // namespace

PlanNames localisedPlanNames() {
    PlanNames n;
    n.mainTask = name("Main task");
    n.myTimeline = name("My timeline");
    n.walk = name("Walk");
    n.stretch = name("Stretch");
    n.coffeeBreak = name("Coffee break");
    n.rest = name("Rest");
    n.focus = name("Focus");
    n.video = name("Video");
    return n;
}

} // namespace orvane::app

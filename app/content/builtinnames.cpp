/*
 * Looks up the built-in names at each call and returns them as UTF-8 strings, so a name already
 * handed out does not follow a later language change.
 */
#include "content/builtinnames.h"

#include <QCoreApplication>

namespace orvane::app {

StarterProfileNames BuiltInNames::starterProfiles() {
    // The values fill StarterProfileNames by position, so their order matters.
    return StarterProfileNames{
        QCoreApplication::translate("BuiltInNames", "Coding").toStdString(),
        QCoreApplication::translate("BuiltInNames", "Writing").toStdString(),
        QCoreApplication::translate("BuiltInNames", "Reading").toStdString()};
}

std::string BuiltInNames::focusThenMove(const std::string &blockName, std::int64_t rounds) {
    return QCoreApplication::translate("BuiltInNames", "%1 → Rest ×%2 → Health")
        .arg(QString::fromStdString(blockName), QString::number(rounds))
        .toStdString();
}

} // namespace orvane::app

/*
 * Turns the reason a request failed into the sentence shown to the user, translated at each call,
 * so the text follows the translation installed at that moment. A value outside the enum gives an
 * empty string.
 */
#include "platform/services/orvaneservice.h"

#include <QCoreApplication>

namespace orvane::app {

QString intentFailureText(IntentFailure failure) {
    switch (failure) {
    case IntentFailure::notRunning:
        return QCoreApplication::translate("Intents", "Orvane is not open.");
    case IntentFailure::busy:
        return QCoreApplication::translate("Intents", "A timeline is already running.");
    case IntentFailure::noTimeline:
        return QCoreApplication::translate("Intents", "There is no timeline to start.");
    case IntentFailure::notStarted:
        return QCoreApplication::translate("Intents",
                                           "The timeline did not start. Open Orvane to see why.");
    }
    return {};
}

} // namespace orvane::app

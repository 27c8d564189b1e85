/*
 * Turns an error into one text for the log: a general sentence, a domain with a number in
 * brackets, then the error's own kind, path and message. Three helpers each map the kind to one of
 * the first parts, and describe() joins them. A new kind needs a case in all three, or it gets
 * their generic fallbacks.
 */
#include "platform/log/logdescribe.h"

namespace orvane::app::Log {

namespace {
// What a reader of the log needs first: what kind of failure this was.
QString description(const orvane::Error &e) {
    using K = orvane::Error::Kind;
    // There is no default label, so a compiler that warns about unhandled enum values can point to
    // a kind missing here.
    switch (e.kind) {
    case K::keyNotFound:
    case K::valueNotFound:
    case K::typeMismatch:
    case K::dataCorrupted:
        return QStringLiteral("The data couldn’t be read because it isn’t in the correct format.");
    case K::invalidValue:
        return QStringLiteral("The data couldn’t be written because it isn’t valid.");
    case K::readFailed:
        return QStringLiteral("The file couldn’t be opened.");
    case K::writeFailed:
        return QStringLiteral("The file couldn’t be saved.");
    case K::serviceFailed:
        return QStringLiteral("The operation couldn’t be completed.");
    case K::addressRefused:
        return QStringLiteral("The model server’s address is not on this computer.");
    case K::connectionFailed:
        return QStringLiteral("Could not connect to the model server.");
    case K::timedOut:
        return QStringLiteral("The request timed out.");
    case K::httpStatus:
        return QStringLiteral("The model server returned an error.");
    case K::answerTooLarge:
        return QStringLiteral("The model server’s answer is too large.");
    case K::contextOverflow:
        return QStringLiteral("The conversation is too long for the model.");
    }
    return QStringLiteral("The operation couldn’t be completed.");
}

// The domain says how to read the number beside it: code() returns 1 to 5 for several model server
// kinds, while the "POSIX" kinds carry whatever e.code holds.
QString domain(const orvane::Error &e) {
    using K = orvane::Error::Kind;
    switch (e.kind) {
    case K::keyNotFound:
    case K::valueNotFound:
    case K::typeMismatch:
    case K::dataCorrupted:
    case K::invalidValue:
        return QStringLiteral("OrvaneCodingError");
    case K::readFailed:
    case K::writeFailed:
        return QStringLiteral("POSIX");
    case K::serviceFailed:
        return QStringLiteral("Orvane");
    case K::addressRefused:
    case K::connectionFailed:
    case K::timedOut:
    case K::httpStatus:
    case K::answerTooLarge:
    case K::contextOverflow:
        return QStringLiteral("OrvaneModelServer");
    }
    return QStringLiteral("Orvane");
}

int code(const orvane::Error &e) {
    using K = orvane::Error::Kind;
    // Numbers are not unique to a kind: keyNotFound and valueNotFound share 4865, typeMismatch and
    // dataCorrupted share 4864. The kind's name that describe() adds tells them apart.
    switch (e.kind) {
    case K::keyNotFound:
        return 4865;
    case K::valueNotFound:
        return 4865;
    case K::typeMismatch:
        return 4864;
    case K::dataCorrupted:
        return 4864;
    case K::invalidValue:
        return 4866;
    case K::readFailed:
    case K::writeFailed:
    case K::serviceFailed:
    case K::httpStatus:
        // These kinds pass on the number stored in the error; the others have a fixed one and
        // ignore e.code.
        return e.code;
    case K::addressRefused:
        return 1;
    case K::connectionFailed:
        return 2;
    case K::timedOut:
        return 3;
    case K::answerTooLarge:
        return 4;
    case K::contextOverflow:
        return 5;
    }
    return 0;
}
} // namespace

// A timedOut error with no path and the message "no answer" starts "The request timed out.
// [OrvaneModelServer 3] " and ends with the kind's name and "(no answer)". The message is not
// escaped here; AppLog does that when it writes the line.
QString describe(const orvane::Error &e) {
    QString own = QString::fromUtf8(orvane::toString(e.kind)) + QLatin1Char('(');
    const QString path = QString::fromStdString(e.pathText());
    // Without a path the label is dropped too, so the parentheses hold just the message.
    if (!path.isEmpty())
        own += QStringLiteral("path: ") + path + QStringLiteral(", ");
    own += QString::fromStdString(e.message) + QLatin1Char(')');
    return description(e) + QStringLiteral(" [") + domain(e) + QLatin1Char(' ') +
           QString::number(code(e)) + QStringLiteral("] ") + own;
}

} // namespace orvane::app::Log

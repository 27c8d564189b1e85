/*
 * Turns the script's JSON into a KWinReport and Orvane's commands into the JSON the script reads.
 * Parsing goes from the outside in: size, JSON form, kind, active window, then the fields that
 * this kind needs. The first thing that does not fit ends it with an error, so a caller gets a
 * whole report or none. Members the code does not ask for are ignored.
 */
#include "platform/wayland/kwin/kwinreport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace orvane::app {

namespace {

// Far more than any desktop shows; a report beyond these is not from our script.
constexpr qsizetype maxReportBytes = 4 << 20;
// A hello with exactly 10000 windows still passes; the size limit on the whole report applies
// besides.
constexpr qsizetype maxWindows = 10000;
// Counted in QString's UTF-16 units, not in bytes.
constexpr qsizetype maxTextLength = 4096;

orvane::Unexpected corrupted(const QString &why) {
    return orvane::fail({orvane::Error::Kind::dataCorrupted, {}, why.toStdString()});
}

// There are three outcomes: the text, an empty text when an optional key is absent, and nullopt
// for a refusal. A key that is present with a null or a number is refused even when it is
// optional.
std::optional<QString> text(const QJsonObject &o, const char *key, bool required) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return QString();
    if (!v.isString() || v.toString().size() > maxTextLength)
        return std::nullopt;
    return v.toString();
}

// An absent flag reads as false, but one of another type, such as 1 or "true", gives nullopt and
// is not converted.
std::optional<bool> flag(const QJsonObject &o, const char *key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

// Checks the id first so that the later errors can name the window they are about.
orvane::Result<KWinWindow> window(const QJsonValue &value) {
    if (!value.isObject())
        return corrupted(QStringLiteral("a window is not an object"));
    const QJsonObject o = value.toObject();
    KWinWindow w;
    const std::optional<QString> id = text(o, "id", true);
    if (!id || id->isEmpty() || id->size() > 64)
        return corrupted(QStringLiteral("a window has no valid id"));
    w.id = *id;

    const QJsonValue pid = o.value(QLatin1String("pid"));
    const double p = pid.toDouble(-1);
    // JSON numbers are doubles, so the range is tested before the cast, which would be undefined
    // outside it. 0 passes, being what the script sends when it knows no process; 1.5, -1 and
    // 2147483648 are refused. A missing pid is refused too, unlike the other missing fields below.
    if (!pid.isDouble() || p < 0 || p > std::numeric_limits<qint32>::max() || std::floor(p) != p)
        return corrupted(QStringLiteral("the window %1 has no valid pid").arg(w.id));
    w.pid = qint32(p);

    const auto resourceClass = text(o, "resourceClass", false);
    const auto resourceName = text(o, "resourceName", false);
    const auto desktopFileName = text(o, "desktopFileName", false);
    const auto normal = flag(o, "normal"), dialog = flag(o, "dialog"),
               skipTaskbar = flag(o, "skipTaskbar"), special = flag(o, "special"),
               minimized = flag(o, "minimized");
    // These tests ask whether each field could be read, not whether a flag is true; the values are
    // taken out only after all of them passed.
    if (!resourceClass || !resourceName || !desktopFileName || !normal || !dialog || !skipTaskbar ||
        !special || !minimized)
        return corrupted(QStringLiteral("the window %1 has a field of the wrong type").arg(w.id));
    w.resourceClass = *resourceClass;
    w.resourceName = *resourceName;
    w.desktopFileName = *desktopFileName;
    w.normal = *normal;
    w.dialog = *dialog;
    w.skipTaskbar = *skipTaskbar;
    w.special = *special;
    w.minimized = *minimized;
    return w;
}

// The names must match the kind strings in the script letter for letter.
std::optional<KWinReport::Kind> kindFrom(const QString &name) {
    using Kind = KWinReport::Kind;
    for (const auto &[n, k] : {std::pair{"hello", Kind::hello},
                               {"added", Kind::added},
                               {"changed", Kind::changed},
                               {"removed", Kind::removed},
                               {"activated", Kind::activated}})
        if (name == QLatin1String(n))
            return k;
    return std::nullopt;
}

} // namespace

orvane::Result<KWinReport> parseKWinReport(const QByteArray &json) {
    if (json.size() > maxReportBytes)
        return corrupted(QStringLiteral("the report is too large"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return corrupted(QStringLiteral("the report is not a JSON object"));
    const QJsonObject o = doc.object();

    KWinReport report;
    // A kind that is missing or not a string becomes an empty text here, which matches no name and
    // is refused below.
    const std::optional<KWinReport::Kind> kind =
        kindFrom(o.value(QLatin1String("kind")).toString());
    if (!kind)
        return corrupted(QStringLiteral("the report has no known kind"));
    report.kind = *kind;

    const std::optional<QString> active = text(o, "active", false);
    if (!active)
        return corrupted(QStringLiteral("the active window is not a text"));
    report.active = *active;

    using Kind = KWinReport::Kind;
    switch (report.kind) {
    case Kind::hello: {
        const QJsonValue list = o.value(QLatin1String("windows"));
        if (!list.isArray() || list.toArray().size() > maxWindows)
            return corrupted(QStringLiteral("the window list is missing or too long"));
        // One bad window refuses the whole list. A shortened list would be harmful, because the
        // workspace takes a window that a hello leaves out for one that has gone.
        for (const QJsonValue &v : list.toArray()) {
            auto w = window(v);
            if (!w)
                return orvane::fail(w.error());
            report.windows.push_back(std::move(*w));
        }
        break;
    }
    case Kind::added:
    case Kind::changed: {
        auto w = window(o.value(QLatin1String("window")));
        if (!w)
            return orvane::fail(w.error());
        report.windows.push_back(std::move(*w));
        break;
    }
    case Kind::activated: {
        const QJsonValue v = o.value(QLatin1String("window"));
        // The script sends null when the focus went to something other than a native window; the
        // report then has no windows and is still valid.
        if (!v.isNull() && !v.isUndefined()) {
            auto w = window(v);
            if (!w)
                return orvane::fail(w.error());
            report.windows.push_back(std::move(*w));
        }
        break;
    }
    case Kind::removed: {
        const std::optional<QString> id = text(o, "id", true);
        if (!id || id->isEmpty())
            return corrupted(QStringLiteral("the removed window has no id"));
        report.id = *id;
        break;
    }
    }
    return report;
}

// Keeps the order of the commands, which the script carries out one after another. No commands
// give {"do":[]}, a valid reply that changes nothing.
QByteArray kwinCommandsJson(const std::vector<KWinCommand> &commands) {
    QJsonArray list;
    for (const KWinCommand &c : commands) {
        QString action;
        switch (c.action) {
        case KWinCommand::Action::minimize:
            action = QStringLiteral("minimize");
            break;
        case KWinCommand::Action::unminimize:
            action = QStringLiteral("unminimize");
            break;
        case KWinCommand::Action::activate:
            action = QStringLiteral("activate");
            break;
        }
        list.append(QJsonArray{action, c.id});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("do"), list}}).toJson(QJsonDocument::Compact);
}

} // namespace orvane::app

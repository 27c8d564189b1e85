/*
 * Turns the text a user gives as server address into a verdict and the parts to connect with, and
 * moves the settings to and from QSettings. check and endpoint both go through parse, so the
 * warning shown and the address used cannot disagree. parse splits the text with QUrl and leaves
 * the judgement of numeric hosts to literal. No name is looked up here; a host name is only
 * reported as such.
 */
#include "platform/ai/modelserversettings.h"

#include <QSettings>
#include <QUrl>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace orvane::app {

namespace {

QString keyAddress() {
    return QStringLiteral("modelServer/address");
}
QString keyModel() {
    return QStringLiteral("modelServer/model");
}
QString keyTimeout() {
    return QStringLiteral("modelServer/timeout");
}

// No conversion is tried: a number or a list stored under a text key gives an empty string, which
// for the address means missing.
QString textFrom(const QVariant &value) {
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

namespace {

struct Parsed {
    ModelServerSettings::Address kind = ModelServerSettings::Address::missing;
    ModelServerSettings::Endpoint endpoint;
};

Parsed parse(const QString &text) {
    using Address = ModelServerSettings::Address;
    const QString address = text.trimmed();
    if (address.isEmpty())
        return {Address::missing, {}};
    // Without the prefix QUrl would take "localhost" in "localhost:11434" for the scheme.
    const QString withScheme =
        address.contains(QStringLiteral("://")) ? address : QStringLiteral("http://") + address;
    const QUrl url(withScheme, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.scheme() != QLatin1String("http") ||
        !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {Address::invalid, {}};
    ModelServerSettings::Endpoint e;
    e.host = url.host();
    e.port = url.port(80);
    QString path = url.path();
    // Slashes go first so that "/v1/" is recognised too: "/api/v1/" becomes "/api/v1" and then
    // "/api", while "/v1" alone leaves an empty path.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.endsWith(QLatin1String("/v1")))
        path.chop(3);
    e.basePath = path;
    if (e.host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return {Address::loopback, e};
    switch (ModelServerSettings::literal(e.host)) {
    case ModelServerSettings::Literal::notAnAddress:
        return {Address::hostName, e};
    case ModelServerSettings::Literal::loopback:
        return {Address::loopback, e};
    case ModelServerSettings::Literal::other:
        return {Address::notLoopback, e};
    }
    return {Address::notLoopback, e};
}

} // namespace

ModelServerSettings::Address ModelServerSettings::check(const QString &text) {
    return parse(text).kind;
}

std::optional<ModelServerSettings::Endpoint> ModelServerSettings::endpoint(const QString &text) {
    const Parsed p = parse(text);
    switch (p.kind) {
    case Address::loopback:
    case Address::hostName:
        return p.endpoint;
    case Address::missing:
    case Address::invalid:
    case Address::notLoopback:
        return std::nullopt;
    }
    return std::nullopt;
}

ModelServerSettings::Literal ModelServerSettings::literal(const QString &text) {
    // Characters outside Latin-1 become '?', which inet_pton rejects, so they cannot turn into
    // digits.
    const QByteArray ascii = text.toLatin1();
    if (ascii.contains('\0')) // the parser would stop there and judge only the text before it
        return Literal::notAnAddress;
    in_addr v4{};
    if (inet_pton(AF_INET, ascii.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127 ? Literal::loopback : Literal::other;
    in6_addr v6{};
    if (inet_pton(AF_INET6, ascii.constData(), &v6) != 1)
        return Literal::notAnAddress;
    // The IPv4 address sits in the last four bytes, so byte 12 is its first part: 127 in
    // ::ffff:127.0.0.1. The loopback macro below matches ::1 alone and would miss it.
    if (IN6_IS_ADDR_V4MAPPED(&v6))
        return v6.s6_addr[12] == 127 ? Literal::loopback : Literal::other;
    return IN6_IS_ADDR_LOOPBACK(&v6) ? Literal::loopback : Literal::other;
}

ModelServerSettings ModelServerSettings::read(const QSettings &settings) {
    ModelServerSettings s;
    s.address = textFrom(settings.value(keyAddress()));
    s.model = textFrom(settings.value(keyModel()));
    const QVariant timeout = settings.value(keyTimeout());
    // Stays false for a value of another type or text such as "12.5", which leaves the default of
    // 120 seconds in place.
    bool ok = false;
    qlonglong seconds = 0;
    if (timeout.metaType().id() == QMetaType::Int || timeout.metaType().id() == QMetaType::LongLong)
        seconds = timeout.toLongLong(&ok);
    else if (timeout.metaType().id() == QMetaType::QString)
        seconds = timeout.toString().toLongLong(&ok);
    // Clamped while still 64 bits wide, so 5000000000 becomes 600 instead of being cut down by the
    // conversion to int; 2 becomes 5.
    if (ok)
        s.timeoutSeconds = int(std::clamp<qlonglong>(seconds, minimumTimeout, maximumTimeout));
    return s;
}

void ModelServerSettings::write(QSettings &settings) const {
    settings.setValue(keyAddress(), address);
    settings.setValue(keyModel(), model);
    settings.setValue(keyTimeout(), timeoutSeconds);
}

} // namespace orvane::app

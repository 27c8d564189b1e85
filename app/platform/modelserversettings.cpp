/*
 * Judges the text of a server address and keeps the address, model and timeout in QSettings. check
 * only parses and never resolves a name. read and write share the key functions, so both use the
 * same entries; write stores the fields as they are, and read does the filtering and clamping.
 */
#include "platform/modelserversettings.h"

#include <QHostAddress>
#include <QSettings>
#include <QUrl>

#include <algorithm>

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

// A number or list stored under a text key gives an empty text instead of being converted.
QString textFrom(const QVariant &value) {
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

ModelServerSettings::Address ModelServerSettings::check(const QString &text) {
    const QString address = text.trimmed();
    if (address.isEmpty())
        return Address::missing;
    // Without a scheme in front, "localhost:11434" would be parsed with "localhost" as the scheme.
    const QString withScheme =
        address.contains(QStringLiteral("://")) ? address : QStringLiteral("http://") + address;
    const QUrl url(withScheme, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return Address::invalid;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return Address::loopback;
    // QUrl gives an IPv6 host without its brackets, so "[::1]" arrives here as "::1" and parses.
    const QHostAddress ip(host);
    if (ip.isNull())
        return Address::notLoopback; // a name other than localhost may resolve anywhere
    return ip.isLoopback() ? Address::loopback : Address::notLoopback;
}

ModelServerSettings ModelServerSettings::read(const QSettings &settings) {
    ModelServerSettings s;
    s.address = textFrom(settings.value(keyAddress()));
    s.model = textFrom(settings.value(keyModel()));
    const QVariant timeout = settings.value(keyTimeout());
    bool ok = false;
    qlonglong seconds = 0;
    // INI files give numbers back as text, so both forms are accepted. For a missing value neither
    // branch runs and ok stays false.
    if (timeout.metaType().id() == QMetaType::Int || timeout.metaType().id() == QMetaType::LongLong)
        seconds = timeout.toLongLong(&ok);
    else if (timeout.metaType().id() == QMetaType::QString)
        seconds = timeout.toString().toLongLong(&ok);
    // Clamped before narrowing to int, so 9999999999 becomes 600 and 2 becomes 5, while "abc"
    // leaves the default of 60.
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

#pragma once

#include <QString>

class QSettings;

namespace orvane::app {

// Where the timeline builder's language model is served: an OpenAI-compatible server on this
// computer. Kept in the settings under "modelServer/address", "modelServer/model" and
// "modelServer/timeout" (whole seconds).
struct ModelServerSettings {
    static constexpr int defaultTimeout = 60;
    static constexpr int minimumTimeout = 5;
    static constexpr int maximumTimeout = 600;

    // What an address is good for. Only a loopback server is ever asked: nothing leaves the
    // computer.
    enum class Address { missing, invalid, notLoopback, loopback };

    QString address;
    QString model;
    int timeoutSeconds = defaultTimeout;

    // The one check of an address, for the settings' warning and the builder's status alike.
    // "http://127.0.0.1:8080", "localhost:11434" (http assumed) and "http://[::1]:8080" are
    // loopback; an empty text is missing; a text that is no http(s) address with a host is
    // invalid.
    static Address check(const QString &address);

    // Read strictly: a value of the wrong kind counts as absent; a timeout that is no whole
    // number counts as absent, one out of range is held to the range.
    static ModelServerSettings read(const QSettings &settings);
    void write(QSettings &settings) const;

    friend bool operator==(const ModelServerSettings &, const ModelServerSettings &) = default;
};

} // namespace orvane::app

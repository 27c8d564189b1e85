#pragma once

#include <QString>

#include <optional>

class QSettings;

namespace orvane::app {

// Where the timeline builder's language model is served: an OpenAI-compatible server on this
// computer. Kept in the settings under "modelServer/address", "modelServer/model" and
// "modelServer/timeout" (whole seconds).
struct ModelServerSettings {
    static constexpr int defaultTimeout = 120;
    static constexpr int minimumTimeout = 5;
    static constexpr int maximumTimeout = 600;

    // What an address is good for. Only a loopback server is ever asked: nothing leaves the
    // computer.
    enum class Address {
        missing,
        // Not a plain http address with a host: another scheme (TLS has no place on the
        // loopback interface), user info, spaces.
        invalid,
        notLoopback,
        // An address of the loopback interface, or "localhost".
        loopback,
        // Another host name: usable only when every address it resolves to is a loopback one,
        // which the client finds out before it connects.
        hostName,
    };

    // The parts of a usable address that the client connects with.
    struct Endpoint {
        QString host; // as written: an address literal (without brackets) or a name
        int port = 80;
        // Any path before "/v1", without a trailing slash; "" for the server's root.
        QString basePath;

        friend bool operator==(const Endpoint &, const Endpoint &) = default;
    };

    QString address;
    QString model;
    int timeoutSeconds = defaultTimeout;

    // The one check of an address, for the settings' warning and the builder's status alike.
    // "http://127.0.0.1:8080", "localhost:11434" (http assumed) and "http://[::1]:8080" are
    // loopback; an empty text is missing.
    static Address check(const QString &address);
    // Where to connect for a loopback or host-name address; none for every other.
    static std::optional<Endpoint> endpoint(const QString &address);
    // Whether `text` is a numeric address (dotted IPv4 or IPv6, no brackets, no zone) and which
    // kind: 127.0.0.0/8 and ::1 (also written as an IPv4-mapped address) are loopback. Read by
    // the C library's own parser, so the check needs no networking library loaded.
    enum class Literal { notAnAddress, loopback, other };
    static Literal literal(const QString &text);
    static bool isLoopback(const QString &text) { return literal(text) == Literal::loopback; }

    // Read strictly: a value of the wrong kind counts as absent; a timeout that is no whole
    // number counts as absent, one out of range is held to the range.
    static ModelServerSettings read(const QSettings &settings);
    void write(QSettings &settings) const;

    friend bool operator==(const ModelServerSettings &, const ModelServerSettings &) = default;
};

} // namespace orvane::app

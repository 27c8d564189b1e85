#pragma once

#include "orvane/util/result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace orvane::app {

// sway's IPC socket speaks the i3 IPC protocol: each message is the magic "i3-ipc", the payload
// length and the message type (both 32-bit, in the machine's byte order), then the payload,
// JSON for everything but the command text we send. Replies come in the order of the requests;
// events, once subscribed, come in between with the top bit of the type set.
namespace swayipc {

enum Request : quint32 {
    runCommand = 0,
    getWorkspaces = 1,
    subscribe = 2,
    getOutputs = 3,
    getTree = 4,
    getVersion = 7,
};

constexpr quint32 eventBit = 0x80000000u;

enum Event : quint32 {
    workspaceEvent = eventBit | 0,
    outputEvent = eventBit | 1,
    windowEvent = eventBit | 3,
    shutdownEvent = eventBit | 6,
};

constexpr qsizetype headerSize = 14;
// No tree of a real desktop comes near this; a larger length means the stream is not what we
// think it is.
constexpr quint32 maxPayload = 64u << 20;

QByteArray encode(quint32 type, QByteArrayView payload);

struct Message {
    quint32 type = 0;
    QByteArray payload;

    bool isEvent() const { return (type & eventBit) != 0; }
    friend bool operator==(const Message &, const Message &) = default;
};

// Cuts the bytes read from the socket into messages. A stream that breaks the framing cannot be
// resynchronised: from the first bad header on, next() answers with the same error.
class Reader {
public:
    void append(QByteArrayView bytes);
    // The next whole message, nothing while more bytes are needed, or why the stream is broken.
    orvane::Result<std::optional<Message>> next();
    // Bytes received and not yet taken as a message.
    qsizetype buffered() const { return buffer.size() - at; }

private:
    QByteArray buffer;
    qsizetype at = 0;
    std::optional<orvane::Error> broken;
};

} // namespace swayipc

} // namespace orvane::app

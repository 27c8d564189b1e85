/*
 * Turns i3 IPC requests into bytes and cuts the received byte stream back into messages. Bytes go
 * in through append() in pieces of whatever size, and next() is called until it gives nothing,
 * each message taken moving a read offset forward instead of shifting the buffer. The first bad
 * header is remembered and ends the use of that Reader.
 */
#include "platform/wayland/sway/swayipc.h"

#include <cstring>

namespace orvane::app::swayipc {

namespace {

constexpr char magic[] = {'i', '3', '-', 'i', 'p', 'c'};

// Copied with memcpy because a header can start at an unaligned offset, where a cast pointer could
// not be read.
quint32 readWord(const char *at) {
    quint32 v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void appendWord(QByteArray &out, quint32 v) {
    out.append(reinterpret_cast<const char *>(&v), sizeof v);
}

} // namespace

QByteArray encode(quint32 type, QByteArrayView payload) {
    QByteArray out;
    out.reserve(headerSize + payload.size());
    out.append(magic, sizeof magic);
    appendWord(out, quint32(payload.size()));
    appendWord(out, type);
    out.append(payload);
    return out;
}

void Reader::append(QByteArrayView bytes) {
    if (broken)
        return;
    // Drop what was already taken before the buffer grows again.
    if (at > 0 && at == buffer.size()) {
        buffer.clear();
        at = 0;
    } else if (at > (1 << 16) && at * 2 > buffer.size()) {
        // Shifting the rest costs a copy, so it waits until over 64 KiB and over half the buffer
        // is spent: at 70000 of 100000 bytes it cuts, at 70000 of 200000 it does not.
        buffer.remove(0, at);
        at = 0;
    }
    buffer.append(bytes);
}

orvane::Result<std::optional<Message>> Reader::next() {
    if (broken)
        return orvane::fail(*broken);
    if (buffered() < headerSize)
        return std::optional<Message>{};
    const char *head = buffer.constData() + at;
    if (std::memcmp(head, magic, sizeof magic) != 0) {
        broken = orvane::Error{
            orvane::Error::Kind::dataCorrupted, {}, "sway sent a message without the i3-ipc magic"};
        return orvane::fail(*broken);
    }
    const quint32 length = readWord(head + sizeof magic);
    // Checked before the wait for the payload, so a nonsense length does not make the reader
    // collect gigabytes.
    if (length > maxPayload) {
        broken = orvane::Error{orvane::Error::Kind::dataCorrupted,
                               {},
                               "sway sent a message of " + std::to_string(length) +
                                   " bytes, more than any reply can be"};
        return orvane::fail(*broken);
    }
    if (buffered() < headerSize + qsizetype(length))
        return std::optional<Message>{};
    Message m;
    m.type = readWord(head + sizeof magic + 4);
    m.payload = buffer.mid(at + headerSize, length);
    at += headerSize + length;
    return std::optional<Message>{std::move(m)};
}

} // namespace orvane::app::swayipc

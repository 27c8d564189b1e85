/*
 * Builds a short video file in memory and writes it to disk, so that a real player has something
 * to decode. Each frame is saved as a JPEG, then the headers, the frames and an index are put
 * together from nested chunks, and the finished bytes go out in one write. Sizes are stored ahead
 * of the data they describe, so each inner part is complete before the part around it is built.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <vector>

namespace orvane::app::testing {

// Six small frames, each of another colour round the hue circle: a clip whose frames differ.
inline std::vector<QImage> changingColourFrames() {
    std::vector<QImage> frames;
    for (int i = 0; i < 6; ++i) {
        QImage frame(64, 48, QImage::Format_RGB32);
        // The hues are 0, 60, 120, 180, 240 and 300 degrees, so the last frame also differs from
        // the first when the clip loops.
        frame.fill(QColor::fromHsv(i * 60, 200, 220));
        frames.push_back(frame);
    }
    return frames;
}

// Writes a small Motion-JPEG AVI file, enough for a real video to play in tests without
// shipping one or needing an encoder.
class AviWriter {
public:
    static bool write(const QString &path, const std::vector<QImage> &frames, int fps) {
        if (frames.empty())
            return false;
        // The headers carry one size for the whole clip, taken from the first frame, so the frames
        // must share it.
        const int w = frames.front().width();
        const int h = frames.front().height();
        std::vector<QByteArray> jpegs;
        for (const QImage &frame : frames) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!frame.save(&buffer, "JPEG", 90))
                return false;
            jpegs.push_back(bytes);
        }
        std::uint32_t largest = 0;
        for (const auto &j : jpegs)
            largest = std::max<std::uint32_t>(largest, static_cast<std::uint32_t>(j.size()));
        const auto count = static_cast<std::uint32_t>(jpegs.size());

        QByteArray avih;
        // The time per frame in microseconds, 83333 at 12 frames a second. It divides by fps,
        // which must therefore be above zero.
        put32(avih, 1000000u / static_cast<std::uint32_t>(fps));
        put32(avih, largest * static_cast<std::uint32_t>(fps));
        put32(avih, 0);
        put32(avih, 0x10); // has an index
        put32(avih, count);
        put32(avih, 0);
        put32(avih, 1);
        put32(avih, largest);
        put32(avih, static_cast<std::uint32_t>(w));
        put32(avih, static_cast<std::uint32_t>(h));
        for (int i = 0; i < 4; ++i)
            put32(avih, 0);

        QByteArray strh("vidsMJPG");
        put32(strh, 0);
        put32(strh, 0); // priority, language
        put32(strh, 0);
        // Scale and rate together give the speed as rate / scale, so 1 and 12 mean 12 frames a
        // second.
        put32(strh, 1);
        put32(strh, static_cast<std::uint32_t>(fps));
        put32(strh, 0);
        put32(strh, count);
        put32(strh, largest);
        put32(strh, 0xFFFFFFFFu);
        put32(strh, 0);
        put16(strh, 0);
        put16(strh, 0);
        put16(strh, static_cast<std::uint16_t>(w));
        put16(strh, static_cast<std::uint16_t>(h));

        QByteArray strf;
        put32(strf, 40);
        put32(strf, static_cast<std::uint32_t>(w));
        put32(strf, static_cast<std::uint32_t>(h));
        put16(strf, 1);
        put16(strf, 24);
        strf += "MJPG";
        put32(strf, static_cast<std::uint32_t>(w * h * 3));
        for (int i = 0; i < 4; ++i)
            put32(strf, 0);

        const QByteArray strl = list("strl", chunk("strh", strh) + chunk("strf", strf));
        const QByteArray hdrl = list("hdrl", chunk("avih", avih) + strl);

        QByteArray movi;
        QByteArray idx;
        for (const auto &j : jpegs) {
            idx += "00dc";
            put32(idx, 0x10);
            // Taken before this frame is appended, so it is where the frame's chunk begins. The
            // first is at 4. After a 701-byte JPEG, whose chunk takes 8 + 701 + 1 = 710 bytes, the
            // next is at 714.
            put32(idx, static_cast<std::uint32_t>(movi.size() + 4)); // from the "movi" tag
            put32(idx, static_cast<std::uint32_t>(j.size()));
            movi += chunk("00dc", j);
        }
        const QByteArray body = QByteArray("AVI ") + hdrl + list("movi", movi) + chunk("idx1", idx);
        QByteArray file("RIFF");
        // Counts everything after this field, the "AVI " tag included, but not the eight bytes of
        // "RIFF" and the size itself.
        put32(file, static_cast<std::uint32_t>(body.size()));
        file += body;

        QFile out(path);
        // A short write counts as failure too, since the byte count must match the whole file.
        return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
    }

private:
    static void put32(QByteArray &b, std::uint32_t v) {
        char raw[4];
        qToLittleEndian(v, raw);
        b.append(raw, 4);
    }
    static void put16(QByteArray &b, std::uint16_t v) {
        char raw[2];
        qToLittleEndian(v, raw);
        b.append(raw, 2);
    }
    static QByteArray chunk(const char *id, const QByteArray &data) {
        QByteArray out(id, 4);
        // The stored size leaves out the padding byte added below for odd data. Readers skip that
        // byte by rule, as chunks start at even offsets.
        put32(out, static_cast<std::uint32_t>(data.size()));
        out += data;
        if (data.size() % 2)
            out += '\0';
        return out;
    }
    static QByteArray list(const char *type, const QByteArray &data) {
        QByteArray out("LIST");
        // The four extra bytes are the list's type, which is counted as part of its content.
        put32(out, static_cast<std::uint32_t>(data.size() + 4));
        out += QByteArray(type, 4);
        out += data;
        return out;
    }
};

} // namespace orvane::app::testing

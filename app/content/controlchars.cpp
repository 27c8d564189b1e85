#include "content/controlchars.h"

namespace orvane::app {

namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isSeparator(char32_t c) {
    return c == 0x2028 || c == 0x2029;
}

bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Line feed, carriage return, tab, vertical tab, form feed, next line.
bool breaksOrSpaces(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || isSeparator(c);
}

QString hex(char32_t c, int digits) {
    return QString::number(c, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

} // namespace

bool actsOnTheLine(char32_t c) {
    return isControl(c) || isSeparator(c) || isBidiControl(c);
}

QString escapedForLine(QStringView text) {
    QString out;
    out.reserve(text.size());
    // Every character that acts on the line lies in the basic plane: code units are enough,
    // and a surrogate pair passes through whole.
    for (const QChar q : text) {
        const char32_t c = q.unicode();
        if (!actsOnTheLine(c)) {
            out.append(q);
            continue;
        }
        switch (c) {
        case U'\n':
            out.append(QLatin1String("\\n"));
            break;
        case U'\r':
            out.append(QLatin1String("\\r"));
            break;
        case U'\t':
            out.append(QLatin1String("\\t"));
            break;
        default:
            out.append(c <= 0xFF ? QLatin1String("\\x") + hex(c, 2)
                                 : QLatin1String("\\u") + hex(c, 4));
        }
    }
    return out;
}

QString oneLine(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar q : text) {
        const char32_t c = q.unicode();
        if (breaksOrSpaces(c))
            out.append(QLatin1Char(' '));
        else if (!isControl(c))
            out.append(q);
    }
    return out;
}

} // namespace orvane::app

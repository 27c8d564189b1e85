/*
 * Formats "and" lists and short dates through ICU and hands them back as Qt strings. Both public
 * functions fetch a formatter for the locale from a static cache, convert through UnicodeString
 * and fall back to a plainer form when ICU has no formatter to offer. The caches have no lock, so
 * the functions must stay on one thread.
 */
#include "report/localetext.h"

#include <unicode/dtptngen.h>
#include <unicode/listformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QDate>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::app {

namespace {

icu::Locale icuLocale(const QLocale &locale) {
    // Qt's C locale names no real language, so it is given US English, as is a tag that ICU
    // rejects.
    if (locale.language() == QLocale::C)
        return icu::Locale::getUS();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale l = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? l : icu::Locale::getUS();
}

icu::UnicodeString toICU(const QString &s) {
    // Both string classes hold UTF-16, so the units are copied without conversion. The length is
    // passed along, so an embedded null does not cut the text.
    return icu::UnicodeString(reinterpret_cast<const UChar *>(s.utf16()),
                              static_cast<int32_t>(s.size()));
}

QString fromICU(const icu::UnicodeString &s) {
    // getBuffer() does not promise a terminating null, hence the explicit length.
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// Making a formatter loads locale data, far more than formatting with it: the pane asks every
// second, so each locale's formatter is made once. The GUI thread is the only caller.
template <class T> using Cache = std::map<QString, std::unique_ptr<T>>;

const icu::ListFormatter *listFormatter(const QLocale &locale) {
    static Cache<icu::ListFormatter> cache;
    const QString key = locale.bcp47Name();
    auto it = cache.find(key);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::ListFormatter> f(icu::ListFormatter::createInstance(
            icuLocale(locale), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
        if (U_FAILURE(status))
            f.reset();
        // A failure is stored as a null pointer, so a locale without a formatter is tried once and
        // callers get null from then on. Entries are never removed, so the returned pointer stays
        // valid; the cache keeps ownership.
        it = cache.emplace(key, std::move(f)).first;
    }
    return it->second.get();
}

const icu::SimpleDateFormat *dayMonthFormat(const QLocale &locale) {
    static Cache<icu::SimpleDateFormat> cache;
    const QString key = locale.bcp47Name();
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::unique_ptr<icu::SimpleDateFormat> f;
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale l = icuLocale(locale);
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(l, status));
        if (U_SUCCESS(status)) {
            // The skeleton names the wanted fields, not their order: the generator answers with
            // the locale's own pattern, such as `MMM d` for US English and `d MMM` for British
            // English.
            const icu::UnicodeString pattern = generator->getBestPattern(u"dMMM", status);
            if (U_SUCCESS(status)) {
                f = std::make_unique<icu::SimpleDateFormat>(pattern, l, status);
                if (U_SUCCESS(status))
                    // The instant handed over is noon UTC of the date: read in UTC it is that
                    // date in every locale's calendar.
                    f->setTimeZone(*icu::TimeZone::getGMT());
                else
                    f.reset();
            }
        }
        // Reached on failure too, with f still null; dayAndMonth() then uses Qt's formatting.
        it = cache.emplace(key, std::move(f)).first;
    }
    return it->second.get();
}

} // namespace

QString andList(const QStringList &parts, const QLocale &locale) {
    const icu::ListFormatter *f = listFormatter(locale);
    if (!f)
        return parts.join(QStringLiteral(", "));
    // ICU takes a contiguous array of its own strings, so the parts are converted first and must
    // outlive the format call.
    std::vector<icu::UnicodeString> items;
    items.reserve(static_cast<std::size_t>(parts.size()));
    for (const QString &p : parts)
        items.push_back(toICU(p));
    icu::UnicodeString out;
    UErrorCode status = U_ZERO_ERROR;
    f->format(items.data(), static_cast<int32_t>(items.size()), out, status);
    return U_SUCCESS(status) ? fromICU(out) : parts.join(QStringLiteral(", "));
}

QString dayAndMonth(std::chrono::year_month_day date, const QLocale &locale) {
    const std::chrono::sys_days day{date};
    // ICU counts time in milliseconds since 1970 as a double. For 2 January 1970 the day count is
    // 1, which gives (86,400 + 43,200) * 1000 = 129,600,000. The date must be a real one: the
    // conversion to days would turn 30 February 2023 into 2 March.
    const double noon =
        (static_cast<double>(day.time_since_epoch().count()) * 86'400.0 + 43'200.0) * 1000.0;
    const icu::SimpleDateFormat *f = dayMonthFormat(locale);
    // The fallback has a fixed order of day before month, but still takes the month name from the
    // locale.
    if (!f)
        return locale.toString(QDate(static_cast<int>(date.year()),
                                     static_cast<int>(static_cast<unsigned>(date.month())),
                                     static_cast<int>(static_cast<unsigned>(date.day()))),
                               QStringLiteral("d MMM"));
    icu::UnicodeString out;
    f->format(noon, out);
    return fromICU(out);
}

} // namespace orvane::app

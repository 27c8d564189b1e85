/*
 * Two independent queries over a list of blocked attempts: one keeps those within a time range,
 * the other counts them per app and ranks the apps. The ranking groups by bundle ID, then sorts by
 * count, with the normalized app name and the bundle ID as tie-breakers.
 */
#include "orvane/stats/stats.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <unordered_map>

namespace orvane::Stats {

namespace {

// The name in canonical composition, as UTF-8. UTF-8 bytes compare in the order of the
// Unicode scalar values they encode (UTF-16 code units would not, past U+FFFF). Ill-formed
// bytes read as U+FFFD.
std::string nfcKey(const std::string &name) {
    // If ICU fails here or below, the raw name serves as the key, so sorting still works, just
    // without normalization.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return name;
    const icu::UnicodeString normalized =
        nfc->normalize(icu::UnicodeString::fromUTF8(
                           icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))),
                       status);
    if (U_FAILURE(status))
        return name;
    std::string out;
    normalized.toUTF8String(out);
    return out;
}

} // namespace

// The range is half-open: an attempt at exactly from is kept, one at exactly to is not, so
// adjacent ranges never share an attempt. Without to there is no upper limit. The order of list is
// kept.
std::vector<BlockedAttempt> attempts(std::span<const BlockedAttempt> list, Date from,
                                     std::optional<Date> to) {
    std::vector<BlockedAttempt> out;
    for (const BlockedAttempt &a : list)
        if (a.at >= from && (!to || a.at < *to))
            out.push_back(a);
    return out;
}

std::vector<AppAttemptCount> topApps(std::span<const BlockedAttempt> list) {
    std::vector<AppAttemptCount> counts;
    // The keys view the strings in list, which stay put while counts reallocates.
    std::unordered_map<std::string_view, std::size_t> index;
    for (const BlockedAttempt &a : list) {
        // A new ID is offered the next free slot, a known one keeps its own: IDs x, y, x get slots
        // 0, 1, 0 and end with counts 2 and 1. The app name comes from the first attempt seen.
        auto [it, added] = index.try_emplace(a.bundleID, counts.size());
        if (added)
            counts.push_back(AppAttemptCount{.bundleID = a.bundleID, .appName = a.appName});
        ++counts[it->second].count;
    }
    struct Ranked {
        std::string key;
        AppAttemptCount count;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(counts.size());
    // Each name is normalized once, not per comparison. Braced initializers run left to right, so
    // the key is built before c is moved from.
    for (AppAttemptCount &c : counts)
        ranked.push_back(Ranked{nfcKey(c.appName), std::move(c)});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.count.count != b.count.count)
            return a.count.count > b.count.count;
        if (a.key != b.key)
            return a.key < b.key;
        // Bundle IDs are unique here, so no two rows tie and the unstable sort gives a repeatable
        // order.
        return a.count.bundleID < b.count.bundleID;
    });
    std::vector<AppAttemptCount> out;
    out.reserve(ranked.size());
    for (Ranked &r : ranked)
        out.push_back(std::move(r.count));
    return out;
}

} // namespace orvane::Stats

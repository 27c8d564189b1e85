#pragma once

#include <QLocale>
#include <QString>

#include <map>
#include <mutex>
#include <type_traits>

namespace orvane::app {

// What `make` builds from the catalogue, kept once per language (the default locale's): a
// caller may hold on to the reference it gets, and one asking after a change of language gets
// that language's words. Each call site has a store of its own.
template <class Make> const std::invoke_result_t<Make> &perLanguage(Make make) {
    using Value = std::invoke_result_t<Make>;
    static std::mutex guard;
    static std::map<QString, const Value> byLanguage;
    const std::scoped_lock lock(guard);
    const QString language = QLocale().name();
    if (auto found = byLanguage.find(language); found != byLanguage.end())
        return found->second;
    return byLanguage.emplace(language, make()).first->second;
}

} // namespace orvane::app

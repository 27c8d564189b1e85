/*
 * Picks a scene for each mood with two memories. picked_ answers repeated questions about one
 * phase, while the last scene, from kept_ or the settings, keeps the next phase from repeating it.
 * With Keep::untilFlushed the choices reach the settings only through flush(), so the owner must
 * call it before this object goes away.
 */
#include "content/moodvariety.h"

#include <QRandomGenerator>
#include <QSettings>

#include <limits>

namespace orvane::app {

namespace {

// The stored last scene: a non-negative integer written by us, or nothing usable. Text is
// parsed strictly (digits only), so "2.5", "-1" or "two" count as nothing stored.
std::optional<std::int64_t> lastScene(const QVariant &value) {
    if (!value.isValid())
        return std::nullopt;
    const auto type = value.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
        type == QMetaType::ULongLong) {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        return ok && v >= 0 ? std::optional<std::int64_t>(v) : std::nullopt;
    }
    if (type != QMetaType::QString && type != QMetaType::QByteArray)
        return std::nullopt;
    const QString text = value.toString();
    // 18 digits always fit in 64 bits, so the conversion below cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toLongLong();
}

} // namespace

MoodVariety::MoodVariety(QSettings &settings, Draw draw, Keep keep)
    : settings_(settings), draw_(std::move(draw)), keep_(keep) {
    if (!draw_)
        draw_ = [](int n) { return static_cast<int>(QRandomGenerator::system()->bounded(n)); };
}

QString MoodVariety::settingsKey(Mood mood) {
    const std::string_view name = toString(mood);
    return QStringLiteral("moodScene.") +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

int MoodVariety::scene(Mood mood, std::optional<Date> startedAt) {
    const int n = static_cast<int>(scenes(mood).size());
    // Nothing to vary, so nothing is remembered or stored either.
    if (n < 2)
        return 0;
    if (auto it = picked_.find(mood); it != picked_.end() && it->second.startedAt == startedAt)
        return it->second.scene;

    const QString key = settingsKey(mood);
    // A scene not yet flushed is newer than the one in the settings, so it has to be looked up
    // first.
    const auto keptScene = kept_.find(key);
    const QVariant stored =
        keptScene != kept_.end() ? QVariant(keptScene->second) : settings_.value(key);
    int next = 0;
    if (const auto last = lastScene(stored)) {
        next = draw_(n);
        // A bad draw is clamped rather than trusted as an index.
        if (next < 0 || next >= n)
            next = 0;
        // With 4 scenes, last 3 and draw 3, this gives (3 + 1) % 4 = 0. A stored number beyond the
        // current scenes never matches and needs no step.
        if (next == *last)
            next = (next + 1) % n;
    }
    if (keep_ == Keep::atOnce)
        settings_.setValue(key, next);
    else
        kept_[key] = next;
    // One pick per mood: asking again about an earlier phase chooses anew.
    picked_[mood] = Pick{startedAt, next};
    return next;
}

void MoodVariety::flush() {
    for (const auto &[key, scene] : kept_)
        settings_.setValue(key, scene);
    kept_.clear();
}

} // namespace orvane::app

/*
 * Walks a list of idle-time sources, starting the next read only from the answer of the one
 * before, so it works whether sources answer at once or later.
 */
#include "platform/ports/idletimesource.h"

#include <QStringList>

#include <cmath>

namespace orvane::app {

FallbackIdleTimeSource::FallbackIdleTimeSource(std::vector<std::unique_ptr<IdleTimeSource>> sources)
    : sources_(std::move(sources)) {}

FallbackIdleTimeSource::~FallbackIdleTimeSource() = default;

void FallbackIdleTimeSource::read(Answer answer) {
    readFrom(0, std::move(answer));
}

void FallbackIdleTimeSource::readFrom(std::size_t index, Answer answer) {
    if (index >= sources_.size()) {
        answer(std::nullopt);
        return;
    }
    // Checked before `this` is touched, since the callback can outlive the chain.
    std::weak_ptr<bool> alive = alive_;
    sources_[index]->read([this, alive, index, answer](std::optional<double> seconds) {
        if (alive.expired())
            return;
        // A negative or non-finite reading is as good as none.
        if (seconds && std::isfinite(*seconds) && *seconds >= 0) {
            answer(seconds);
            return;
        }
        // With two sources, a first reading of -1 asks index 1; if that has none, index 2 ends the
        // chain with no value.
        readFrom(index + 1, answer);
    });
}

QString FallbackIdleTimeSource::name() const {
    QStringList names;
    for (const auto &s : sources_)
        names << s->name();
    return names.join(QStringLiteral(", then "));
}

} // namespace orvane::app

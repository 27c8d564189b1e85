#pragma once

#include "platform/ports/idletimesource.h"

#include <deque>

namespace orvane::app::test {

// Answers every read with `seconds` at once, or, when `deferred`, keeps the answers until the
// test calls answerAll().
class FakeIdleTimeSource final : public IdleTimeSource {
public:
    std::optional<double> seconds;
    bool deferred = false;
    int reads = 0;

    void read(Answer answer) override {
        ++reads;
        if (deferred)
            waiting_.push_back(std::move(answer));
        else
            answer(seconds);
    }
    QString name() const override { return QStringLiteral("fake"); }

    void answerAll() {
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto &a : waiting)
            a(seconds);
    }

private:
    std::deque<Answer> waiting_;
};

} // namespace orvane::app::test

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::app {

// Seconds since the user last touched the keyboard or the mouse. An answer may come at once or
// later; no value means the time cannot be read just now, which is not the same as "just
// now": callers must never treat it as 0.
class IdleTimeSource {
public:
    using Answer = std::function<void(std::optional<double> seconds)>;

    virtual ~IdleTimeSource() = default;

    // Calls `answer` exactly once, unless the source is destroyed first.
    virtual void read(Answer answer) = 0;
    // For log lines: where the time comes from.
    virtual QString name() const = 0;
};

// Asks each source in order and answers with the first value any of them gives, or none.
// Desktops differ in which service knows the idle time, so the first that answers wins.
class FallbackIdleTimeSource final : public IdleTimeSource {
public:
    explicit FallbackIdleTimeSource(std::vector<std::unique_ptr<IdleTimeSource>> sources);
    ~FallbackIdleTimeSource() override;

    void read(Answer answer) override;
    QString name() const override;

private:
    void readFrom(std::size_t index, Answer answer);

    std::vector<std::unique_ptr<IdleTimeSource>> sources_;
    // Gone with the chain: an answer arriving after it was destroyed does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace orvane::app

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orvane::app {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the GUI thread: the handler only writes the
// signal's number into a pipe, which the event loop reads. One per process.
class QuitSignals final : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(std::function<void(int signal)> onSignal, QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void(int)> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace orvane::app

#pragma once

#include "platform/ai/aistatus.h"
#include "platform/ai/modelserverclient.h"
#include "platform/ai/modelserversettings.h"
#include "platform/ports/timers.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QSettings;

namespace orvane::app {

// The one view of the model server's state for every window that shows it; made once by the
// composition root. status() never waits: it gives what the last probe (GET /v1/models) found.
// A probe runs at start() when an address is set, when a window that shows the status starts
// watching, every 5 s while one watches and the server is not ready yet, and at once after a
// change of the "modelServer/" settings. Without an address nothing is ever sent.
class ModelServerStatus final : public QObject {
    Q_OBJECT

public:
    static constexpr Seconds retryInterval = 5.0;

    ModelServerStatus(QSettings &settings, Timers &timers,
                      ModelServerClient::Resolver resolver = ModelServerClient::systemResolver(),
                      QObject *parent = nullptr);
    ~ModelServerStatus() override;

    AIStatus status() const { return status_; }
    // A probe is on its way.
    bool probing() const { return probing_.has_value(); }
    // The settings the status was last worked out from.
    const ModelServerSettings &settings() const { return settings_; }

    // The start-up probe.
    void start();
    // Probes now, unless one is on its way or there is nothing to ask.
    void requestProbe();
    // Reads the settings again and probes at once; for whoever writes a "modelServer/" key.
    void settingsChanged();

    // Held by a window while it shows the status: the first watch probes at once, and while
    // any is held the probe repeats until the server is ready.
    class Watch {
    public:
        ~Watch();
        Watch(const Watch &) = delete;
        Watch &operator=(const Watch &) = delete;

    private:
        friend class ModelServerStatus;
        explicit Watch(ModelServerStatus &status) : status_(&status) {}
        QPointer<ModelServerStatus> status_;
    };
    [[nodiscard]] std::unique_ptr<Watch> watch();

    // The status a probe's outcome gives.
    static AIStatus fromProbe(const Result<std::vector<std::string>> &listed, const QString &model);

signals:
    void statusChanged(AIStatus status);

private:
    void evaluate();
    void probe();
    void setStatus(AIStatus s);
    void updateRetry();

    QSettings &store_;
    Timers &timers_;
    ModelServerClient client_;
    ModelServerSettings settings_;
    AIStatus status_ = AIStatus::intelligenceOff;
    std::optional<ModelServerClient::RequestId> probing_;
    int watchers_ = 0;
    std::unique_ptr<TimerHandle> retry_;
};

} // namespace orvane::app

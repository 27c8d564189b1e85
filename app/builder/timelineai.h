#pragma once

#include "platform/ai/modelserverclient.h"

#include "orvane/plan/drafttimeline.h"
#include "orvane/plan/modelprotocol.h"
#include "orvane/plan/planassembler.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QSettings;

namespace orvane::app {

// The builder cannot ask any model: no usable address, or one that leads off this computer.
enum class AIFailure { unavailable };

// Why a proposal failed: the builder's own refusal, or the client's or the decoder's error.
using ProposeFailure = std::variant<AIFailure, orvane::Error>;

// The one-line text of a failure for the log, like Log::describe of an Error.
QString describe(const ProposeFailure &failure);
// What the user is told when the model cannot be used: "No model server on this computer can
// be used."
QString failureText(AIFailure failure);

// The builder's conversation with the model server, one per builder window: every request is
// sent with the earlier requests and the model's raw answers, so a follow-up ("Add more
// breaks") is read in their light. The answer is decoded strictly and handed with the request
// to the plan assembler. The conversation and the last draft's total change only when a
// request succeeds; when the conversation no longer fits the model's context it is dropped and
// the request asked once more, fresh. Destroying the object aborts its request, whose
// completion then never comes.
class TimelineAI final : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::expected<DraftTimeline, ProposeFailure>)>;

    TimelineAI(QSettings &settings, PlanNames names, MakeId makeId = Uuid::random,
               ModelServerClient::Resolver resolver = ModelServerClient::systemResolver(),
               QObject *parent = nullptr);
    ~TimelineAI() override;

    // Sends `request` (as given, untrimmed) and completes once, later on the event loop.
    // Fails with AIFailure::unavailable, sending nothing, when the address is empty or not on
    // this computer; a request longer than the cap is not sent either. One request at a time:
    // a second while one is on its way fails at once.
    void propose(const QString &request, Done done);
    // Drops the request on its way; its completion never comes.
    void cancel();
    bool working() const { return working_; }

    const std::vector<modelprotocol::Exchange> &transcript() const { return transcript_; }
    std::optional<std::int64_t> lastTotal() const { return lastTotal_; }

private:
    void ask(std::string request, bool fresh);
    void answered(const std::string &request, bool fresh, Result<QByteArray> body);
    void complete(std::expected<DraftTimeline, ProposeFailure> result);
    void later(std::expected<DraftTimeline, ProposeFailure> result);

    QSettings &settings_;
    PlanAssembler assembler_;
    ModelServerClient client_;
    std::vector<modelprotocol::Exchange> transcript_;
    std::optional<std::int64_t> lastTotal_;
    // The first model the server listed, when the settings name none.
    std::optional<std::string> listedModel_;
    bool working_ = false;
    Done done_;
    std::optional<ModelServerClient::RequestId> request_;
};

} // namespace orvane::app

/*
 * Turns a typed request into a draft timeline by way of a model server, one request at a time.
 * propose() checks the request and the address, ask() settles on a model and sends the chat,
 * answered() sorts the reply, and complete() hands the outcome to the caller's Done. working_,
 * done_ and request_ belong to the request under way; transcript_, lastTotal_ and listedModel_
 * carry over to the next. Refusals that propose() finds itself go through later(), so Done runs
 * only after propose() has returned.
 */
#include "builder/timelineai.h"

#include "platform/log/logdescribe.h"

#include "orvane/plan/plantext.h"

#include <QSettings>
#include <QTimer>

namespace orvane::app {

namespace {

ModelServerSettings::Address usable(const ModelServerSettings &s) {
    return ModelServerSettings::check(s.address);
}

Error builderError(Error::Kind kind, std::string message) {
    return modelServerError(kind, std::move(message));
}

} // namespace

QString failureText(AIFailure failure) {
    switch (failure) {
    case AIFailure::unavailable:
        return TimelineAI::tr("No model server on this computer can be used.");
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new failure is not handled.
    return TimelineAI::tr("No model server on this computer can be used.");
}

QString describe(const ProposeFailure &failure) {
    // One overload for each kind of failure: an alternative that neither accepts would not
    // compile.
    struct Describe {
        QString operator()(AIFailure f) const {
            return failureText(f) + QStringLiteral(" [TimelineAI.AIFailure ") +
                   QString::number(static_cast<int>(f)) + QStringLiteral("] unavailable");
        }
        QString operator()(const orvane::Error &e) const { return Log::describe(e); }
    };
    return std::visit(Describe{}, failure);
}

TimelineAI::TimelineAI(QSettings &settings, PlanNames names, MakeId makeId,
                       ModelServerClient::Resolver resolver, QObject *parent)
    : QObject(parent), settings_(settings), assembler_(std::move(names), std::move(makeId)),
      client_(std::move(resolver)) {}

TimelineAI::~TimelineAI() {
    cancel();
}

// Drops done_ without calling it, so the caller hears nothing more of the request. The
// conversation and the last total stay.
void TimelineAI::cancel() {
    client_.cancelAll();
    request_.reset();
    working_ = false;
    done_ = nullptr;
}

// `this` is the timer's context, so the call is dropped if the object goes first. The lambda is
// mutable because it moves its result out.
void TimelineAI::later(std::expected<DraftTimeline, ProposeFailure> result) {
    QTimer::singleShot(
        0, this, [this, result = std::move(result)]() mutable { complete(std::move(result)); });
}

void TimelineAI::complete(std::expected<DraftTimeline, ProposeFailure> result) {
    // After a cancel() working_ is false, and a result that arrives then is dropped.
    if (!working_)
        return;
    working_ = false;
    request_.reset();
    // Done is taken out and the state cleared before the call, so that Done may itself call
    // propose() and have it accepted.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(std::move(result));
}

void TimelineAI::propose(const QString &request, Done done) {
    if (working_) {
        // Answered by a timer of its own, not by later(): that ends in complete(), which would
        // finish the request under way and use up its done_.
        QTimer::singleShot(0, this, [done = std::move(done)] {
            done(std::unexpected(ProposeFailure(
                builderError(Error::Kind::serviceFailed, "A request is already on its way."))));
        });
        return;
    }
    // Set before the checks, since complete() drops even their refusals while working_ is false.
    working_ = true;
    done_ = std::move(done);
    const std::string text = request.toStdString();
    if (graphemeCount(text) > maxRequestGraphemes) {
        later(std::unexpected(ProposeFailure(
            builderError(Error::Kind::invalidValue, "The request is longer than " +
                                                        std::to_string(maxRequestGraphemes) +
                                                        " characters; it was not sent."))));
        return;
    }
    switch (usable(ModelServerSettings::read(settings_))) {
    case ModelServerSettings::Address::missing:
    case ModelServerSettings::Address::invalid:
    case ModelServerSettings::Address::notLoopback:
        later(std::unexpected(ProposeFailure(AIFailure::unavailable)));
        return;
    case ModelServerSettings::Address::loopback:
    // A host name is let through at this point; if the client then reports addressRefused,
    // answered() gives the same failure as the cases above.
    case ModelServerSettings::Address::hostName:
        break;
    }
    ask(text, false);
}

void TimelineAI::ask(std::string request, bool fresh) {
    const ModelServerSettings settings = ModelServerSettings::read(settings_);
    std::string model = settings.model.trimmed().toStdString();
    // The model named in the settings comes first, then the one remembered from an earlier
    // listing. With neither, the server's list is fetched, its first entry remembered, and ask()
    // called again with the same request.
    if (model.empty() && listedModel_)
        model = *listedModel_;
    if (model.empty()) {
        request_ = client_.listModels(settings, [this, request = std::move(request),
                                                 fresh](Result<std::vector<std::string>> ids) {
            if (!ids) {
                // A failed listing takes the same way as a failed chat, so request_ is cleared and
                // the error sorted in one place.
                answered(request, fresh, fail(std::move(ids.error())));
                return;
            }
            if (ids->empty()) {
                answered(request, fresh,
                         fail(builderError(Error::Kind::serviceFailed,
                                           "The model server lists no model.")));
                return;
            }
            listedModel_ = ids->front();
            ask(request, fresh);
        });
        return;
    }
    auto body = modelprotocol::requestBody(model, transcript_, request);
    if (!body) {
        // Through later(), because ask() can still be running inside propose().
        later(std::unexpected(ProposeFailure(std::move(body.error()))));
        return;
    }
    request_ = client_.chat(settings, QByteArray::fromStdString(*body),
                            [this, request = std::move(request), fresh](Result<QByteArray> r) {
                                answered(request, fresh, std::move(r));
                            });
}

void TimelineAI::answered(const std::string &request, bool fresh, Result<QByteArray> body) {
    request_.reset();
    if (!body) {
        Error e = std::move(body.error());
        switch (e.kind) {
        case Error::Kind::contextOverflow:
            // The conversation no longer fits: drop it, and ask once more with only this request.
            transcript_.clear();
            // `fresh` marks the second try: if the request overflows even without the
            // conversation, the error is reported and not tried again.
            if (!fresh) {
                ask(request, true);
                return;
            }
            break;
        case Error::Kind::addressRefused:
            complete(std::unexpected(ProposeFailure(AIFailure::unavailable)));
            return;
        case Error::Kind::keyNotFound:
        case Error::Kind::valueNotFound:
        case Error::Kind::typeMismatch:
        case Error::Kind::dataCorrupted:
        case Error::Kind::invalidValue:
        case Error::Kind::readFailed:
        case Error::Kind::writeFailed:
        case Error::Kind::serviceFailed:
        case Error::Kind::connectionFailed:
        case Error::Kind::timedOut:
        case Error::Kind::httpStatus:
        case Error::Kind::answerTooLarge:
            break;
        }
        complete(std::unexpected(ProposeFailure(std::move(e))));
        return;
    }
    auto content = modelprotocol::answerContent(
        std::string_view(body->constData(), std::size_t(body->size())));
    if (!content) {
        complete(std::unexpected(ProposeFailure(std::move(content.error()))));
        return;
    }
    auto intent = modelprotocol::decodeIntent(*content);
    if (!intent) {
        complete(std::unexpected(ProposeFailure(std::move(intent.error()))));
        return;
    }
    // lastTotal_ still holds the previous draft's minutes here and is replaced only afterwards. An
    // exchange enters the transcript only once its answer has been decoded, so a failed one is not
    // sent along with later requests.
    DraftTimeline draft = assembler_.draft(intent->intent(), request, lastTotal_);
    transcript_.push_back({request, std::move(*content)});
    lastTotal_ = draft.totalMinutes;
    // Last, because Done may propose again at once, and that request needs the updated transcript
    // and total.
    complete(std::move(draft));
}

} // namespace orvane::app

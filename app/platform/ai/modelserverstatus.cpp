/*
 * Keeps one status up to date from two sources: the settings, which evaluate judges without any
 * request, and the model list the server returns to probe. At most one probe runs at a time,
 * marked by probing_. Each change of status or of the number of watchers is followed by
 * updateRetry, which starts or drops the repeating timer. The timer only calls requestProbe, so it
 * passes the same checks as other callers.
 */
#include "platform/ai/modelserverstatus.h"

#include <QSettings>

#include <algorithm>

namespace orvane::app {

ModelServerStatus::ModelServerStatus(QSettings &settings, Timers &timers,
                                     ModelServerClient::Resolver resolver, QObject *parent)
    : QObject(parent), store_(settings), timers_(timers), client_(std::move(resolver)) {
    evaluate();
}

ModelServerStatus::~ModelServerStatus() = default;

ModelServerStatus::Watch::~Watch() {
    // The status object may be destroyed before a window lets go of its watch; the QPointer is
    // null then.
    if (!status_)
        return;
    --status_->watchers_;
    status_->updateRetry();
}

std::unique_ptr<ModelServerStatus::Watch> ModelServerStatus::watch() {
    ++watchers_;
    // Asked for whatever the current status is, so a server last found ready is checked again when
    // another window opens.
    requestProbe();
    updateRetry();
    return std::unique_ptr<Watch>(new Watch(*this));
}

void ModelServerStatus::start() {
    requestProbe();
}

void ModelServerStatus::requestProbe() {
    if (probing_)
        return;
    switch (ModelServerSettings::check(settings_.address)) {
    case ModelServerSettings::Address::loopback:
    case ModelServerSettings::Address::hostName:
        probe();
        return;
    case ModelServerSettings::Address::missing:
    case ModelServerSettings::Address::invalid:
    case ModelServerSettings::Address::notLoopback:
        return;
    }
}

void ModelServerStatus::settingsChanged() {
    // The old probe asked with the old settings, so its answer must not set the status. probing_
    // is cleared as well, since requestProbe does nothing while it is set.
    if (probing_)
        client_.cancel(*probing_);
    probing_.reset();
    evaluate();
    requestProbe();
    updateRetry();
}

void ModelServerStatus::evaluate() {
    settings_ = ModelServerSettings::read(store_);
    switch (ModelServerSettings::check(settings_.address)) {
    case ModelServerSettings::Address::missing:
        setStatus(AIStatus::intelligenceOff);
        return;
    case ModelServerSettings::Address::invalid:
    case ModelServerSettings::Address::notLoopback:
        setStatus(AIStatus::deviceNotEligible);
        return;
    case ModelServerSettings::Address::loopback:
    case ModelServerSettings::Address::hostName:
        // Not asked yet.
        setStatus(AIStatus::modelNotReady);
        return;
    }
}

void ModelServerStatus::probe() {
    // Copied into the callback so that the answer is judged by the model name that was set when
    // the probe began.
    const QString model = settings_.model;
    probing_ = client_.listModels(settings_, [this, model](Result<std::vector<std::string>> r) {
        // Cleared before setStatus, so that a slot run by statusChanged sees no probe on its way
        // and may request another. updateRetry comes last because it reads the new status.
        probing_.reset();
        setStatus(fromProbe(r, model));
        updateRetry();
    });
}

AIStatus ModelServerStatus::fromProbe(const Result<std::vector<std::string>> &listed,
                                      const QString &model) {
    if (listed) {
        // With no model chosen, one listed model is enough; a chosen name must match a listed one
        // exactly, letter case included.
        if (model.trimmed().isEmpty())
            return listed->empty() ? AIStatus::modelNotReady : AIStatus::ready;
        const std::string wanted = model.trimmed().toStdString();
        return std::find(listed->begin(), listed->end(), wanted) != listed->end()
                   ? AIStatus::ready
                   : AIStatus::modelNotReady;
    }
    switch (listed.error().kind) {
    case Error::Kind::addressRefused:
        return AIStatus::deviceNotEligible;
    case Error::Kind::httpStatus:
        // A 503 counts as a server that is not ready yet; other HTTP errors make it unavailable.
        // Both keep the retry going while a window watches.
        return listed.error().code == 503 ? AIStatus::modelNotReady : AIStatus::unavailable;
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
    case Error::Kind::answerTooLarge:
    case Error::Kind::contextOverflow:
        return AIStatus::unavailable;
    }
    return AIStatus::unavailable;
}

void ModelServerStatus::updateRetry() {
    // The two excluded statuses besides ready come from the address, or from a host name refused
    // as not local, so asking again waits for a settings change or a new watch.
    const bool wanted = watchers_ > 0 && status_ != AIStatus::ready &&
                        status_ != AIStatus::intelligenceOff &&
                        status_ != AIStatus::deviceNotEligible;
    if (!wanted) {
        retry_.reset();
        return;
    }
    // A running timer is kept, so repeated calls do not push its next tick back.
    if (!retry_)
        retry_ = timers_.every(retryInterval, [this] { requestProbe(); });
}

void ModelServerStatus::setStatus(AIStatus s) {
    if (s == status_)
        return;
    status_ = s;
    emit statusChanged(s);
}

} // namespace orvane::app

#pragma once

// What the session controller needs of the desktop, one small interface per adapter. The
// composition root passes the real backends in one Adapters value; tests pass recording fakes.

#include "orvane/model/stepmedia.h"
#include "orvane/platform/blocker.h"
#include "orvane/platform/breakpresenter.h"
#include "orvane/platform/interruptionmonitor.h"
#include "orvane/platform/movementverifier.h"
#include "orvane/session/effect.h"
#include "orvane/util/date.h"
#include "orvane/util/uuid.h"
#include "platform/ports/blockednoticepresenter.h"
#include "platform/ports/cuepresenter.h"
#include "platform/ports/restmediapresenter.h"

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;

namespace orvane::app {

enum class Sound;

// One try to reach an app that the running block hides, as the guard reports it.
struct BlockedTry {
    qint32 pid = 0;
    // Empty for an app without id (such apps are never hidden, so never reported either).
    QString appId;
    // The app's name in the user's language; may be empty.
    QString appName;
    QIcon icon;
    // The block whose rules hid the app.
    orvane::Uuid profileId;
};

class GuardPort : public orvane::Blocker {
public:
    // Lets one app through at once: allow list extended, deny list reduced, shown and raised.
    virtual void allow(const QString &appId) = 0;
    virtual void setOnBlocked(std::function<void(const BlockedTry &)> onBlocked) = 0;
};

class VerifierPort : public orvane::MovementVerifier {
public:
    // What the running check needs, as set by start().
    virtual std::int64_t requiredSeconds() const = 0;
};

class IdlePort : public orvane::InterruptionMonitor {
public:
    virtual void setDetectsInputIdle(bool on) = 0;
};

class SoundPort {
public:
    virtual ~SoundPort() = default;
    virtual void play(Sound sound, bool force) = 0;
    // A block's start sound by its key ("none" is never passed here).
    virtual void playKey(const QString &key, bool force) = 0;
    // Whether sounds are on in the settings (forced plays sound either way).
    virtual bool isEnabled() const = 0;
};

class NotifierPort {
public:
    virtual ~NotifierPort() = default;
    virtual void requestPermissionIfNeeded() = 0;
    virtual void schedule(orvane::Date at, orvane::NotificationKind kind) = 0;
    virtual void removeAllPending() = 0;
};

// The adapters the controller drives; owned by whoever builds the controller and outliving it.
struct Adapters {
    GuardPort *guard = nullptr;
    orvane::BreakPresenter *overlay = nullptr;
    BlockedNoticePresenter *notice = nullptr;
    VerifierPort *verifier = nullptr;
    IdlePort *idle = nullptr;
    SoundPort *sounds = nullptr;
    NotifierPort *notifier = nullptr;
    CuePresenter *cue = nullptr;
    RestMediaPresenter *restMedia = nullptr;
};

} // namespace orvane::app

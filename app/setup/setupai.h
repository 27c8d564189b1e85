#pragma once

#include "orvane/model/routine.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace orvane::app {

// What the setup needs of the AI builder, given by the host: whether a model can be used now,
// a request to check again, and the builder itself as a sheet over the setup window. The
// builder's model-server status object is wired to it by calling statusChanged() (or
// connecting its own change signal to it); the setup redraws its AI card and button then.
// Every hook may be left empty: no hook for `ready` means not ready.
struct SetupAIHooks {
    std::function<bool()> ready;
    std::function<void()> requestProbe;
    // Opens the builder window-modally over `parent` (a QDialog child of it, shown with
    // open()) and calls `done` once with the timeline it added, or with none when it closed
    // without one. Being the window's child, the sheet goes with the window, and with it its
    // request to the model; a `done` that still comes afterwards finds the window gone and is
    // dropped by the setup.
    std::function<void(QWidget *parent, std::function<void(std::optional<Routine>)> done)>
        openBuilder;
};

class SetupAI final : public QObject {
    Q_OBJECT

public:
    explicit SetupAI(SetupAIHooks hooks = {}, QObject *parent = nullptr)
        : QObject(parent), hooks_(std::move(hooks)) {}

    bool ready() const { return hooks_.ready && hooks_.ready(); }
    void requestProbe() {
        if (hooks_.requestProbe)
            hooks_.requestProbe();
    }
    bool canOpenBuilder() const { return static_cast<bool>(hooks_.openBuilder); }
    void openBuilder(QWidget *parent, std::function<void(std::optional<Routine>)> done) {
        if (hooks_.openBuilder)
            hooks_.openBuilder(parent, std::move(done));
    }
    void setHooks(SetupAIHooks hooks) {
        hooks_ = std::move(hooks);
        emit statusChanged();
    }

signals:
    // The model's status may have changed: read ready() again.
    void statusChanged();

private:
    SetupAIHooks hooks_;
};

} // namespace orvane::app

#pragma once

#include "orvane/model/routine.h"

#include <QWidget>

namespace orvane::app {

class SessionController;

// The editor of one timeline: it takes the stored timeline once as its working copy and saves
// the whole copy through the controller after every change that makes it differ. Showing
// another timeline makes a new editor.
class TimelineEditor : public QWidget {
    Q_OBJECT
public:
    TimelineEditor(SessionController &session, const Routine &routine, QWidget *parent = nullptr);

    Uuid routineId() const { return copy_.id; }
    const Routine &workingCopy() const { return copy_; }

private:
    SessionController &session_;
    Routine copy_;
};

} // namespace orvane::app

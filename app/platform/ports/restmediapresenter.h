#pragma once

#include <orvane/model/stepmedia.h>
#include <orvane/util/uuid.h>

#include <QString>

namespace orvane::app {

// The small window that shows a free break's picture or video while the break runs.
class RestMediaPresenter {
public:
    virtual ~RestMediaPresenter() = default;
    // Shows `media` in a window titled `title` for the step `stepID`. Nothing happens when
    // that step's window was already opened since the last hide(), even if the user closed it.
    virtual void show(const StepMedia &media, const QString &title, const Uuid &stepID) = 0;
    // Closes and forgets the window.
    virtual void hide() = 0;
};

} // namespace orvane::app

#pragma once

#include "platform/ports/panelplatform.h"
#include "platform/ports/restmediapresenter.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace orvane::app {

// The rest-media window: 760 by 480, titled by the step, floating above ordinary windows,
// the media from `mediaFolder` centred on black.
class RestMediaWindow final : public RestMediaPresenter {
public:
    RestMediaWindow(std::shared_ptr<PanelPlatform> platform, QString mediaFolder);
    ~RestMediaWindow() override;

    void show(const StepMedia &media, const QString &title, const Uuid &stepID) override;
    void hide() override;

    // The window owned now, also after the user closed it.
    QWidget *window() const { return window_; }
    std::optional<Uuid> shownStepID() const { return shownStepID_; }

    static constexpr QSize size{760, 480};
    static constexpr QSize minimumMediaSize{320, 200};

private:
    std::shared_ptr<PanelPlatform> platform_;
    QString mediaFolder_;
    QPointer<QWidget> window_;
    std::optional<Uuid> shownStepID_;
};

} // namespace orvane::app

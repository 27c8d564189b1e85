#pragma once

#include "platform/apps/installedapps.h"
#include "setup/setupflow.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QShortcut;

namespace orvane::app {

class AppLog;
class OVButton;
class SetupAI;
class StepHost;
class StepIndicatorView;

// What the host gives the setup window.
struct SetupWindowHost {
    // The installed apps, scanned when asked; called once, after the window's first frame.
    std::function<std::vector<InstalledApp>()> installedApps;
    // The language menu for the introduction's bottom bar; none leaves its place empty.
    std::function<QWidget *(QWidget *parent)> languageMenu;
    // The AI builder's status and sheet; none: the AI card stays off and no button shows.
    QPointer<SetupAI> ai;
};

// The setup window: the step indicator, the current step's page, which slides when the step
// changes, and the bottom bar with every button of the setup. Finishing hands the result to
// the controller once and closes the window; closing it otherwise hands nothing over.
class SetupWindow : public QWidget {
    Q_OBJECT

public:
    SetupWindow(SessionController &session, AppLog &log, SetupMode mode, Profile draft,
                SetupWindowHost host, QWidget *parent = nullptr);
    ~SetupWindow() override;

    static QString title(SetupMode mode);

    SetupFlow &flow() { return flow_; }
    QWidget *page() const;
    StepIndicatorView *indicator() const { return indicator_; }
    // The bottom bar's buttons of the current step, by their text ("Continue", "Back", …).
    OVButton *button(const QString &text) const;
    // The AI button while the bar shows it, else none.
    QWidget *aiButton() const;
    const std::vector<InstalledApp> &apps() const { return apps_; }
    bool appsLoaded() const { return appsLoaded_; }

signals:
    // The flow is over (finished or cancelled); the window closes right after.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *makePage(SetupStep step);
    void showStep(bool forward);
    void buildBar();
    void arrangeBar();
    void updateBar();
    void loadApps();
    void openBuilder();
    void defaultAction();
    void cancelAction();
    void finishFlow(bool start);

    SetupFlow flow_;
    SetupWindowHost host_;
    std::vector<InstalledApp> apps_;
    bool appsLoaded_ = false;
    bool loadAsked_ = false;

    QWidget *indicatorBox_;
    StepIndicatorView *indicator_;
    StepHost *host_view_;
    // The bar's parts stay for the window's life; each step shows the ones it has, with its
    // texts. A step changes from a click on them, so they are never rebuilt under it.
    QWidget *bar_;
    QHBoxLayout *barLayout_;
    OVButton *skip_ = nullptr;
    QWidget *language_ = nullptr;
    OVButton *secondary_ = nullptr;
    QWidget *hint_ = nullptr;
    QWidget *aiButton_ = nullptr;
    OVButton *primary_ = nullptr;
    std::function<void()> primaryAction_;
    std::function<void()> secondaryAction_;
    bool builderOpen_ = false;
};

} // namespace orvane::app

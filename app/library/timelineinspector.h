#pragma once

#include "library/timelineedits.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QWidget>

#include <vector>

class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace orvane::app {

class FlowRow;
class GroupLabel;
class IconDisc;
class OVButton;
class SegmentBar;
struct SegmentOption;
template <class T> class SegmentValues;
class SurfaceFrame;

// What the inspector shows: the editor's working copy and selection (any index) and the few
// facts of the session it needs.
struct InspectorInput {
    Routine routine;
    int selected = 0;
    bool isRunning = false; // this timeline is being run
    bool idle = true;       // no run at all
    std::vector<Profile> profiles;
    std::size_t timelineCount = 0;
    bool missingProfiles = false;
};

// The hint under the strictness choice.
QString strictnessHint(Strictness strictness);

// The side panel of the editor: the selected step with its actions, the loop and strictness
// rules, "Delete timeline", and the start bar. It owns no data: every change is handed to the
// editor as the whole edited copy. Its controls are made once and updated in place, so none
// is deleted while its own signal runs.
class TimelineInspector : public QWidget {
    Q_OBJECT

public:
    explicit TimelineInspector(QWidget *parent = nullptr);

    void setInput(InspectorInput input);
    const InspectorInput &input() const { return input_; }

    // The swap menu's items, one per block, made afresh each time it opens.
    void prepareSwapMenu();

    // For tests and assistive checks.
    QWidget *stepSection() const { return stepSection_; }
    QString stepHeaderText() const;
    OVButton *moveEarlierButton() const { return moveEarlier_; }
    OVButton *moveLaterButton() const { return moveLater_; }
    OVButton *duplicateButton() const { return duplicate_; }
    OVButton *removeButton() const { return remove_; }
    QLabel *stepTitle() const { return stepTitle_; }
    QLabel *stepCaption() const { return stepCaption_; }
    QLabel *ruleText() const { return rule_; }
    QToolButton *swapButton() const { return swap_; }
    QMenu *swapMenu() const { return swapMenu_; }
    OVButton *editBlockButton() const { return editBlock_; }
    SegmentBar *loopBar() const { return loopBar_; }
    SegmentBar *strictnessBar() const { return strictnessBar_; }
    QLabel *hintLabel() const { return hint_; }
    OVButton *deleteButton() const { return delete_; }
    OVButton *startButton() const { return start_; }
    QLabel *startCaption() const { return startCaption_; }

signals:
    // The copy and selection after a step action or a rule choice.
    void changeRequested(const TimelineEdit &edit);
    void deleteRequested();
    void editBlockRequested(const Uuid &blockId);
    void startRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The whole panel, made once; each part sets the members it makes.
    void build();
    QWidget *makeStepSection(QWidget *content);
    QHBoxLayout *makeStepHeader();
    SurfaceFrame *makeStepCard();
    QWidget *makeStepActions(QWidget *card);
    QVBoxLayout *makeRulesSection(QWidget *content);
    QVBoxLayout *makeLoopRule(QWidget *content);
    QVBoxLayout *makeStrictnessRule(QWidget *content);
    // A rule's title over its choice, each pick of which writes `field` of the copy.
    template <class T>
    QVBoxLayout *makeRule(const QString &title, std::vector<SegmentOption> options,
                          const SegmentValues<T> &values, T Routine::*field, SegmentBar *&bar,
                          QWidget *content);
    QVBoxLayout *makeStartBar();
    void refresh();
    void restyle();
    void request(const TimelineEdit &edit);

    InspectorInput input_;
    QWidget *stepSection_ = nullptr;
    QWidget *stepDivider_ = nullptr;
    GroupLabel *stepHeader_ = nullptr;
    QVBoxLayout *stepHeaderBox_ = nullptr;
    QString stepHeaderText_;
    OVButton *moveEarlier_ = nullptr;
    OVButton *moveLater_ = nullptr;
    OVButton *duplicate_ = nullptr;
    OVButton *remove_ = nullptr;
    SurfaceFrame *stepCard_ = nullptr;
    IconDisc *stepDisc_ = nullptr;
    QLabel *stepTitle_ = nullptr;
    QLabel *stepCaption_ = nullptr;
    QLabel *rule_ = nullptr;
    QToolButton *swap_ = nullptr;
    QMenu *swapMenu_ = nullptr;
    OVButton *editBlock_ = nullptr;
    SegmentBar *loopBar_ = nullptr;
    SegmentBar *strictnessBar_ = nullptr;
    QLabel *hint_ = nullptr;
    OVButton *delete_ = nullptr;
    OVButton *start_ = nullptr;
    QLabel *startCaption_ = nullptr;
    std::vector<QLabel *> secondaryLabels_;
    std::vector<QLabel *> primaryLabels_;
};

} // namespace orvane::app

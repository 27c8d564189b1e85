#pragma once

#include "builder/aibuildermodel.h"
#include "builder/sendbutton.h"
#include "orvane/model/routine.h"
#include "platform/ai/aistatus.h"
#include "platform/ai/modelserverstatus.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QSettings;
class QStackedWidget;
class QVBoxLayout;
class QVariantAnimation;

namespace orvane::app {

class AppLog;
class DraftEditor;
class OVButton;
class Presence;
class RockingMascot;
class SessionController;
class ThinkingCard;
class TimelineAI;
class Timers;

// The AI builder: describe a day, get a draft timeline from the model server on this
// computer, change it by asking or by hand, and add it to the library. Without a usable model
// server it says why instead. Closing it drops the conversation and aborts its request.
class AIBuilderView : public QWidget {
    Q_OBJECT
public:
    using OnDone = std::function<void(std::optional<Routine>)>;
    static constexpr QSize fixedSize{700, 640};

    // `propose` stands in for the model server in tests; by default the view talks to it
    // through its own TimelineAI.
    AIBuilderView(SessionController &session, ModelServerStatus &status, QSettings &settings,
                  Timers &timers, AppLog &log, OnDone onDone, Propose propose = {},
                  QWidget *parent = nullptr);
    ~AIBuilderView() override;

    // Who hears how the builder ended; only the footer calls it.
    void setOnDone(OnDone onDone) { onDone_ = std::move(onDone); }

    AIBuilderModel &model() { return *model_; }
    QPlainTextEdit *requestField() const { return input_; }
    SendButton *sendButton() const { return send_; }
    OVButton *cancelButton() const { return cancel_; }
    OVButton *undoButton() const { return undo_; }
    OVButton *addButton() const { return add_; }
    DraftEditor *editor() const { return editor_; }
    // What shows: the conversation or the panel that says why the builder cannot be used.
    bool showsConversation() const;
    QString unavailableText() const;
    QWidget *openSettingsButton() const { return openSettings_; }
    std::vector<QWidget *> exampleCards() const;
    QWidget *thinkingCard() const;
    QString errorText() const;
    // How the thinking card, the editor and a turn's bubble come and go.
    Presence &thinkingPresence() const;
    Presence &editorPresence() const;
    Presence *bubblePresence(std::size_t turn) const;
    RockingMascot *mascot() const { return mascot_; }

    // The status's message and whether it offers to open the settings.
    static QString statusMessage(AIStatus status);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void send();
    void refreshConversation();
    void refreshStatus();
    void refreshControls();
    void addTimeline();
    void scrollTo(QWidget *anchor);
    // The default way to ask for a draft: through the view's own TimelineAI.
    Propose proposeThroughOwnAI(QSettings &settings, const PlanNames &names);
    // The header and the pages above the footer.
    QWidget *makeMain();
    QWidget *makeHeader();
    // The conversation page: the scrolling conversation above the request row.
    QWidget *makeTalk();
    QScrollArea *makeConversation(QWidget *talk);
    QHBoxLayout *makeRequestRow(QWidget *talk);
    QWidget *makeExamples();
    QWidget *makeUnavailable();
    QWidget *makeFooter();
    void connectModel();
    void addShortcuts();

    SessionController &session_;
    ModelServerStatus &status_;
    Timers &timers_;
    OnDone onDone_;
    std::unique_ptr<TimelineAI> ai_;
    std::unique_ptr<AIBuilderModel> model_;
    std::unique_ptr<ModelServerStatus::Watch> watch_;

    QStackedWidget *pages_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QVBoxLayout *conversation_ = nullptr;
    QWidget *examples_ = nullptr;
    std::vector<QWidget *> exampleCards_;
    struct TurnViews {
        Uuid id;
        QWidget *bubble = nullptr;
        QWidget *reply = nullptr;
    };
    std::vector<TurnViews> turns_;
    ThinkingCard *thinking_ = nullptr;
    Presence *thinkingPresence_ = nullptr;
    QWidget *errorLine_ = nullptr;
    QLabel *error_ = nullptr;
    DraftEditor *editor_ = nullptr;
    Presence *editorPresence_ = nullptr;
    QWidget *bottom_ = nullptr;
    QPlainTextEdit *input_ = nullptr;
    SendButton *send_ = nullptr;
    QLabel *unavailable_ = nullptr;
    QWidget *openSettings_ = nullptr;
    OVButton *cancel_ = nullptr;
    OVButton *undo_ = nullptr;
    OVButton *add_ = nullptr;
    RockingMascot *mascot_ = nullptr;
    QVariantAnimation *scrolling_ = nullptr;
    bool wasWorking_ = false;
    bool added_ = false;
};

// The draft as it is added: a name of only white space counts as none, so the timeline takes
// "My timeline" and a block its kind's own name.
DraftTimeline draftForAdding(DraftTimeline draft, const PlanNames &names);

} // namespace orvane::app

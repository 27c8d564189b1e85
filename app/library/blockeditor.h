#pragma once

#include "library/blockeditormodel.h"
#include "library/librarycontext.h"

#include <orvane/model/profile.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QVBoxLayout;

namespace orvane::app {

class AppearancePicker;
class AppsPanel;
class DigitRoll;
class ExercisePanel;
class InfoChip;
class MediaPanel;
class ModePanel;
class OVButton;
class SessionController;
class SoundPanel;

// The editor of one block. It takes the stored block once as its working copy; every panel
// changes the copy through edit(), and each change that makes it differ saves the whole block
// through the controller at once. Showing another block makes a new editor.
class BlockEditor : public QWidget {
    Q_OBJECT

public:
    // Asks the pane to show another block, or none.
    using Select = std::function<void(std::optional<Uuid>)>;

    BlockEditor(SessionController &session, const Profile &block, const LibraryContext &context,
                Select select, QWidget *parent = nullptr);
    ~BlockEditor() override;

    Uuid blockId() const { return block_.id; }
    const Profile &block() const { return block_; }
    SessionController &session() const { return session_; }
    // Where the block's media and sounds are kept.
    const QString &mediaFolder() const { return context_.mediaFolder; }
    // The running session is on a focus step of this block.
    bool isRunning() const;

    // Changes the working copy; saves it whole when it now differs from before.
    void edit(const std::function<void(Profile &)> &change);
    // The same for a choice that comes with the library's spring (a rule card, a way the
    // screen closes): while its change is shown, springing() is true, and the panels animate
    // what it changes instead of showing it at once.
    void editWithSpring(const std::function<void(Profile &)> &change);
    bool springing() const { return springing_; }
    // The pane shows something else now: this editor goes once the event loop lets it, and
    // until then nothing that finishes late (an import, a chooser) writes through it.
    void retire();
    bool isRetired() const { return retired_; }

    // The apps panel's state, kept here so that it survives a change of rule and back.
    const std::vector<InstalledApp> &apps() const { return apps_; }
    AppFilter appFilter() const { return appFilter_; }
    void setAppFilter(AppFilter filter);
    const QString &search() const { return search_; }
    void setSearch(const QString &search);

    // The media pickers' and sound panel's imports; each result lands in the working copy,
    // and none at all once this editor is gone.
    void chooseMedia();
    void importDroppedMedia(const QString &path);
    void chooseSoundFile();
    // Plays through the controller, forced.
    void preview(const QString &key);

    // For tests, the gallery and the benchmarks.
    AppearancePicker *appearancePicker() const { return picker_; }
    QLineEdit *nameField() const { return name_; }
    std::vector<InfoChip *> infoChips() const { return {lengthChip_, ruleChip_, timelinesChip_}; }
    OVButton *minusButton() const { return minus_; }
    OVButton *plusButton() const { return plus_; }
    QString lengthText() const;
    QWidget *lengthValue() const { return lengthValue_; }
    const std::vector<QAbstractButton *> &presetChips() const { return presets_; }
    OVButton *duplicateButton() const { return duplicate_; }
    OVButton *deleteButton() const { return delete_; }
    DetailsPanel detailsKind() const { return detailsKind_; }
    QWidget *details() const { return details_; }
    ModePanel *modePanel() const { return modePanel_; }
    AppsPanel *appsPanel() const;
    ExercisePanel *exercisePanel() const;
    MediaPanel *mediaPanel() const;
    SoundPanel *soundPanel() const { return soundPanel_; }

signals:
    // The working copy changed; the panels show it anew.
    void blockChanged();
    void appsLoaded();
    void runningChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildLength();
    QWidget *buildFooter();
    void refresh();
    void syncDetails();

    SessionController &session_;
    Profile block_;
    LibraryContext context_;
    Select select_;
    std::vector<InstalledApp> apps_;
    AppFilter appFilter_ = AppFilter::chosen;
    QString search_;
    bool running_ = false;
    bool retired_ = false;
    bool springing_ = false;

    QVBoxLayout *column_ = nullptr;
    AppearancePicker *picker_ = nullptr;
    QLineEdit *name_ = nullptr;
    InfoChip *lengthChip_ = nullptr;
    InfoChip *ruleChip_ = nullptr;
    InfoChip *timelinesChip_ = nullptr;
    OVButton *minus_ = nullptr;
    OVButton *plus_ = nullptr;
    QWidget *lengthValue_ = nullptr;
    DigitRoll *lengthRoll_ = nullptr;
    std::vector<QAbstractButton *> presets_;
    ModePanel *modePanel_ = nullptr;
    QPointer<QWidget> details_;
    DetailsPanel detailsKind_ = DetailsPanel::apps;
    SoundPanel *soundPanel_ = nullptr;
    OVButton *duplicate_ = nullptr;
    OVButton *delete_ = nullptr;
};

} // namespace orvane::app

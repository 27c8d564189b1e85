#pragma once

#include "controller/sessioncontroller.h"
#include "shell/languagemenu.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSettings;
class QSlider;
class QSpinBox;
class QGroupBox;
class QVBoxLayout;

namespace orvane::app {

class AppLog;
class LoginItem;
class LaunchAtLoginToggle;
class OVButton;

// The title of an event sound in the settings: "Work starts", "Rest starts", …
QString soundTitle(Sound sound);

// The settings form, 440 points wide and as tall as its rows: how a timeline moves on after a
// break, whether apps stay hidden in the free part of a break, the daily goal, opening at
// login, the language, the sounds, and the model server of the timeline builder. Every control
// acts at once. The session settings and the goal go to the controller; the sound and model
// server settings to the user's settings file, read back through the readers the sound player
// and the builder use. Sound previews go through the controller.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int formWidth = 440;

    struct Context {
        QSettings *settings = nullptr;
        LoginItem *loginItem = nullptr;
        AppLog *log = nullptr;
        LanguageMenu::Context language;
        // After a "modelServer/" key was written.
        std::function<void()> modelServerChanged;
    };

    SettingsView(SessionController &session, Context context, QWidget *parent = nullptr);

    // Brings a section into view and gives its first control the focus.
    void showSection(SettingsSection section);

    // For tests and screenshots.
    QCheckBox *soundsToggle() const { return soundsEnabled_; }
    QSlider *volumeSlider() const { return volume_; }
    QSpinBox *goalStepper() const { return goal_; }
    QLabel *goalLabel() const { return goalLabel_; }
    QLineEdit *addressField() const { return address_; }
    QLabel *addressWarning() const { return warning_; }
    const std::vector<OVButton *> &playButtons() const { return playButtons_; }
    QWidget *volumeRow() const { return volumeRow_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    // The form's three sections, each with its controls connected.
    QGroupBox *makeGeneralSection();
    QGroupBox *makeSoundsSection();
    QWidget *makeVolumeRow();
    // A title and a play button for each event sound.
    void addSoundPreviews(QVBoxLayout &sounds);
    QGroupBox *makeModelServerSection();
    void retranslate();
    void pullSession();
    void pullSounds();
    void writeModelServer();
    void updateWarning();
    void fitHeight();

    SessionController &session_;
    Context context_;

    QGroupBox *general_ = nullptr;
    QCheckBox *autoStart_ = nullptr;
    QCheckBox *blockDuringBreak_ = nullptr;
    QLabel *goalLabel_ = nullptr;
    QSpinBox *goal_ = nullptr;
    LaunchAtLoginToggle *login_ = nullptr;
    QLabel *languageLabel_ = nullptr;
    LanguageMenu *language_ = nullptr;

    QGroupBox *sounds_ = nullptr;
    QCheckBox *soundsEnabled_ = nullptr;
    QWidget *volumeRow_ = nullptr;
    QLabel *speakerLow_ = nullptr;
    QLabel *speakerHigh_ = nullptr;
    QSlider *volume_ = nullptr;
    std::vector<QLabel *> soundTitles_;
    std::vector<OVButton *> playButtons_;

    QGroupBox *modelServer_ = nullptr;
    QLabel *addressLabel_ = nullptr;
    QLineEdit *address_ = nullptr;
    QLabel *modelLabel_ = nullptr;
    QLineEdit *model_ = nullptr;
    QLabel *timeoutLabel_ = nullptr;
    QSpinBox *timeout_ = nullptr;
    QLabel *warning_ = nullptr;
};

} // namespace orvane::app

/*
 * Builds the settings form once and then keeps its controls in step with the session controller
 * and the settings file. Values come in through the pull functions, which block the controls'
 * signals so that showing a value does not write it back; they go out through the handlers
 * connected to each control. Texts and tinted icons are set apart from the building, in
 * retranslate(), so a change of language or palette can redo them on the living widgets. The form
 * has a fixed size, so retranslate() and updateWarning() end by measuring it again.
 */
#include "shell/settingsview.h"

#include "platform/ai/modelserversettings.h"
#include "platform/sound/soundplayer.h"
#include "setup/gnomeextensionrow.h"
#include "shell/launchatlogin.h"
#include "theme/symbolicon.h"
#include "widgets/accessiblehidden.h"
#include "widgets/ovbutton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

// Sets the order of the preview rows. addSoundPreviews() pushes one title and one button for each
// entry, and retranslate() finds them again by the same index, so both must walk this array.
constexpr std::array allSounds{Sound::workStart,  Sound::restStart, Sound::healthStart,
                               Sound::healthDone, Sound::blocked,   Sound::sessionEnd};
// The slider works in thousandths: continuous to the eye, exact enough for a volume.
constexpr int sliderScale = 1000;

// The toggle's handler writes under this key and pullSounds() reads it back.
QString keySoundsEnabled() {
    return QStringLiteral("soundsEnabled");
}
// Holds the volume as a fraction, not in the slider's thousandths: 350 on the slider is stored as
// 0.35.
QString keySoundsVolume() {
    return QStringLiteral("soundsVolume");
}

} // namespace

// Translates on each call, so the result is in the language of that moment; whoever keeps it must
// ask again after a language change.
QString soundTitle(Sound sound) {
    switch (sound) {
    case Sound::workStart:
        return QCoreApplication::translate("SettingsView", "Work starts");
    case Sound::restStart:
        return QCoreApplication::translate("SettingsView", "Rest starts");
    case Sound::healthStart:
        return QCoreApplication::translate("SettingsView", "Health: time to move");
    case Sound::healthDone:
        return QCoreApplication::translate("SettingsView", "Exercise done");
    case Sound::blocked:
        return QCoreApplication::translate("SettingsView", "Blocked app");
    case Sound::sessionEnd:
        return QCoreApplication::translate("SettingsView", "Timeline ends");
    }
    // Reached only by a value that no case names. With no default above, a compiler that checks
    // switches can point out a sound added without a title.
    return {};
}

// build() has to come first, since the other three use the widgets it makes. The model server's
// fields are missing here because their section fills them itself.
SettingsView::SettingsView(SessionController &session, Context context, QWidget *parent)
    : QWidget(parent), session_(session), context_(std::move(context)) {
    build();
    retranslate();
    pullSession();
    pullSounds();
    // Both signals lead to one slot, which reads the settings and the goal together. Its blocked
    // signals keep a change announced here from being sent back to the controller.
    connect(&session_, &SessionController::settingsChanged, this, &SettingsView::pullSession);
    connect(&session_, &SessionController::dailyGoalChanged, this, &SettingsView::pullSession);
}

void SettingsView::build() {
    // Installed on the form before the sections are made: makeModelServerSection() already reaches
    // fitHeight(), which uses layout().
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(makeGeneralSection());
    outer->addWidget(makeSoundsSection());
    outer->addWidget(makeModelServerSection());
    setFixedWidth(formWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Measures a form whose labels are mostly still empty; retranslate() measures it again with
    // the texts in.
    fitHeight();
}

QGroupBox *SettingsView::makeGeneralSection() {
    general_ = new QGroupBox(this);
    auto *g = new QVBoxLayout(general_);
    autoStart_ = new QCheckBox(general_);
    blockDuringBreak_ = new QCheckBox(general_);
    for (QCheckBox *box : {autoStart_, blockDuringBreak_})
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    g->addWidget(autoStart_);
    g->addWidget(blockDuringBreak_);
    auto *goalRow = new QHBoxLayout;
    goalLabel_ = new QLabel(general_);
    // A label left to itself guesses whether its text is markup; this one shows a translation as
    // it is written.
    goalLabel_->setTextFormat(Qt::PlainText);
    goal_ = new QSpinBox(general_);
    goal_->setRange(1, 16);
    goal_->setSingleStep(1);
    goalRow->addWidget(goalLabel_, 1);
    goalRow->addWidget(goal_);
    g->addLayout(goalRow);
    login_ = new LaunchAtLoginToggle(*context_.loginItem, *context_.log, general_);
    g->addWidget(login_);
    g->addWidget(new GnomeExtensionRow(general_));
    auto *languageRow = new QHBoxLayout;
    languageLabel_ = new QLabel(general_);
    language_ = new LanguageMenu(session_, context_.language, general_);
    languageRow->addWidget(languageLabel_, 1);
    languageRow->addWidget(language_);
    g->addLayout(languageRow);

    // The controller takes the settings as a whole, so each handler copies the current ones,
    // changes its own field and leaves the others as they were.
    connect(autoStart_, &QCheckBox::toggled, this, [this](bool on) {
        SessionSettings next = session_.settings();
        next.autoStartNextFocus = on;
        session_.setSettings(next);
    });
    connect(blockDuringBreak_, &QCheckBox::toggled, this, [this](bool on) {
        SessionSettings next = session_.settings();
        next.blockDuringBreak = on;
        session_.setSettings(next);
    });
    // Fires while a number is being typed, too: entering 12 over the old goal sets 1 first and
    // then 12.
    connect(goal_, &QSpinBox::valueChanged, this,
            [this](int value) { session_.setDailyGoal(value); });
    return general_;
}

QGroupBox *SettingsView::makeSoundsSection() {
    sounds_ = new QGroupBox(this);
    auto *s = new QVBoxLayout(sounds_);
    soundsEnabled_ = new QCheckBox(sounds_);
    s->addWidget(soundsEnabled_);
    s->addWidget(makeVolumeRow());
    addSoundPreviews(*s);

    connect(soundsEnabled_, &QCheckBox::toggled, this, [this](bool on) {
        context_.settings->setValue(keySoundsEnabled(), on);
        // Reads the stored value back, which also enables or greys out the volume row.
        pullSounds();
    });
    connect(volume_, &QSlider::valueChanged, this, [this](int value) {
        // Written before the preview, which plays at the stored volume. The cast keeps the
        // fraction: as integers, 350 / 1000 would be 0.
        context_.settings->setValue(keySoundsVolume(), double(value) / sliderScale);
        // The player stops a sound before playing it again: dragging restarts the preview.
        session_.previewSound(Sound::workStart);
    });
    return sounds_;
}

QWidget *SettingsView::makeVolumeRow() {
    // A widget of its own rather than a bare layout, so that pullSounds() can disable the slider
    // and both speakers with one call.
    volumeRow_ = new QWidget(sounds_);
    auto *v = new QHBoxLayout(volumeRow_);
    v->setContentsMargins(0, 0, 0, 0);
    speakerLow_ = new QLabel(volumeRow_);
    speakerHigh_ = new QLabel(volumeRow_);
    volume_ = new QSlider(Qt::Horizontal, volumeRow_);
    // Runs from 100 to 1000, a volume of 0.1 to 1.0: the slider cannot be dragged to silence,
    // which is the checkbox's part.
    volume_->setRange(int(0.1 * sliderScale), sliderScale);
    // The speakers only show the slider's ends; the slider carries the name "Volume".
    hideFromAccessibility(speakerLow_);
    hideFromAccessibility(speakerHigh_);
    v->addWidget(speakerLow_);
    v->addWidget(volume_, 1);
    v->addWidget(speakerHigh_);
    return volumeRow_;
}

void SettingsView::addSoundPreviews(QVBoxLayout &sounds) {
    for (const Sound sound : allSounds) {
        auto *row = new QHBoxLayout;
        auto *title = new QLabel(sounds_);
        title->setTextFormat(Qt::PlainText);
        OVButtonStyle style;
        style.kind = buttonkind::Text{};
        // Made without text; retranslate() fills in the button and its title.
        auto *play = new OVButton(QString(), style, sounds_);
        play->setSymbol(QStringLiteral("play.circle"));
        row->addWidget(title);
        row->addStretch(1);
        row->addWidget(play);
        sounds.addLayout(row);
        soundTitles_.push_back(title);
        playButtons_.push_back(play);
        // Forced: a preview plays even with sounds off, at the stored volume.
        connect(play, &QAbstractButton::clicked, this,
                [this, sound] { session_.previewSound(sound); });
    }
}

QGroupBox *SettingsView::makeModelServerSection() {
    modelServer_ = new QGroupBox(this);
    auto *m = new QFormLayout(modelServer_);
    addressLabel_ = new QLabel(modelServer_);
    address_ = new QLineEdit(modelServer_);
    address_->setPlaceholderText(QStringLiteral("http://127.0.0.1:8080"));
    modelLabel_ = new QLabel(modelServer_);
    model_ = new QLineEdit(modelServer_);
    timeoutLabel_ = new QLabel(modelServer_);
    timeout_ = new QSpinBox(modelServer_);
    // Must precede setValue() below: a new spin box ends at 99 and would cut a longer stored limit
    // down to that.
    timeout_->setRange(ModelServerSettings::minimumTimeout, ModelServerSettings::maximumTimeout);
    warning_ = new QLabel(modelServer_);
    warning_->setTextFormat(Qt::PlainText);
    warning_->setWordWrap(true);
    m->addRow(addressLabel_, address_);
    m->addRow(modelLabel_, model_);
    m->addRow(timeoutLabel_, timeout_);
    m->addRow(warning_);

    // The stored values go in before the fields are connected: showing them writes nothing.
    const ModelServerSettings server = ModelServerSettings::read(*context_.settings);
    address_->setText(server.address);
    model_->setText(server.model);
    timeout_->setValue(server.timeoutSeconds);
    updateWarning();

    // The warning follows each keystroke, while the address and the model are stored only on Enter
    // or when the field loses the focus. The time limit is stored at each change.
    connect(address_, &QLineEdit::textChanged, this, &SettingsView::updateWarning);
    connect(address_, &QLineEdit::editingFinished, this, &SettingsView::writeModelServer);
    connect(model_, &QLineEdit::editingFinished, this, &SettingsView::writeModelServer);
    connect(timeout_, &QSpinBox::valueChanged, this, &SettingsView::writeModelServer);
    return modelServer_;
}

// Redoes whatever depends on the language or the palette. It runs once from the constructor and
// again from changeEvent(), so it may only set values on existing widgets, never create or connect
// them.
void SettingsView::retranslate() {
    autoStart_->setText(
        QCoreApplication::translate("SettingsView", "Start the next focus block on its own"));
    blockDuringBreak_->setText(QCoreApplication::translate(
        "SettingsView", "Keep apps blocked during the free part of a break"));
    languageLabel_->setText(QCoreApplication::translate("SettingsView", "Language"));
    sounds_->setTitle(QCoreApplication::translate("SettingsView", "Sounds"));
    soundsEnabled_->setText(
        QCoreApplication::translate("SettingsView", "Play a sound when a block changes"));
    volume_->setAccessibleName(QCoreApplication::translate("SettingsView", "Volume"));
    // The speakers are pixmaps with this colour painted in, so they do not follow a new palette
    // until they are drawn again here.
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    speakerLow_->setPixmap(
        symbolIcon(QStringLiteral("speaker.fill"), secondary).pixmap(QSize(16, 16)));
    speakerHigh_->setPixmap(
        symbolIcon(QStringLiteral("speaker.wave.3.fill"), secondary).pixmap(QSize(16, 16)));
    for (size_t i = 0; i < allSounds.size(); ++i) {
        const QString title = soundTitle(allSounds[i]);
        soundTitles_[i]->setText(title);
        playButtons_[i]->setText(QCoreApplication::translate("SettingsView", "Play"));
        // All these buttons read "Play"; the sound's title in the accessible name lets a screen
        // reader tell them apart, as in "Play Work starts".
        playButtons_[i]->setAccessibleName(
            QCoreApplication::translate("SettingsView", "Play %1").arg(title));
    }
    modelServer_->setTitle(QCoreApplication::translate("SettingsView", "Model server"));
    addressLabel_->setText(QCoreApplication::translate("SettingsView", "Address"));
    modelLabel_->setText(QCoreApplication::translate("SettingsView", "Model"));
    timeoutLabel_->setText(QCoreApplication::translate("SettingsView", "Time limit"));
    timeout_->setSuffix(QCoreApplication::translate("SettingsView", " s"));
    // The warning's text depends on the address, so it is chosen anew rather than set here; the
    // goal's label likewise needs its number from pullSession().
    updateWarning();
    pullSession();
    // Needed although updateWarning() has just measured the form: pullSession() set the goal's
    // label after that.
    fitHeight();
}

// Shows the controller's settings and goal. The blockers last to the end of the function; without
// them each set value would run its control's handler and go back to the controller.
void SettingsView::pullSession() {
    const QSignalBlocker a(autoStart_), b(blockDuringBreak_), c(goal_);
    autoStart_->setChecked(session_.settings().autoStartNextFocus);
    blockDuringBreak_->setChecked(session_.settings().blockDuringBreak);
    const int goal = int(session_.dailyGoal());
    goal_->setValue(goal);
    // %n takes the goal's number and also picks the plural form in a translation: a goal of 4
    // reads "Daily goal: 4 blocks".
    goalLabel_->setText(
        QCoreApplication::translate("SettingsView", "Daily goal: %n blocks", nullptr, goal));
}

// Reads through the player's own readers, so the form shows a missing or odd stored value the way
// the player takes it. Without the blocker on the slider, merely showing the volume would store it
// again and play a preview.
void SettingsView::pullSounds() {
    const bool enabled = SoundPlayer::enabledFrom(context_.settings->value(keySoundsEnabled()));
    const float volume = SoundPlayer::volumeFrom(context_.settings->value(keySoundsVolume()));
    const QSignalBlocker a(soundsEnabled_), b(volume_);
    soundsEnabled_->setChecked(enabled);
    // Rounds because a float seldom holds a decimal exactly: 0.35 comes back as 0.34999999, which
    // times 1000 would be cut to 349 instead of 350.
    volume_->setValue(int(std::lround(double(volume) * sliderScale)));
    volumeRow_->setEnabled(enabled);
}

// Writes all three values whichever field changed. Blanks at the ends are cut from what is stored,
// not from what the field shows. The callback may be empty and comes after the write, so a
// listener that reads the settings finds the new values.
void SettingsView::writeModelServer() {
    ModelServerSettings server;
    server.address = address_->text().trimmed();
    server.model = model_->text().trimmed();
    server.timeoutSeconds = timeout_->value();
    server.write(*context_.settings);
    if (context_.modelServerChanged)
        context_.modelServerChanged();
}

// Only advises: writeModelServer() stores the address whatever is said here. An empty field and a
// host name pass without a warning.
void SettingsView::updateWarning() {
    switch (ModelServerSettings::check(address_->text())) {
    case ModelServerSettings::Address::missing:
    case ModelServerSettings::Address::loopback:
    // Whether a name stays on this computer shows when the builder resolves it.
    case ModelServerSettings::Address::hostName:
        warning_->clear();
        warning_->hide();
        fitHeight();
        return;
    case ModelServerSettings::Address::notLoopback:
        warning_->setText(QCoreApplication::translate(
            "SettingsView", "This server is not on this computer. Orvane only asks a model "
                            "server on this computer, so the builder will not use it."));
        break;
    case ModelServerSettings::Address::invalid:
        warning_->setText(QCoreApplication::translate(
            "SettingsView", "This is not a server address, such as http://127.0.0.1:8080."));
        break;
    }
    // Comes before the measuring, since a layout gives a hidden widget no room.
    warning_->show();
    fitHeight();
}

void SettingsView::fitHeight() {
    // The form's own height at its fixed width: the window takes the form's size.
    QLayout *l = layout();
    // The warning wraps, so the height it needs depends on the width. The plain size hint serves
    // only when nothing in the layout wraps.
    const int height =
        l->hasHeightForWidth() ? l->totalHeightForWidth(formWidth) : l->totalSizeHint().height();
    setFixedHeight(height);
}

// Moves only the focus; the form is as tall as its sections, so there is nothing to scroll.
void SettingsView::showSection(SettingsSection section) {
    switch (section) {
    case SettingsSection::general:
        autoStart_->setFocus(Qt::OtherFocusReason);
        return;
    case SettingsSection::sounds:
        soundsEnabled_->setFocus(Qt::OtherFocusReason);
        return;
    case SettingsSection::modelServer:
        address_->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void SettingsView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // The palette counts as well as the language because of the tinted speaker icons.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        retranslate();
}

} // namespace orvane::app

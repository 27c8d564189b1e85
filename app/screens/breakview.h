#pragma once

#include "content/mood.h"
#include "screens/breakviewmodel.h"
#include "theme/animatedvalue.h"
#include "theme/paintlayer.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;

namespace orvane::app {

class BreakGauge;
class BreakNextLineView;
class EmergencyExitView;
class MoodBackdrop;
class MoodChip;
class MoodVariety;
class OVButton;
class SessionController;
class StateMascot;

// The whole content of one break panel: the mood's painted scene and, on the primary screen,
// what to do, the gauge, the next step, the skip control the strictness allows and the
// emergency exit; every other screen shows the scene and the gauge alone. It reads the
// session from the controller's change signals and sends only the skip and the emergency
// exit; it never holds a timer of its own beyond its one fade-in. A step's picture or video
// comes from `mediaFolder`.
class BreakView : public QWidget {
    Q_OBJECT

public:
    BreakView(SessionController &controller, MoodVariety &moods, const QString &mediaFolder,
              bool isPrimary, std::optional<Mood> moodOverride = std::nullopt,
              std::optional<std::int64_t> sceneOverride = std::nullopt, QWidget *parent = nullptr);
    ~BreakView() override;

    bool isPrimary() const { return isPrimary_; }
    const BreakViewModel &model() const { return model_; }
    BreakLayout currentLayout() const { return layout_; }
    bool isShowingEmergencyExit() const { return showingExit_; }
    std::optional<KeptLook> kept() const { return kept_; }

    // What the emergency-exit button does: the card with the typed exit instead of the
    // content, its field taking the keyboard.
    void openEmergencyExit();
    void closeEmergencyExit();

    // The opacity the content and chip are drawn at now, and how far the content sits below
    // its place (10 points before the fade-in, 0 after it and always under reduce motion).
    double contentOpacity() const;
    double contentOffset() const;
    bool isFadingIn() const { return fade_.isAnimating(); }

    MoodBackdrop *backdrop() const { return backdrop_; }
    QWidget *content() const { return content_; }
    MoodChip *chip() const { return chip_; }
    BreakGauge *gauge() const;
    OVButton *skipButton() const;
    OVButton *exitButton() const;
    EmergencyExitView *exitView() const;
    QLabel *headlineLabel() const;
    QLabel *instructionLabel() const;
    BreakNextLineView *nextLine() const;
    StateMascot *mascot() const;

    // The screen as it stands for the given fade-in: for pictures and the gallery, which
    // have no time to wait for it.
    void finishFadeIn();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Structure {
        BreakLayout layout = BreakLayout::plain;
        std::optional<StepMedia> media;
        bool mediaControls = true;
        bool orb = false;
        bool skip = false;
        bool exit = false;
        bool next = false;
        friend bool operator==(const Structure &, const Structure &) = default;
    };

    void refresh();
    void rebuildContent();
    void buildGaugeOnly();
    void buildExitCard();
    void buildPlain();
    void buildFull();
    QWidget *makeBottomBar();
    // How far down the chip reaches, with a gap below it; 0 on a screen without it.
    int chipClearance() const;
    void applyModel();
    void applyOpacity();
    void placeChildren();
    void startFadeIn();
    Structure structureOf(const BreakViewModel &model) const;

    SessionController &controller_;
    MoodVariety &moods_;
    QString mediaFolder_;
    bool isPrimary_;
    std::optional<Mood> moodOverride_;
    std::optional<std::int64_t> sceneOverride_;
    std::optional<KeptLook> kept_;
    bool shown_ = false;
    bool fadeStarted_ = false;
    bool showingExit_ = false;

    BreakViewModel model_;
    BreakLayout layout_ = BreakLayout::plain;
    std::optional<Structure> built_;
    AnimatedValue fade_{0.0};

    MoodBackdrop *backdrop_ = nullptr;
    QWidget *content_ = nullptr;
    MoodChip *chip_ = nullptr;
    QGraphicsOpacityEffect *contentEffect_ = nullptr;
    QGraphicsOpacityEffect *chipEffect_ = nullptr;
    // Parts of the content, none while its layout has no such part.
    QPointer<BreakGauge> gauge_;
    QPointer<OVButton> skip_;
    QPointer<OVButton> exit_;
    QPointer<EmergencyExitView> exitView_;
    QPointer<QLabel> headline_;
    QPointer<QLabel> instruction_;
    QPointer<BreakNextLineView> next_;
    QPointer<StateMascot> mascot_;
};

// The round gauge of the break: the breathing orb for a screen-closing break, the ring
// otherwise, with the time still to do in its middle. Assistive tools read it as one element.
class BreakGauge : public QWidget {
    Q_OBJECT

public:
    // `parent` is where the dial is drawn too; the gauge stays in it.
    BreakGauge(double diameter, QWidget *parent);
    ~BreakGauge() override;
    double diameter() const { return diameter_; }
    bool isOrb() const { return orb_; }
    QString text() const;
    // The orb's or ring's widget.
    QWidget *dial() const { return dial_.data(); }
    void apply(const BreakViewModel &model);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void build(bool orb);
    void follow();

    double diameter_;
    bool orb_ = false;
    QPointer<QWidget> dial_;
    QPointer<QWidget> label_;
};

// "Next: Deep work, 25 min" with the step's symbol disc, on a capsule.
class BreakNextLineView : public QWidget {
    Q_OBJECT

public:
    explicit BreakNextLineView(QWidget *parent = nullptr);
    const BreakNextLine &line() const { return line_; }
    void setLine(const BreakNextLine &line);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Drawn {
        BreakNextLine line;
        QPalette palette;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };
    QFont textFont() const;
    void paintLine(QPainter &p) const;
    BreakNextLine line_;
    PaintLayer<Drawn> layer_{PaintLayer<Drawn>::Where::caller};
};

} // namespace orvane::app

#pragma once

#include "platform/ports/blockednoticepresenter.h"
#include "screens/blockednoticemodel.h"
#include "theme/animatedvalue.h"
#include "theme/theme.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QWidget>

#include <memory>

namespace orvane::app {

class OVButton;

// Where each part of the notice lies, in the view's points, with the card at rest. The texts
// are measured by the caller; everything else follows from the model.
struct BlockedNoticeLayout {
    QSizeF size;   // the whole view: the card and the margin around it
    QRectF card;   // 440 wide, 12 in from every edge
    QRectF mascot; // 74 by 74
    QRectF badge;  // the app's icon, 32 by 32, before it shakes
    QRectF lock;   // the lock mark's circle
    QRectF headline;
    QRectF timeLine;
    QRectF track; // the block bar, 6 high
    double fill = 0;
    QRectF percent;
    QRectF back;
    QRectF allow;     // empty without the allow button
    QRectF dots;      // empty without dots
    QRectF countdown; // the countdown bar's area, 3 high
    friend bool operator==(const BlockedNoticeLayout &, const BlockedNoticeLayout &) = default;
};

inline constexpr double blockedNoticeCardWidth = 440;
inline constexpr double blockedNoticeMargin = 12;
inline constexpr double blockedNoticeCornerRadius = 22;
inline constexpr double blockedNoticeDrop = 24;

// The width the headline and the time line may fill.
double blockedNoticeColumnWidth();

// `headlineHeight` and `timeLineHeight`: the wrapped texts' heights at the column width;
// `percentSize`, `backSize`, `allowSize`: the measured percentage and the buttons' sizes.
BlockedNoticeLayout layoutBlockedNotice(const BlockedNoticeModel &model, double headlineHeight,
                                        double timeLineHeight, QSizeF percentSize, QSizeF backSize,
                                        QSizeF allowSize);

// How far the appearance has gone: `shown` 0…1 (a spring, so a little past 1 on the way),
// `shake` 0…1, `countdown` 1…0.
struct BlockedNoticeFrame {
    double shown = 1;
    double shake = 0;
    double countdown = 1;
    bool drops = true; // the card comes down from 24 points higher as it appears
};

// The card's offset and opacity for a frame.
double blockedNoticeCardOffset(const BlockedNoticeFrame &frame);
double blockedNoticeCardOpacity(const BlockedNoticeFrame &frame);
// The badge's sideways swing: twice left and right while its reach falls from 5 points to 0.
double blockedNoticeShakeOffset(double progress);

// The texts laid out once for the column width, and the app's picture prepared once.
struct BlockedNoticeArt {
    QTextLayout headline;
    QTextLayout timeLine;
    QImage icon; // desaturated, at the device's pixel ratio; null: the dashed symbol
};

// Paints everything of the notice but its two buttons; a negative countdown leaves the
// countdown bar out.
void paintBlockedNotice(QPainter &painter, const BlockedNoticeLayout &layout,
                        const BlockedNoticeModel &model, const BlockedNoticeArt &art,
                        const BlockedNoticeFrame &frame, const Theme &theme);

// Paints the countdown bar alone, over a card painted before.
void paintBlockedNoticeCountdown(QPainter &painter, const BlockedNoticeLayout &layout,
                                 double countdown, const Theme &theme);

// The app's icon at 32 points, its saturation down to 0.2; a null image when the icon has no
// picture at that size.
QImage desaturatedIcon(const QIcon &icon, double devicePixelRatio);

// The small card that tells the user, during a focus block, that the app they just tried to
// open is hidden. It keeps no timers and changes no session state: its buttons call the
// functions it was given, and its host hides it.
class BlockedNoticeView : public QWidget {
    Q_OBJECT

public:
    explicit BlockedNoticeView(BlockedNoticeContent content, QWidget *parent = nullptr);
    ~BlockedNoticeView() override;

    const BlockedNoticeModel &model() const { return model_; }
    const BlockedNoticeLayout &noticeLayout() const { return layout_; }
    const BlockedNoticeArt &art() const { return art_; }
    BlockedNoticeFrame frame() const;
    OVButton *backButton() const { return back_; }
    OVButton *allowButton() const { return allow_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void relayout();
    void placeButtons();
    void start();
    void repaintCountdown();

    BlockedNoticeContent content_;
    BlockedNoticeModel model_;
    BlockedNoticeLayout layout_;
    BlockedNoticeArt art_;
    double iconRatio_ = 0;
    OVButton *back_ = nullptr;
    OVButton *allow_ = nullptr;
    AnimatedValue shown_{0.0};
    AnimatedValue countdown_{1.0};
    QVariantAnimation shake_;
    double shakeProgress_ = 0;
    bool started_ = false;
    bool drops_ = true;
    int countdownPixels_ = -1;
    // The card without its countdown, kept once nothing else moves.
    QImage still_;
    bool stillDark_ = false;
    bool stillComposited_ = false;
};

// The notice's view for the notice panel.
QWidget *makeBlockedNoticeView(const BlockedNoticeContent &content);

} // namespace orvane::app

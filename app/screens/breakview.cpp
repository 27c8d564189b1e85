#include "screens/breakview.h"

#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "screens/breathorb.h"
#include "screens/emergencyexitview.h"
#include "screens/moodbackdrop.h"
#include "screens/moodchip.h"
#include "screens/moodring.h"
#include "theme/digitcells.h"
#include "theme/paintlayer.h"
#include "theme/shadow.h"
#include "theme/style.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "widgets/accessiblehidden.h"
#include "widgets/icondisc.h"
#include "widgets/mascotviews.h"
#include "widgets/ovbutton.h"
#include "widgets/stepmediaview.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double riseDistance = 10;
constexpr double fadeDelaySeconds = 0.15;
constexpr double fadeSeconds = 0.6;
constexpr double chipTop = 24;
constexpr double chipSize = 46;

QColor rgb(std::uint32_t hex) {
    return QColor::fromRgb((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

// The break reads light on dark whatever the desktop's appearance.
QPalette darkPalette(QPalette p) {
    const QColor window(0x0B, 0x0D, 0x12);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, QColor(0x1C, 0x1F, 0x26));
    p.setColor(QPalette::AlternateBase, QColor(0x24, 0x27, 0x2F));
    p.setColor(QPalette::Button, QColor(0x24, 0x27, 0x2F));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::PlaceholderText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 110));
    return p;
}

// A label whose text is kept as a picture: the scene animating behind it repaints it on every
// frame, and laying out and drawing its lines again each time costs far more than a copy.
// The picture is drawn as QLabel draws plain text without a frame or indent, again whenever
// anything it shows changes.
class PictureLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override {
        if (textFormat() != Qt::PlainText || frameWidth() > 0 || indent() > 0 ||
            !pixmap().isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        const Drawn key{text(),      font(),   palette(),      alignment(),     wordWrap(),
                        isEnabled(), margin(), contentsRect(), foregroundRole()};
        // The picture covers the lines' own box, with room for glyphs that reach past their
        // advance, not the label's whole width: a headline spans the screen, and each frame
        // copies the picture over the moving scene.
        // Laid out again only when what the label shows changes.
        if (!boundsFor_ || !(*boundsFor_ == key)) {
            const QRect lines =
                style()->itemTextRect(fontMetrics(), textArea(), textFlags(), isEnabled(), text());
            const int room = fontMetrics().height();
            bounds_ = lines.adjusted(-room, -room, room, room).intersected(rect());
            if (bounds_.isEmpty())
                bounds_ = rect();
            boundsFor_ = key;
        }
        layer_.paint(p, bounds_, key, [this](QPainter &lp) { drawText(lp); });
    }

private:
    QRect textArea() const {
        const int m = margin();
        return contentsRect().adjusted(m, m, -m, -m);
    }
    int textFlags() const {
        const Qt::LayoutDirection direction =
            text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        return static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
               (wordWrap() ? Qt::TextWordWrap : 0) |
               (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    }
    void drawText(QPainter &p) const {
        const QRect area = textArea();
        const int flags = textFlags();
        QStyleOption option;
        option.initFrom(this);
        // As a painter on the label itself would start.
        p.setFont(font());
        p.setLayoutDirection(layoutDirection());
        style()->drawItemText(&p, area, flags, option.palette, isEnabled(), text(),
                              foregroundRole());
    }

    struct Drawn {
        QString text;
        QFont font;
        QPalette palette;
        Qt::Alignment alignment;
        bool wordWrap = false;
        bool enabled = true;
        int margin = 0;
        QRect contents;
        QPalette::ColorRole role = QPalette::WindowText;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };
    PaintLayer<Drawn> layer_{PaintLayer<Drawn>::Where::caller};
    // The part of the label the picture covers, for the key it was worked out for.
    std::optional<Drawn> boundsFor_;
    QRect bounds_;
};

QLabel *textLabel(const QFont &font, double opacity, QWidget *parent) {
    auto *label = new PictureLabel(parent);
    // Step titles come from the user: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, withOpacity(Qt::white, opacity));
    label->setPalette(p);
    return label;
}

void addFlexibleSpace(QBoxLayout *layout, int atLeast) {
    layout->addItem(new QSpacerItem(0, atLeast, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// A space that grows like a flexible one but never gives up its least height.
void addFirmFlexibleSpace(QBoxLayout *layout, int atLeast) {
    layout->addItem(
        new QSpacerItem(0, atLeast, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
}

// A gap that keeps its full height where the screen has room and gives way down to `least`
// on a short one; it never grows past `full`, as the flexible spaces take what is left over.
void addYieldingSpace(QBoxLayout *layout, int least, int full) {
    layout->addSpacing(least);
    layout->addItem(new QSpacerItem(0, full - least, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

// The time still to do, as large as the gauge allows, and under the ring "keep moving".
class GaugeCentre final : public QWidget {
public:
    GaugeCentre(double diameter, bool keepMoving, QWidget *parent)
        : QWidget(parent), diameter_(diameter), keepMoving_(keepMoving) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hideFromAccessibility(this);
    }
    void setText(const QString &text) {
        if (text == text_)
            return;
        text_ = text;
        update();
    }
    QString text() const { return text_; }
    QSize sizeHint() const override {
        const double h = QFontMetricsF(clockFont(1.0)).height() +
                         (keepMoving_ ? QFontMetricsF(captionFont()).height() : 0.0);
        return {static_cast<int>(std::ceil(diameter_ * 0.76)), static_cast<int>(std::ceil(h))};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Figures this large are drawn as outlines, not from the glyph cache, and the scene
        // behind repaints them every frame: they are drawn again only when the text changes.
        layer_.paint(p, rect(), Drawn{text_, size()}, [this](QPainter &lp) { paintText(lp); });
    }

private:
    struct Drawn {
        QString text;
        QSize size;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };

    void paintText(QPainter &p) const {
        const double width = diameter_ * 0.76;
        // One line that shrinks to fit, down to half its size.
        double scale = 1.0;
        const double natural = digitCellsWidth(text_, QFontMetricsF(clockFont(1.0)));
        if (natural > width && natural > 0)
            scale = std::max(0.5, width / natural);
        const QFont clock = clockFont(scale);
        const double clockHeight = QFontMetricsF(clockFont(1.0)).height();
        p.setFont(clock);
        p.setPen(Qt::white);
        paintDigitCells(p, QRectF(0, 0, this->width(), clockHeight), Qt::AlignHCenter, text_);
        if (keepMoving_) {
            p.setFont(captionFont());
            p.setPen(withOpacity(Qt::white, 0.75));
            p.drawText(QRectF(0, clockHeight, this->width(), height() - clockHeight),
                       Qt::AlignHCenter | Qt::AlignTop,
                       QCoreApplication::translate("BreakView", "keep moving"));
        }
    }

    QFont clockFont(double scale) const { return Theme::timerFont(0.26 * diameter_ * scale); }
    static QFont captionFont() { return textFont(TextStyle::title3); }

    double diameter_;
    bool keepMoving_;
    QString text_;
    PaintLayer<Drawn> layer_{PaintLayer<Drawn>::Where::caller};
};

// The step's picture or video with its soft shadow below.
class MediaWithShadow final : public QWidget {
public:
    MediaWithShadow(const StepMedia &media, const QString &mediaFolder,
                    LoopingVideo::Controls controls, QWidget *parent)
        : QWidget(parent) {
        view_ = new StepMediaView(media, mediaFolder, 24, this, controls);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    StepMediaView *view() const { return view_; }

protected:
    void resizeEvent(QResizeEvent *) override {
        // Room for the shadow: it falls 10 down and spreads 30 around.
        view_->setGeometry(rect().adjusted(0, 0, 0, -10));
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        ShadowCache::shared().paintRoundedRect(p, QRectF(view_->geometry()), 24,
                                               QColor(0, 0, 0, 115), 30, QPointF(0, 10));
    }

private:
    StepMediaView *view_;
};

} // namespace

// ---- BreakGauge

BreakGauge::BreakGauge(double diameter, QWidget *parent) : QWidget(parent), diameter_(diameter) {
    setAccessibleName(QCoreApplication::translate("BreakView", "Break"));
    build(false);
}

BreakGauge::~BreakGauge() {
    delete dial_.data();
}

void BreakGauge::build(bool orb) {
    delete dial_.data();
    orb_ = orb;
    auto *centre = new GaugeCentre(diameter_, !orb, nullptr);
    label_ = centre;
    // The dial lives beside this placeholder, not inside it: its glow, halo and bloom reach
    // past the gauge's square, and a parent of the gauge's own size would cut them off.
    QWidget *host = parentWidget();
    if (orb) {
        auto *o = new BreathOrb(diameter_, host);
        o->setCenter(centre);
        dial_ = o;
    } else {
        auto *r = new MoodRing(diameter_, host);
        r->setCenter(centre);
        dial_ = r;
    }
    // The gauge is one element: its label says everything its parts show.
    hideFromAccessibility(dial_);
    follow();
}

void BreakGauge::follow() {
    if (!dial_)
        return;
    dial_->setGeometry(geometry());
    dial_->setVisible(!isHidden());
    dial_->raise();
}

QString BreakGauge::text() const {
    if (auto *centre = dynamic_cast<GaugeCentre *>(label_.data()))
        return centre->text();
    return {};
}

void BreakGauge::apply(const BreakViewModel &model) {
    if (model.orb != orb_)
        build(model.orb);
    if (auto *centre = dynamic_cast<GaugeCentre *>(label_.data()))
        centre->setText(model.gaugeText);
    if (auto *o = qobject_cast<BreathOrb *>(dial_.data())) {
        o->setTint(rgb(model.tint));
        o->setProgress(model.progress);
    } else if (auto *r = qobject_cast<MoodRing *>(dial_.data())) {
        r->setTint(rgb(model.ringTint));
        // Past 1 still counts as done; the view model has limited NaN and infinity already.
        r->setProgress(model.done ? 1.0 : model.progress);
    }
    setAccessibleName(model.gaugeAccessibleLabel);
}

QSize BreakGauge::sizeHint() const {
    const int side = static_cast<int>(std::ceil(diameter_));
    return {side, side};
}

void BreakGauge::resizeEvent(QResizeEvent *) {
    follow();
}

void BreakGauge::moveEvent(QMoveEvent *) {
    follow();
}

void BreakGauge::showEvent(QShowEvent *) {
    follow();
}

void BreakGauge::hideEvent(QHideEvent *) {
    if (dial_)
        dial_->hide();
}

// ---- BreakNextLineView

BreakNextLineView::BreakNextLineView(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont BreakNextLineView::textFont() const {
    return orvane::app::textFont(TextStyle::callout, FontWeight::medium);
}

void BreakNextLineView::setLine(const BreakNextLine &line) {
    if (line == line_)
        return;
    line_ = line;
    setAccessibleName(line.text);
    updateGeometry();
    update();
}

QSize BreakNextLineView::sizeHint() const {
    const QFontMetricsF fm(textFont());
    const double w = 6 + 24 + 8 + fm.horizontalAdvance(line_.text) + 14;
    return {static_cast<int>(std::ceil(w)), 36};
}

void BreakNextLineView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The scene behind repaints this line on every frame; its capsule and text are laid out
    // and drawn again only when they change.
    layer_.paint(p, rect(), Drawn{line_, palette()}, [this](QPainter &lp) { paintLine(lp); });
}

void BreakNextLineView::paintLine(QPainter &p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Theme theme = Theme::fromPalette(palette());
    paintOvCapsule(p, QRectF(rect()), std::nullopt, theme);
    paintIconDisc(p, QRectF(6, 6, 24, 24), line_.symbol, Theme::color(line_.fill),
                  Theme::color(line_.onFill));
    p.setFont(textFont());
    p.setPen(Qt::white);
    const QRectF text(6 + 24 + 8, 0, width() - (6 + 24 + 8) - 14, height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(textFont()).elidedText(line_.text, Qt::ElideRight, text.width()));
}

// ---- BreakView

BreakView::BreakView(SessionController &controller, MoodVariety &moods, const QString &mediaFolder,
                     bool isPrimary, std::optional<Mood> moodOverride,
                     std::optional<std::int64_t> sceneOverride, QWidget *parent)
    : QWidget(parent), controller_(controller), moods_(moods), mediaFolder_(mediaFolder),
      isPrimary_(isPrimary), moodOverride_(moodOverride), sceneOverride_(sceneOverride) {
    setObjectName(QStringLiteral("breakView"));
    setPalette(darkPalette(palette()));
    setAccessibleName(QCoreApplication::translate("BreakView", "Break"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    backdrop_ = new MoodBackdrop(Mood::move, 0, this);
    backdrop_->setCalendar(controller.calendar());
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("breakContent"));
    if (isPrimary_) {
        chip_ = new MoodChip(Mood::move, QStringLiteral("figure.walk"), QString(), Qt::white,
                             chipSize, this);
    }

    connect(&fade_, &AnimatedValue::changed, this, [this] { applyOpacity(); });
    for (auto signal :
         {&SessionController::stateChanged, &SessionController::nowChanged,
          &SessionController::movementProgressChanged, &SessionController::profilesChanged})
        connect(&controller_, signal, this, [this] { refresh(); });
    refresh();
}

BreakView::~BreakView() = default;

BreakGauge *BreakView::gauge() const {
    return gauge_.data();
}

OVButton *BreakView::skipButton() const {
    return skip_.data();
}

OVButton *BreakView::exitButton() const {
    return exit_.data();
}

EmergencyExitView *BreakView::exitView() const {
    return exitView_.data();
}

QLabel *BreakView::headlineLabel() const {
    return headline_.data();
}

QLabel *BreakView::instructionLabel() const {
    return instruction_.data();
}

BreakNextLineView *BreakView::nextLine() const {
    return next_.data();
}

StateMascot *BreakView::mascot() const {
    return mascot_.data();
}

BreakView::Structure BreakView::structureOf(const BreakViewModel &model) const {
    Structure s;
    s.layout = breakLayout(model, isPrimary_, showingExit_);
    if (s.layout == BreakLayout::full) {
        s.media = model.media;
        s.mediaControls = model.mediaControls;
    }
    s.orb = model.orb;
    s.skip = model.skip.shown;
    s.exit = model.emergencyExit;
    s.next = model.next.has_value();
    return s;
}

void BreakView::refresh() {
    BreakViewInputs in;
    in.state = controller_.state();
    in.now = controller_.now();
    in.movementProgress = controller_.movementProgress();
    in.profiles = controller_.profiles();
    in.isPrimary = isPrimary_;
    in.moodOverride = moodOverride_;
    in.sceneOverride = sceneOverride_;
    in.kept = kept_;
    in.shown = shown_;
    in.scene = [this](Mood mood, std::optional<Date> startedAt) {
        return moods_.scene(mood, startedAt);
    };
    model_ = makeBreakViewModel(in);
    if (model_.keepsLook)
        kept_ = KeptLook{model_.mood, model_.scene};

    const Structure s = structureOf(model_);
    if (!built_ || *built_ != s) {
        built_ = s;
        layout_ = s.layout;
        rebuildContent();
    }
    applyModel();
}

void BreakView::rebuildContent() {
    // A new content widget each time: the old one goes with everything it held, once control
    // is back in the event loop, as the click that asked for the change may come from inside it.
    QWidget *old = content_;
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("breakContent"));
    contentEffect_ = nullptr;
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    gauge_.clear();
    skip_.clear();
    exit_.clear();
    exitView_.clear();
    headline_.clear();
    instruction_.clear();
    next_.clear();
    mascot_.clear();

    switch (layout_) {
    case BreakLayout::gaugeOnly:
        buildGaugeOnly();
        break;
    case BreakLayout::exitCard:
        buildExitCard();
        break;
    case BreakLayout::plain:
        buildPlain();
        break;
    case BreakLayout::full:
        buildFull();
        break;
    }
    content_->lower();
    backdrop_->lower();
    placeChildren();
    content_->show();
    applyOpacity();
}

int BreakView::chipClearance() const {
    constexpr int gap = 12;
    return chip_ ? static_cast<int>(chipTop) + chip_->sizeHint().height() + gap : 0;
}

void BreakView::buildGaugeOnly() {
    auto *layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    gauge_ = new BreakGauge(220, content_);
    layout->addWidget(gauge_, 0, Qt::AlignCenter);
}

void BreakView::buildExitCard() {
    auto *layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *card = new SurfaceFrame(surface::Card{20, std::nullopt}, content_);
    // As wide as it may be: 520, or the screen less its padding on a narrow one.
    card->setFixedWidth(std::min(520, std::max(0, width() - 64)));
    card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *inner = new QVBoxLayout(card);
    inner->setContentsMargins(32, 32, 32, 32);
    exitView_ = new EmergencyExitView(
        controller_,
        [this] {
            // The cancel may come from inside the card's own key handling.
            QMetaObject::invokeMethod(
                this, [this] { closeEmergencyExit(); }, Qt::QueuedConnection);
        },
        card);
    inner->addWidget(exitView_);
    layout->addWidget(card, 0, Qt::AlignCenter);
}

QWidget *BreakView::makeBottomBar() {
    auto *bar = new QWidget(content_);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(48, 0, 48, 32);
    const OVButtonStyle style{buttonkind::Secondary{}, false, QColor(Qt::white)};
    if (model_.emergencyExit) {
        exit_ =
            new OVButton(QCoreApplication::translate("BreakView", "Emergency exit"), style, bar);
        exit_->setSymbol(QStringLiteral("exclamationmark.octagon"));
        exit_->setObjectName(QStringLiteral("emergencyExitButton"));
        connect(exit_, &QAbstractButton::clicked, this, [this] { openEmergencyExit(); });
        row->addWidget(exit_);
    }
    row->addStretch();
    if (model_.skip.shown) {
        skip_ = new OVButton(model_.skip.title, style, bar);
        skip_->setObjectName(QStringLiteral("skipButton"));
        connect(skip_, &QAbstractButton::clicked, this,
                [this] { controller_.send(ev::SkipBreakRequested{}); });
        row->addWidget(skip_);
    }
    return bar;
}

void BreakView::buildPlain() {
    auto *column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The chip stands over the top of the screen: the mascot starts below it, however short
    // the screen, and the gaps around the gauge give way first.
    addFirmFlexibleSpace(column, std::max(24, chipClearance()));
    mascot_ = new StateMascot(model_.mascotPhase, 120, content_);
    column->addWidget(mascot_, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    headline_ =
        textLabel(Theme::font({50, FontWeight::bold, FontDesign::rounded, false}), 1.0, content_);
    column->addWidget(headline_);
    column->addSpacing(8);
    instruction_ = textLabel(textFont(TextStyle::title2), 0.82, content_);
    column->addWidget(instruction_, 0, Qt::AlignHCenter);
    addYieldingSpace(column, 16, 48);
    gauge_ = new BreakGauge(280, content_);
    column->addWidget(gauge_, 0, Qt::AlignHCenter);
    addYieldingSpace(column, 16, 48);
    if (model_.next) {
        next_ = new BreakNextLineView(content_);
        column->addWidget(next_, 0, Qt::AlignHCenter);
    }
    addFlexibleSpace(column, 24);
    column->addWidget(makeBottomBar());
}

void BreakView::buildFull() {
    auto *column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    // The picture starts below the chip that stands over the top of the screen.
    row->setContentsMargins(48, std::max(48, chipClearance()), 48, 48);
    row->setSpacing(32);
    auto *media = new MediaWithShadow(*model_.media, mediaFolder_,
                                      model_.mediaControls ? LoopingVideo::Controls::floating
                                                           : LoopingVideo::Controls::none,
                                      content_);
    media->setObjectName(QStringLiteral("breakMedia"));
    row->addWidget(media, 1);
    auto *side = new QWidget(content_);
    side->setFixedWidth(340);
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->setSpacing(24);
    sideColumn->addStretch();
    headline_ =
        textLabel(Theme::font({36, FontWeight::semibold, FontDesign::rounded, false}), 1.0, side);
    sideColumn->addWidget(headline_);
    gauge_ = new BreakGauge(220, side);
    sideColumn->addWidget(gauge_, 0, Qt::AlignHCenter);
    instruction_ = textLabel(textFont(TextStyle::title3), 0.82, side);
    sideColumn->addWidget(instruction_);
    if (model_.next) {
        next_ = new BreakNextLineView(side);
        sideColumn->addWidget(next_, 0, Qt::AlignHCenter);
    }
    sideColumn->addStretch();
    row->addWidget(side, 0, Qt::AlignVCenter);
    column->addLayout(row, 1);
    column->addWidget(makeBottomBar());
}

void BreakView::applyModel() {
    backdrop_->setMood(model_.mood, model_.scene);
    const QColor tint = rgb(model_.tint);
    if (gauge_)
        gauge_->apply(model_);
    if (headline_)
        headline_->setText(model_.headline);
    if (instruction_ && instruction_->text() != model_.instruction) {
        instruction_->setText(model_.instruction);
        if (layout_ == BreakLayout::plain) {
            // As wide as its text up to 600, so it wraps there and keeps every line.
            const double natural =
                QFontMetricsF(instruction_->font()).horizontalAdvance(model_.instruction);
            instruction_->setFixedWidth(static_cast<int>(std::ceil(std::min(600.0, natural))) + 2);
        }
    }
    if (mascot_)
        mascot_->setPhase(model_.mascotPhase);
    if (next_ && model_.next)
        next_->setLine(*model_.next);
    if (skip_) {
        skip_->setText(model_.skip.title);
        skip_->setCountingWidest(model_.skip.widestTitle);
        skip_->setSymbol(model_.skip.symbol);
        skip_->setEnabled(model_.skip.enabled);
    }
    if (chip_) {
        chip_->setMood(model_.mood);
        chip_->setSymbol(model_.chipSymbol);
        chip_->setWord(model_.stateWord);
        chip_->setTint(tint);
        chip_->adjustSize();
    }
    placeChildren();
    applyOpacity();
}

double BreakView::contentOpacity() const {
    return model_.contentOpacity > 0 ? std::clamp(fade_.value(), 0.0, 1.0) : 0.0;
}

double BreakView::contentOffset() const {
    if (Motion::reduceMotion())
        return 0;
    return riseDistance * (1.0 - std::clamp(fade_.value(), 0.0, 1.0));
}

void BreakView::applyOpacity() {
    const double opacity = contentOpacity();
    // The effect costs a picture of the whole content per frame: only while it is partly
    // seen. At 0 the content is hidden at once, so it also takes no clicks or keys.
    const auto set = [opacity](QWidget *w, QGraphicsOpacityEffect *&effect) {
        if (!w)
            return;
        w->setVisible(opacity > 0);
        if (opacity > 0 && opacity < 1) {
            if (!effect) {
                effect = new QGraphicsOpacityEffect(w);
                w->setGraphicsEffect(effect);
            }
            effect->setOpacity(opacity);
        } else if (effect) {
            w->setGraphicsEffect(nullptr);
            effect = nullptr;
        }
    };
    set(content_, contentEffect_);
    set(showingExit_ ? nullptr : chip_, chipEffect_);
    if (chip_ && showingExit_)
        chip_->hide();
    content_->move(0, static_cast<int>(std::lround(contentOffset())));
}

void BreakView::placeChildren() {
    backdrop_->setGeometry(rect());
    content_->setGeometry(QRect(QPoint(0, static_cast<int>(std::lround(contentOffset()))), size()));
    if (chip_) {
        const QSize hint = chip_->sizeHint();
        chip_->setGeometry((width() - hint.width()) / 2, static_cast<int>(chipTop), hint.width(),
                           hint.height());
        chip_->raise();
    }
}

void BreakView::openEmergencyExit() {
    if (!isPrimary_ || showingExit_)
        return;
    showingExit_ = true;
    refresh();
    // A strict break may not have got the keyboard grab: the panel must be the active window
    // for the field to get the keys.
    if (QWidget *top = window()) {
        top->raise();
        top->activateWindow();
    }
    if (exitView_)
        exitView_->field()->setFocus(Qt::OtherFocusReason);
}

void BreakView::closeEmergencyExit() {
    if (!showingExit_)
        return;
    showingExit_ = false;
    refresh();
}

void BreakView::startFadeIn() {
    if (fadeStarted_)
        return;
    fadeStarted_ = true;
    shown_ = true;
    refresh();
    // A change of state: it still fades under reduce motion, without the rise.
    fade_.animateTo(1.0, fadeSeconds, Motion::easeOut(), Motion::Change::state);
}

void BreakView::finishFadeIn() {
    fadeStarted_ = true;
    shown_ = true;
    fade_.jumpTo(1.0);
    refresh();
}

void BreakView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (fadeStarted_)
        return;
    const int delay = Motion::durationMs(fadeDelaySeconds, Motion::Change::state);
    if (delay <= 0)
        startFadeIn();
    else
        QTimer::singleShot(delay, this, [this] { startFadeIn(); });
}

void BreakView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void BreakView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The buttons' titles are set when they are made: make them anew.
        built_.reset();
        refresh();
    }
}

} // namespace orvane::app

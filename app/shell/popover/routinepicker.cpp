/*
 * Builds the row of timeline chips from a plain model and turns clicks, keys and wheel turns into
 * calls on the session controller. Data flows one way: the controller's routines, state and
 * selection become a RoutinePickerModel, setModel compares it with the last one, and the chips are
 * then updated in place or rebuilt. A click never changes the selection here; it asks the
 * controller to select, and the chip shows the result once a later refresh brings a new model.
 * Each chip keeps a copy of its model entry, which drives its size, painting and accessible state.
 */
#include "shell/popover/routinepicker.h"

#include "content/palette.h"
#include "controller/sessioncontroller.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverfooter.h"
#include "theme/symbolicon.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/icondisc.h"

#include <orvane/util/numeric.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <cmath>

namespace orvane::app {

namespace {

// These lengths make up a chip's width in sizeHint and are subtracted again in paintEvent, so a
// change here moves both together.
constexpr double discSize = 18;
constexpr double discSpacing = 5;
constexpr double chipPaddingH = 12;
constexpr double chipHeight = 30;
constexpr int rowSpacing = 8;
constexpr int rowPadding = 2;

bool isIdle(const SessionState &state) {
    return std::holds_alternative<phase::Idle>(state.phase);
}

// The weight depends on selection, so measuring and drawing must both pass the same flag;
// otherwise a selected name would be measured narrower than it is drawn.
QFont chipFont(bool selected) {
    return textFont(TextStyle::callout, selected ? FontWeight::semibold : FontWeight::regular);
}

// Assistive technology hears a selected chip as selected, not only as pressed.
class ChipAccessible : public QAccessibleWidget {
public:
    explicit ChipAccessible(RoutineChip *chip) : QAccessibleWidget(chip, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = static_cast<RoutineChip *>(widget())->isSelected();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// Returning null for other objects lets Qt go on to its remaining accessibility factories.
QAccessibleInterface *chipFactory(const QString &, QObject *object) {
    if (auto *chip = qobject_cast<RoutineChip *>(object))
        return new ChipAccessible(chip);
    return nullptr;
}

} // namespace

RoutinePickerModel makeRoutinePickerModel(const std::vector<Routine> &routines,
                                          const SessionState &state,
                                          std::optional<Uuid> selectedRoutineID) {
    RoutinePickerModel m;
    const bool running = !isIdle(state);
    // A configuration in the state outranks the stored selection, whatever the phase; enabling, by
    // contrast, follows the phase alone. With neither present, no chip is selected.
    const std::optional<Uuid> selected = state.config ? state.config->routineID : selectedRoutineID;
    m.newEnabled = !running;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        const Routine &r = routines[i];
        const OVPalette::Swatch swatch = orvane::app::swatch(r);
        PickerChip chip;
        chip.id = r.id;
        chip.name = QString::fromStdString(r.name);
        chip.symbol = QString::fromStdString(r.symbol);
        chip.fill = Theme::color(swatch.fill);
        chip.onFill = Theme::color(swatch.onFill);
        chip.selected = selected && *selected == r.id;
        // The selected chip stays enabled during a session, so it doesn't look switched off while
        // the others do.
        chip.enabled = chip.selected || !running;
        // Index 0 gets digit 1 and index 8 gets digit 9; from index 9 on the digit is 0, which no
        // shortcut sends.
        chip.shortcutDigit = i < 9 ? static_cast<int>(i) + 1 : 0;
        m.chips.push_back(std::move(chip));
    }
    return m;
}

RoutinePickerModel makeRoutinePickerModel(const SessionController &c) {
    return makeRoutinePickerModel(c.routines(), c.state(), c.selectedRoutineID());
}

// ---- RoutineChip

RoutineChip::RoutineChip(const PickerChip &chip, QWidget *parent)
    : OVButton(chip.name, OVButtonStyle{buttonkind::Chip{chip.selected}, false, std::nullopt},
               parent),
      chip_(chip) {
    // The function-local static installs the factory once, when the first chip is made, however
    // many chips follow.
    static const bool installed = [] {
        QAccessible::installFactory(&chipFactory);
        return true;
    }();
    (void)installed;
    setCheckable(true);
    setChecked(chip.selected);
    setEnabled(chip.enabled);
}

// An equal model returns early, so frequent refreshes cost no repaint and send no accessibility
// event.
void RoutineChip::setChip(const PickerChip &chip) {
    if (chip == chip_)
        return;
    chip_ = chip;
    setText(chip.name);
    setAccessibleName(chip.name);
    setButtonStyle(OVButtonStyle{buttonkind::Chip{chip.selected}, false, std::nullopt});
    setChecked(chip.selected);
    setEnabled(chip.enabled);
    // The name or its weight may have changed the width, so the layout has to ask for the size
    // hint again.
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // In this event the flag marks which state may have changed, not its new value; the reader
        // gets that from ChipAccessible::state. It is sent for a change of any field, after chip_
        // already holds the new values.
        changed.selected = true;
        QAccessibleStateChangeEvent e(this, changed);
        QAccessible::updateAccessibility(&e);
    }
}

QSize RoutineChip::sizeHint() const {
    const double textWidth = QFontMetricsF(chipFont(chip_.selected)).horizontalAdvance(chip_.name);
    // A name 60.3 wide gives 12 + 18 + 5 + 60.3 + 12 = 107.3, rounded up to 108 so that the name
    // isn't elided at its own preferred size. An empty name drops the gap as well and gives 42.
    const double w = chipPaddingH + discSize +
                     (chip_.name.isEmpty() ? 0 : discSpacing + textWidth) + chipPaddingH;
    return {saturatingCast<int>(std::ceil(w)), static_cast<int>(chipHeight)};
}

void RoutineChip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const ButtonLook l = look();
    const QRectF r = shapeRect();
    // The chip's surface, fill and overlays; the label is ours: the disc, then the name.
    paintOVButton(p, r, l, QString(), QString(), font(), theme);

    // The disc and name repeat the look's opacity and scale because they are painted separately
    // from the surface. Moving the centre to the origin and back makes the scaling happen about
    // the chip's middle.
    p.save();
    p.setOpacity(l.opacity);
    const QPointF c = r.center();
    p.translate(c);
    p.scale(l.scale, l.scale);
    p.translate(-c);
    const QFont f = chipFont(chip_.selected);
    const QFontMetricsF fm(f);
    // At a width of 108 this leaves 108 - 24 - 18 - 5 = 61 for the name. A chip squeezed below its
    // fixed parts gets 0 rather than a negative width.
    const double room = std::max(0.0, r.width() - 2 * chipPaddingH - discSize - discSpacing);
    const QString shown = fm.elidedText(chip_.name, Qt::ElideRight, room);
    // The elided text is measured, not the full name, so disc and text stay centred as a group
    // when the name is cut.
    const double textWidth = chip_.name.isEmpty() ? 0.0 : fm.horizontalAdvance(shown);
    const double total = discSize + (chip_.name.isEmpty() ? 0.0 : discSpacing + textWidth);
    double x = c.x() - total / 2;
    const QRectF disc(x, c.y() - discSize / 2, discSize, discSize);
    p.setPen(Qt::NoPen);
    p.setBrush(chip_.fill);
    p.drawEllipse(disc);
    paintSymbol(p, disc.center(), chip_.symbol, 9, SymbolWeight::bold, chip_.onFill);
    x += discSize + discSpacing;
    if (!chip_.name.isEmpty()) {
        p.setFont(f);
        p.setPen(l.label);
        // Drawn as text, never read as markup: a timeline named "<b>x</b>" shows those signs.
        p.drawText(QRectF(x, r.top(), textWidth + 1, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    p.restore();
}

// ---- RoutinePicker

RoutinePicker::RoutinePicker(SessionController &controller, QWidget *parent)
    : QScrollArea(parent), controller_(controller), row_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    row_->setAutoFillBackground(false);
    setAccessibleName(QCoreApplication::translate("RoutinePicker", "Timelines"));
    auto *layout = new QHBoxLayout(row_);
    layout->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    layout->setSpacing(rowSpacing);
    // This stretch and the one after the New button share the spare width and centre the row. It
    // holds layout index 0, which rebuild counts on.
    layout->addStretch(1);

    new_ = new OVButton(QCoreApplication::translate("RoutinePicker", "New"),
                        OVButtonStyle{buttonkind::Chip{false}, false, std::nullopt}, row_);
    new_->setSymbol(QStringLiteral("plus"));
    new_->setToolTip(plainToolTip(QCoreApplication::translate(
        "RoutinePicker", "New timeline (your blocks in your order) or new block")));
    newMenu_ = new QMenu(this);
    const QColor menuColor = newMenu_->palette().color(QPalette::WindowText);
    QAction *timeline = newMenu_->addAction(
        symbolIcon(QStringLiteral("list.bullet.rectangle"), menuColor),
        menuText(QCoreApplication::translate("RoutinePicker", "New timeline…")));
    connect(timeline, &QAction::triggered, this, &RoutinePicker::newTimeline);
    QAction *block =
        newMenu_->addAction(symbolIcon(QStringLiteral("square.grid.2x2"), menuColor),
                            menuText(QCoreApplication::translate("RoutinePicker", "New block…")));
    connect(block, &QAction::triggered, this, [this] { controller_.showBlocks(std::nullopt); });
    connect(new_, &QAbstractButton::clicked, this, [this] {
        if (new_->isEnabled())
            newMenu_->popup(new_->mapToGlobal(QPoint(0, new_->height())));
    });
    layout->addWidget(new_);
    layout->addStretch(1);
    // The scroll area takes ownership of the row here. setWidget also turns on the row's
    // background fill, so the call that switches it off has to come afterwards.
    setWidget(row_);
    // The scroll area fills the widget it is given; the row lies on the popover's own ground.
    row_->setAutoFillBackground(false);

    // Ctrl+1 … Ctrl+9 for the first nine chips. The keys stand back while a text field has
    // the focus or the picker is not on screen (the emergency exit's page is up).
    for (int digit = 1; digit <= 9; ++digit) {
        auto *shortcut =
            new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + digit)), this,
                          nullptr, nullptr, Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, digit] { activateShortcut(digit); });
        shortcuts_.push_back(shortcut);
    }
    // Comes last because setModel uses the New button and the row's layout.
    refresh();
}

void RoutinePicker::refresh() {
    setModel(makeRoutinePickerModel(controller_));
}

void RoutinePicker::setModel(const RoutinePickerModel &model) {
    // Without built_, a first model equal to the default one, with no chips and New enabled, would
    // be skipped as unchanged.
    if (built_ && model == model_)
        return;
    // Same ids in the same order means the widgets can stay, as after a rename or a new selection.
    // An added, removed or reordered timeline forces a rebuild. The comparison must run before
    // model_ is overwritten.
    const bool sameChips =
        built_ && model.chips.size() == model_.chips.size() &&
        std::equal(model.chips.begin(), model.chips.end(), model_.chips.begin(),
                   [](const PickerChip &a, const PickerChip &b) { return a.id == b.id; });
    model_ = model;
    built_ = true;
    if (sameChips) {
        for (std::size_t i = 0; i < chips_.size(); ++i)
            chips_[i]->setChip(model_.chips[i]);
    } else {
        rebuild();
    }
    new_->setEnabled(model_.newEnabled);
    row_->adjustSize();
    updateGeometry();
}

void RoutinePicker::rebuild() {
    // Deleting a chip also takes it out of the layout, which leaves the stretches and the New
    // button in place.
    for (RoutineChip *chip : chips_)
        delete chip;
    chips_.clear();
    auto *layout = static_cast<QHBoxLayout *>(row_->layout());
    int index = 1; // after the leading stretch
    for (const PickerChip &c : model_.chips) {
        auto *chip = new RoutineChip(c, row_);
        chip->setContextMenuPolicy(Qt::CustomContextMenu);
        // Copied because c refers into model_, which the next setModel replaces while the handler
        // lives on.
        const Uuid id = c.id;
        connect(chip, &QAbstractButton::clicked, this, [this, chip, id] {
            // The chip's own check toggling is not the selection: the model decides.
            chip->setChecked(chip->chip().selected);
            // The routine is looked up at click time, so the controller gets its current contents;
            // an id no longer in the library does nothing.
            for (const Routine &r : controller_.routines())
                if (r.id == id) {
                    controller_.select(r);
                    break;
                }
        });
        connect(chip, &QWidget::customContextMenuRequested, this, [this, chip](const QPoint &pos) {
            contextMenuFor(chip)->popup(chip->mapToGlobal(pos));
        });
        // Three chips land at 1, 2 and 3 and push the New button to 4, ahead of the closing
        // stretch.
        layout->insertWidget(index++, chip);
        chips_.push_back(chip);
    }
}

QMenu *RoutinePicker::contextMenuFor(RoutineChip *chip) {
    // One chip menu exists at a time, so a pointer returned earlier is invalid after the next
    // call.
    delete chipMenu_;
    chipMenu_ = new QMenu(this);
    const Uuid id = chip->chip().id;
    QAction *edit = chipMenu_->addAction(
        menuText(QCoreApplication::translate("RoutinePicker", "Edit timeline…")));
    connect(edit, &QAction::triggered, this, [this, id] { controller_.showRoutines(id); });
    return chipMenu_;
}

void RoutinePicker::activateShortcut(int digit) {
    if (!isVisible() || textInputHasFocus())
        return;
    for (RoutineChip *chip : chips_)
        if (chip->chip().shortcutDigit == digit && chip->isEnabled()) {
            // Goes through click() so that a key takes the same path as the mouse, including the
            // reset of the check mark.
            chip->click();
            return;
        }
}

void RoutinePicker::newTimeline() {
    const Routine routine = controller_.newRoutine();
    controller_.select(routine);
    controller_.showRoutines(routine.id);
}

QSize RoutinePicker::sizeHint() const {
    const QSize row = row_->sizeHint();
    return {row.width(), static_cast<int>(chipHeight) + 2 * rowPadding};
}

QSize RoutinePicker::minimumSizeHint() const {
    // A minimum width of 0 lets the picker be narrower than its chips, which then scroll. The
    // height is 30 + 2 * 2 = 34.
    return {0, static_cast<int>(chipHeight) + 2 * rowPadding};
}

void RoutinePicker::wheelEvent(QWheelEvent *event) {
    // A plain wheel turns vertically; the row only scrolls sideways, so either way moves it.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // Pixel deltas are used as they are when present. Otherwise the angle is divided by 4, so a
    // usual wheel notch of 120 moves the row by 30 pixels. The larger axis wins, and a tie goes to
    // the vertical one.
    int dx = 0;
    if (!pixels.isNull())
        dx = std::abs(pixels.x()) > std::abs(pixels.y()) ? pixels.x() : pixels.y();
    else
        dx = (std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y()) / 4;
    QScrollBar *bar = horizontalScrollBar();
    const int before = bar->value();
    // The bar clamps the value to its range, so at either end it may not move; the event is then
    // left unaccepted and can pass to the parent.
    bar->setValue(before - dx);
    event->setAccepted(bar->value() != before);
}

} // namespace orvane::app

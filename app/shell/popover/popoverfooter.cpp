/*
 * Draws the flat button row at the bottom of the popover and turns clicks, menu items and
 * shortcuts into one triggered() signal carrying a FooterAction. The model affects nothing but
 * whether quitting is enabled. A button's colours come from footerButtonLook(), a function of
 * theme, hover, press and enabled state, and paintEvent() draws what it returns. Titles, menu
 * texts and icons are filled in by retranslate(), which runs at the end of construction and again
 * after a language or palette change.
 */
#include "shell/popover/popoverfooter.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double symbolSize = 14;
constexpr double titleSize = 10;
constexpr double minHeight = 40;
constexpr double labelSpacing = 3;

// Shared by sizeHint() and paintEvent(): measuring with another font than the one drawn would
// misplace or cut the title.
QFont titleFont() {
    return Theme::font(FontSpec{titleSize, FontWeight::medium, FontDesign::standard, false});
}

// A menu item's symbol in the menu's text colour.
QIcon symbolIcon(const QString &symbol, const QColor &color) {
    // 32 device pixels at ratio 2 make a 16 by 16 logical area, so (8, 8) is its centre and the 13
    // unit symbol keeps a small margin.
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2);
    // A new QPixmap starts with undefined pixels, which would show around the symbol.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paintSymbol(p, QPointF(8, 8), symbol, 13, SymbolWeight::regular, color);
    return QIcon(pixmap);
}

} // namespace

// "A & B" becomes "A && B", which Qt draws as "A & B".
QString menuText(const QString &text) {
    QString t = text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

FooterButtonLook footerButtonLook(const Theme &theme, double hover, double press, bool enabled) {
    FooterButtonLook l;
    // A disabled button never shows the hover look.
    hover = enabled && std::isfinite(hover) ? std::clamp(hover, 0.0, 1.0) : 0.0;
    // The ink switches at the halfway point while the background fades in steadily: hover 0.5
    // still gives the secondary ink over an opacity of 0.03.
    l.foreground = hover > 0.5 ? primaryStyle(theme) : secondaryStyle(theme);
    // A press past half replaces the hover amount instead of adding to it, so the background goes
    // no higher than 0.12. A NaN press fails the comparison and counts as not pressed.
    const double amount = enabled && press > 0.5 ? 0.12 : 0.06 * hover;
    l.background = withOpacity(primaryStyle(theme), amount);
    l.opacity = enabled ? 1 : 0.4;
    return l;
}

FooterButton::FooterButton(const QString &title, const QString &symbol, QWidget *parent)
    : QAbstractButton(parent), symbol_(symbol), feedback_(this) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTitle(title);
}

// The tooltip carries the full title for when the painted one is elided. The size hint depends on
// the text, hence updateGeometry() besides the repaint.
void FooterButton::setTitle(const QString &title) {
    setText(title);
    setAccessibleName(title);
    setToolTip(plainToolTip(title));
    updateGeometry();
    update();
}

FooterButtonLook FooterButton::look() const {
    return footerButtonLook(Theme::fromPalette(palette()), feedback_.hover(), feedback_.press(),
                            isEnabled());
}

QSize FooterButton::sizeHint() const {
    const QFontMetricsF fm(titleFont());
    // With a font 13 high this gives 14 + 3 + 13 + 8 = 38, so the minimum of 40 wins; a font 17
    // high gives 42.
    const double h = symbolSize + labelSpacing + fm.height() + 8;
    return QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(text()) + 12)),
                 static_cast<int>(std::ceil(std::max(minHeight, h))));
}

// The width ignores the title, so a narrow popover can squeeze the buttons and paintEvent()
// shortens the text instead.
QSize FooterButton::minimumSizeHint() const {
    return QSize(40, sizeHint().height());
}

void FooterButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const FooterButtonLook l = look();
    // Set before any drawing, so a disabled button fades as a whole, background and focus ring
    // included.
    p.setOpacity(l.opacity);
    const QRectF r(rect());
    if (l.background.alpha() > 0)
        p.fillPath(continuousRoundedRect(r, 8), l.background);
    if (feedback_.showsFocus())
        paintFocusRing(p, r, 8, theme.color(OVColor::focus));

    // Symbol and title are centred as one block. In a button 40 high with a font 13 high, the
    // content is 30 and top is 5: the symbol's centre sits at 12 and the title runs from 22 to 35.
    const QFontMetricsF fm(titleFont());
    const double content = symbolSize + labelSpacing + fm.height();
    const double top = r.center().y() - content / 2;
    paintSymbol(p, QPointF(r.center().x(), top + symbolSize / 2), symbol_, symbolSize,
                SymbolWeight::medium, l.foreground);
    p.setPen(l.foreground);
    p.setFont(titleFont());
    p.drawText(QRectF(r.left() + 2, top + symbolSize + labelSpacing, r.width() - 4, fm.height()),
               Qt::AlignCenter, fm.elidedText(text(), Qt::ElideRight, r.width() - 4));
}

PopoverFooter::PopoverFooter(QWidget *parent) : QWidget(parent) {
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 2, 0, 0);
    l->setSpacing(2);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Created without a parent; addWidget() hands them to the footer, which then owns them. The
    // equal stretch gives equal shares.
    timelines_ = new FooterButton({}, QStringLiteral("list.bullet.rectangle"));
    blocks_ = new FooterButton({}, QStringLiteral("square.grid.2x2"));
    settings_ = new FooterButton({}, QStringLiteral("gearshape"));
    more_ = new FooterButton({}, QStringLiteral("ellipsis.circle"));
    for (FooterButton *b : {timelines_, blocks_, settings_, more_})
        l->addWidget(b, 1);

    menu_ = new QMenu(this);
    stats_ = menu_->addAction(QString());
    help_ = menu_->addAction(QString());
    menu_->addSeparator();
    quit_ = menu_->addAction(QString());
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setShortcutContext(Qt::WindowShortcut);
    // Also on the footer, so Ctrl+Q works while the menu is closed.
    addAction(quit_);
    // The Settings button is no QAction, so a separate action holds the shortcut and emits the
    // same request.
    settingsShortcut_ = new QAction(this);
    settingsShortcut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    settingsShortcut_->setShortcutContext(Qt::WindowShortcut);
    addAction(settingsShortcut_);

    connect(timelines_, &QAbstractButton::clicked, this,
            [this] { emit triggered(FooterAction::timelines); });
    connect(blocks_, &QAbstractButton::clicked, this,
            [this] { emit triggered(FooterAction::blocks); });
    connect(settings_, &QAbstractButton::clicked, this,
            [this] { emit triggered(FooterAction::settings); });
    connect(settingsShortcut_, &QAction::triggered, this,
            [this] { emit triggered(FooterAction::settings); });
    connect(stats_, &QAction::triggered, this, [this] { emit triggered(FooterAction::stats); });
    connect(help_, &QAction::triggered, this, [this] { emit triggered(FooterAction::help); });
    connect(quit_, &QAction::triggered, this, [this] { emit triggered(FooterAction::quit); });
    // popup() returns at once, unlike exec(), so no nested event loop runs inside the click.
    connect(more_, &QAbstractButton::clicked, this,
            [this] { menu_->popup(more_->mapToGlobal(QPoint(0, more_->height()))); });

    // Needs every button and action to exist already, so it stays behind their creation.
    retranslate();
    setModel(model_);
}

void PopoverFooter::retranslate() {
    timelines_->setTitle(QCoreApplication::translate("MenuBarView", "Timelines"));
    blocks_->setTitle(QCoreApplication::translate("MenuBarView", "Blocks"));
    settings_->setTitle(QCoreApplication::translate("MenuBarView", "Settings"));
    more_->setTitle(QCoreApplication::translate("MenuBarView", "More"));
    // Must follow setTitle(), which sets the tooltip to the title.
    more_->setToolTip(
        plainToolTip(QCoreApplication::translate("MenuBarView", "Stats, Help, Quit")));
    stats_->setText(menuText(QCoreApplication::translate("MenuBarView", "Stats")));
    // The icons are pixmaps painted in this colour and don't follow the palette by themselves, so
    // a palette change has to make them again.
    const QColor ink = palette().color(QPalette::WindowText);
    stats_->setIcon(symbolIcon(QStringLiteral("chart.bar"), ink));
    help_->setIcon(symbolIcon(QStringLiteral("questionmark.circle"), ink));
    quit_->setIcon(symbolIcon(QStringLiteral("power"), ink));
    help_->setText(menuText(QCoreApplication::translate("MenuBarView", "Help")));
    quit_->setText(menuText(QCoreApplication::translate("MenuBarView", "Quit")));
}

void PopoverFooter::setModel(const FooterModel &model) {
    model_ = model;
    // The menu item and Ctrl+Q are the same action, so disabling it switches off both.
    quit_->setEnabled(model_.quitEnabled);
}

void PopoverFooter::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace orvane::app

#include "shell/trayicon.h"

#include "shell/lazyicon.h"
#include "shell/popupkeeper.h"
#include "shell/shellresources.h"
#include "theme/angles.h"
#include "theme/symbols.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSvgRenderer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <utility>

namespace orvane::app {
namespace {

// Trays paint their own background, light or dark: light strokes on a dark halo read on both.
const QColor strokeColor(0xF7, 0xF7, 0xFA);
const QColor haloColor(0, 0, 0, 150);
constexpr double haloWidth = 1.6; // added to each stroke, in points of the 18-point design

// The design is 18 by 18 points; `pixels` scales it.
constexpr double designSize = 18;

QFont badgeFont(double pixelSize) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Text with its dark halo, centred in `box`, shrunk to fit its width.
void paintHaloText(QPainter &p, const QRectF &box, const QString &text, double pixelSize) {
    QFont font = badgeFont(pixelSize);
    QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    if (width > box.width()) {
        font = badgeFont(pixelSize * box.width() / width);
        metrics = QFontMetricsF(font);
    }
    QPainterPath path;
    const double w = metrics.horizontalAdvance(text);
    const double baseline = box.center().y() + (metrics.capHeight()) / 2.0;
    path.addText(QPointF(box.center().x() - w / 2.0, baseline), font, text);
    p.setPen(QPen(haloColor, std::max(1.0, pixelSize * 0.28), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(strokeColor);
    p.drawPath(path);
}

// The ring's inset from the design's edge.
constexpr double ringInset = 2.1;
// The sizes every icon is made at, for trays of any scale.
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64};

void paintRing(QPainter &p, const MenuBarLabel &label) {
    const QRectF bounds(0, 0, designSize, designSize);
    const QRectF inset = bounds.adjusted(ringInset, ringInset, -ringInset, -ringInset);
    auto stroke = [&](const QPainterPath &path, QColor colour, double width, bool dashed) {
        QPen halo(haloColor, width + haloWidth, Qt::SolidLine, Qt::RoundCap);
        p.setPen(halo);
        p.drawPath(path);
        QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap);
        if (dashed)
            pen.setDashPattern(dashPattern({2.0, 2.5}, width));
        p.setPen(pen);
        p.drawPath(path);
    };
    p.setBrush(Qt::NoBrush);
    QPainterPath track;
    track.addEllipse(inset);
    QColor trackColour = strokeColor;
    trackColour.setAlphaF(0.3);
    stroke(track, trackColour, 2.2, false);
    const double fraction = std::min(1.0, label.ringFraction);
    if (fraction > 0) {
        stroke(trimmedCircle(inset, 0, fraction), strokeColor, 2.2, label.dashed);
    }
    if (label.minutes)
        paintHaloText(p, inset.adjusted(2.0, 2.0, -2.0, -2.0), QString::number(*label.minutes),
                      7.6);
}

void paintSymbolWithBadge(QPainter &p, const MenuBarLabel &label) {
    const QString name = MenuBarLabel::symbolName(label.image);
    const bool badge = label.minutes.has_value();
    const QPointF centre = badge ? QPointF(7.0, 7.6) : QPointF(9, 9);
    const double size = badge ? 12.5 : 15.0;
    const QPainterPath glyph = symbolPath(name, size).translated(centre);
    p.setPen(QPen(haloColor, haloWidth * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(strokeColor);
    p.drawPath(glyph);
    if (!badge)
        return;
    const QString text = QString::number(*label.minutes);
    const double width = std::clamp(3.8 * text.size() + 3.0, 8.0, 13.0);
    const QRectF pill(designSize - width, designSize - 8.4, width, 8.4);
    p.setPen(QPen(haloColor, 0.8));
    p.setBrush(QColor(0x1C, 0x1C, 0x22));
    p.drawRoundedRect(pill, 4.2, 4.2);
    paintHaloText(p, pill.adjusted(1.0, 0, -1.0, 0), text, 7.2);
}

// Qt's own window for an icon in an XEmbed tray, once the icon is shown there.
QWidget *xembedIconWindow() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (QByteArrayView(w->metaObject()->className()) == "QSystemTrayIconSys")
            return w;
    return nullptr;
}

// Runs `done` on the turn after the first paint of the widget it watches; it goes with the
// widget.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget *widget, std::function<void()> done)
        : QObject(widget), done_(std::move(done)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen.
            QTimer::singleShot(0, watched, std::move(done_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> done_;
};

// The sizes the app's icon is drawn at.
constexpr int appIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage paintAppIcon(int pixels) {
    ensureShellResources();
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QSvgRenderer svg(QStringLiteral(":/orvane/shell/org.orvane.Orvane.svg"));
    svg.render(&p, QRectF(0, 0, pixels, pixels));
    return image;
}

} // namespace

QImage paintTrayImage(const MenuBarLabel &label, int pixels) {
    ensureShellResources();
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / designSize, pixels / designSize);
    switch (label.image) {
    case LabelImage::appIcon: {
        QSvgRenderer svg(QStringLiteral(":/orvane/shell/MenuBarIcon.svg"));
        svg.render(&p, QRectF(0, 0, designSize, designSize));
        break;
    }
    case LabelImage::ring:
        paintRing(p, label);
        break;
    case LabelImage::cup:
    case LabelImage::figureStand:
    case LabelImage::figureWalk:
    case LabelImage::forward:
        paintSymbolWithBadge(p, label);
        break;
    }
    return image;
}

TrayPicture trayPictureOf(const MenuBarLabel &label, int pixels) {
    TrayPicture picture{label.image, label.minutes, false, -1};
    if (label.image != LabelImage::ring)
        return picture;
    picture.dashed = label.dashed;
    const double fraction = std::min(1.0, label.ringFraction);
    if (fraction > 0) {
        const double radius = (designSize / 2 - ringInset) * std::max(1, pixels) / designSize;
        const double quarters = 4 * 2 * std::numbers::pi * radius;
        picture.ringSteps = std::lround(fraction * quarters);
    }
    return picture;
}

QIcon trayIconFor(const MenuBarLabel &label) {
    return lazyIcon({std::begin(iconSizes), std::end(iconSizes)},
                    [label](int px) { return paintTrayImage(label, px); });
}

QIcon appIcon() {
    return lazyIcon({std::begin(appIconSizes), std::end(appIconSizes)}, paintAppIcon,
                    IconPictures::paintedEachTime);
}

QString escapedForTooltip(const QString &text) {
    return text.toHtmlEscaped();
}

TrayIcon::TrayIcon(QMenu *menu, QObject *parent)
    : QObject(parent), tray_(new QSystemTrayIcon(this)) {
    setMenu(menu);
    connect(tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A left click with Control held opens the menu, as a right click does. Asked of
                // the window system: the tray may tell of the click without the keys.
                if (reason == QSystemTrayIcon::Trigger &&
                    QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
                    if (menu_ && !menu_->isVisible())
                        menu_->popup(QCursor::pos());
                    return;
                }
                // A second click soon after the first comes as a double click: each click
                // counts, so two quick clicks open and close the popover.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit leftClicked();
            });
}

TrayIcon::~TrayIcon() = default;

int TrayIcon::iconPixels() const {
    const QRect g = tray_->geometry();
    if (!g.isValid() || g.isEmpty())
        return std::end(iconSizes)[-1];
    const QScreen *screen = QGuiApplication::screenAt(g.center());
    const double ratio = screen ? screen->devicePixelRatio() : qGuiApp->devicePixelRatio();
    return static_cast<int>(std::lround(std::min(g.width(), g.height()) * ratio));
}

void TrayIcon::setMenu(QMenu *menu) {
    if (!menu || menu == menu_)
        return;
    menu_ = menu;
    tray_->setContextMenu(menu);
    // The menu opens on a right click, often right after the popover closed.
    new PopupKeeper(menu);
}

void TrayIcon::setPicture(const MenuBarLabel &label) {
    const TrayPicture picture = trayPictureOf(label, iconPixels());
    label_ = label;
    if (!shown_ || !(picture == picture_)) {
        picture_ = picture;
        // Nothing is painted until the tray asks for a picture: an XEmbed tray asks once it
        // has taken the icon in, so the dock request does not wait for the pictures.
        tray_->setIcon(trayIconFor(label));
        ++iconChanges_;
    }
}

void TrayIcon::showIcon(const MenuBarLabel &label) {
    setPicture(label);
    if (!shown_) {
        shown_ = true;
        tray_->show();
    }
}

void TrayIcon::show(const MenuBarLabel &label, const QString &line) {
    setPicture(label);
    const QString tooltip = escapedForTooltip(line);
    if (!shown_ || tooltip != tooltip_) {
        tooltip_ = tooltip;
        tray_->setToolTip(tooltip);
    }
    if (!shown_) {
        shown_ = true;
        tray_->show();
    }
}

void TrayIcon::afterShown(std::function<void()> then, std::chrono::milliseconds longest) {
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    const auto once = [pending] {
        if (auto run = std::exchange(*pending, nullptr))
            run();
    };
    QTimer::singleShot(longest, this, once);
    if (QWidget *window = shown_ ? xembedIconWindow() : nullptr)
        new FirstPaint(window, once);
    else
        QTimer::singleShot(0, this, once);
}

std::optional<QRect> TrayIcon::anchor() const {
    const QRect g = tray_->geometry();
    if (!g.isValid() || g.isEmpty())
        return std::nullopt;
    return g;
}

bool TrayIcon::hasIconWindow() const {
    return shown_ && xembedIconWindow();
}

bool TrayIcon::trayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace orvane::app

#pragma once

#include "content/palette.h"
#include "widgets/cardbutton.h"

#include <QFrame>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QGridLayout;

namespace orvane::app {

class OverlayScrollBar;

struct SymbolGroup {
    QString title; // translated
    QStringList symbols;
    friend bool operator==(const SymbolGroup &, const SymbolGroup &) = default;
};

// The picker's five groups of 48 symbols, titled in the current language.
std::vector<SymbolGroup> appearanceSymbolGroups();

// The cells of a grid of `count` items in `columns` fixed columns of `cellWidth`, rows of
// `cellHeight`, `spacing` apart both ways, filled row by row from the top-left.
std::vector<QRectF> pickerGridCells(std::size_t count, int columns, double cellWidth,
                                    double cellHeight, double spacing);

// The swatch shown for a stored colour (or none) and a default key.
OVPalette::Swatch appearanceSwatch(const std::optional<std::string> &color,
                                   const std::string &defaultColor);

class AppearancePopover;

// The one control for a block's or timeline's symbol and colour: the current look as a disc
// with a palette badge; a click opens the colours and symbols. Each choice shows at once and
// is announced; the owner stores it.
class AppearancePicker : public CardButton {
    Q_OBJECT

public:
    AppearancePicker(QString symbol, std::optional<std::string> color, std::string defaultColor,
                     double size = 44, QWidget *parent = nullptr);
    ~AppearancePicker() override;

    QString symbol() const { return symbol_; }
    const std::optional<std::string> &color() const { return color_; }
    OVPalette::Swatch currentSwatch() const { return appearanceSwatch(color_, defaultColor_); }

    // The owner's values changed elsewhere.
    void setSymbol(const QString &symbol);
    void setColor(const std::optional<std::string> &color);
    void setDefaultColor(const std::string &defaultColor);

    bool isOpen() const;
    AppearancePopover *popover() const { return popover_; }
    void open();
    void close();

    QSize sizeHint() const override;

signals:
    void symbolChosen(const QString &symbol);
    // A swatch key; choosing never goes back to no colour.
    void colorChosen(const QString &key);

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QString symbol_;
    std::optional<std::string> color_;
    std::string defaultColor_;
    double size_;
    QPointer<AppearancePopover> popover_;
};

// The popover's content: the colour grid and the scrolling symbol groups.
class AppearancePopover : public QFrame {
    Q_OBJECT

public:
    explicit AppearancePopover(QWidget *parent = nullptr);

    void setCurrent(const QString &symbol, const OVPalette::Swatch &swatch);
    // For tests and the gallery: the buttons in their grids.
    QList<QAbstractButton *> swatchButtons() const { return swatches_; }
    QList<QAbstractButton *> symbolButtons() const { return symbols_; }
    QWidget *symbolArea() const { return scroll_; }
    OverlayScrollBar *symbolScrollBar() const { return scrollBar_; }

signals:
    void swatchClicked(const QString &key);
    void symbolClicked(const QString &symbol);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QAbstractButton *> swatches_;
    QList<QAbstractButton *> symbols_;
    QWidget *scroll_ = nullptr;
    OverlayScrollBar *scrollBar_ = nullptr;
};

} // namespace orvane::app

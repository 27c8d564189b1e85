/*
 * Lets the user choose one picture or video by click or by drag and drop, and previews the current
 * one. Clicks and drops are only reported through signals; after construction `media_` changes in
 * setMedia() alone, which the remove button also goes through. That value decides what the body
 * shows, the drop area when it is empty and a freshly built preview otherwise, while an animated
 * value carries the body's height from one to the other.
 */
#include "widgets/mediapicker.h"

#include "theme/angles.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/ovbutton.h"
#include "widgets/stepmediaview.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

constexpr double cornerRadius = OVRadius::card;
constexpr double previewHeight = 200;
constexpr double dropMinHeight = 110;

constexpr double letterboxOpacity = 0.85;

// The letterbox behind a picture or video of another shape than the preview. It is dark in
// both appearances, so what the preview writes on it (a missing file's notice) takes light
// colours of its own rather than the window's dark text of the light appearance.
class Letterbox : public QWidget {
public:
    explicit Letterbox(QWidget *parent) : QWidget(parent) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The window colour is read before setPalette() replaces it, and `fill_` is worked out
        // before onDark() uses it. Black at 0.85 lets 0.15 of the window through, so a white
        // window gives a dark grey of 0.15 in each channel.
        const QColor behind = palette().color(QPalette::Window);
        const double k = 1.0 - letterboxOpacity;
        fill_ = QColor::fromRgbF(static_cast<float>(behind.redF() * k),
                                 static_cast<float>(behind.greenF() * k),
                                 static_cast<float>(behind.blueF() * k));
        setPalette(onDark(palette(), 0.92));
    }

    // Recolours the labels that exist now, so the view has to have created them before it is
    // added.
    void addView(QWidget *view) {
        layout()->addWidget(view);
        // The hint under the notice's title reads as secondary text.
        for (QLabel *label : view->findChildren<QLabel *>(QStringLiteral("description")))
            label->setPalette(onDark(label->palette(), 0.68));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(continuousRoundedRect(QRectF(rect()), cornerRadius),
                   withOpacity(Qt::black, letterboxOpacity));
    }

private:
    // Text in white at `ink` opacity over the letterbox (the window colour stands for the
    // letterbox where a drawing cuts a hole in its ink).
    QPalette onDark(QPalette pal, double ink) const {
        const QColor text = withOpacity(Qt::white, ink);
        // Set for each colour group, so the text does not turn dark again when the window loses
        // focus or the view is disabled.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(g, QPalette::WindowText, text);
            pal.setColor(g, QPalette::Text, text);
            pal.setColor(g, QPalette::Window, fill_);
        }
        return pal;
    }

    QColor fill_; // the letterbox over the window, as it shows
};

} // namespace

MediaDropArea::MediaDropArea(const QColor &tint, QWidget *parent)
    : CardButton(parent), tint_(tint) {
    setAccessibleName(QCoreApplication::translate("MediaPicker", "Choose a picture or video"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(static_cast<int>(dropMinHeight));
}

void MediaDropArea::setTint(const QColor &tint) {
    tint_ = tint;
    update();
}

void MediaDropArea::setTargeted(bool targeted) {
    if (targeted == targeted_)
        return;
    targeted_ = targeted;
    update();
}

QSize MediaDropArea::sizeHint() const {
    return {240, static_cast<int>(dropMinHeight)};
}

QPainterPath MediaDropArea::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, cornerRadius);
}

void MediaDropArea::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::fromPalette(palette());
    const QColor secondary = secondaryStyle(theme);
    p.fillPath(cardShape(rect), withOpacity(tint_, targeted_ ? 0.15 : 0.04));
    const double line = 1.2;
    // Flat caps keep the gaps open; square or round ones would lengthen each dash into them.
    QPen pen(targeted_ ? tint_ : withOpacity(secondary, 0.40), line, Qt::CustomDashLine,
             Qt::FlatCap, Qt::MiterJoin);
    // QPen measures dashes in pen widths, not points, which is why the line width is passed along
    // with the lengths.
    pen.setDashPattern(dashPattern({5, 4}, line));
    pen.setMiterLimit(10);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen, 0.6, so the outer edge of the stroke meets the card's edge and is not
    // cut off by the widget.
    p.drawPath(insetContinuousRoundedRect(rect, cornerRadius, line / 2));

    const QColor ink = targeted_ ? tint_ : secondary;
    const double symbolSize = textStyleSize(TextStyle::title2);
    const QFont f = textFont(TextStyle::caption, FontWeight::medium);
    const QFontMetricsF fm(f);
    // Symbol, gap and text are centred as one block: a symbol of 17 and a text height of 13 make
    // 36, which starts 37 points down in a card 110 high.
    const double total = symbolSize + 6 + fm.height();
    const double top = rect.center().y() - total / 2;
    paintSymbol(p, {rect.center().x(), top + symbolSize / 2}, u"photo.on.rectangle.angled",
                symbolSize, SymbolWeight::regular, ink);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(rect.left() + 8, top + symbolSize + 6, rect.width() - 16, fm.height()),
               Qt::AlignHCenter | Qt::TextSingleLine,
               fm.elidedText(
                   QCoreApplication::translate("MediaPicker", "Choose or drop a picture or video"),
                   Qt::ElideRight, rect.width() - 16));
}

void MediaDropArea::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The accessible name is stored text and has to be set again, while the visible text is
        // translated during painting and needs just a repaint.
        setAccessibleName(QCoreApplication::translate("MediaPicker", "Choose a picture or video"));
        update();
    }
    CardButton::changeEvent(event);
}

MediaPicker::PreviewFactory &MediaPicker::previewFactory() {
    // One factory for all pickers, created empty on first use; while it is empty, rebuildBody()
    // makes a StepMediaView.
    static PreviewFactory factory;
    return factory;
}

void MediaPicker::setPreviewFactory(PreviewFactory factory) {
    // Takes effect the next time a preview is built; those already on screen stay as they are.
    previewFactory() = std::move(factory);
}

bool MediaPicker::acceptsFile(const QString &path) {
    const QFileInfo info(path);
    // Folders and paths that do not exist stop here, whatever their names end in.
    if (path.isEmpty() || !info.isFile())
        return false;
    static const QMimeDatabase db;
    // Judges by the file name and does not read the content, which keeps the repeated calls during
    // a drag cheap. A text file named a.png is therefore accepted.
    const QString type = db.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
    return type.startsWith(QLatin1String("image/")) || type.startsWith(QLatin1String("video/"));
}

MediaPicker::MediaPicker(std::optional<StepMedia> media, const QString &mediaFolder,
                         const QColor &tint, const QString &hint, QWidget *parent)
    : QWidget(parent), media_(std::move(media)), mediaFolder_(mediaFolder), tint_(tint) {
    // Drops are taken by the whole picker, header and preview included, so a new file can also be
    // dropped while the drop area is hidden.
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(static_cast<int>(OVSpace::xs));

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(textFont(TextStyle::callout, FontWeight::semibold));
    header->addWidget(title_);
    header->addStretch(1);
    // Both buttons start without text; retranslate() fills them in below and again on each
    // language change.
    replace_ =
        new OVButton(QString(), OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, this);
    remove_ = new OVButton(QString(), OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, this);
    header->addWidget(replace_);
    header->addWidget(remove_);
    column->addLayout(header);

    body_ = new QWidget(this);
    // Fixed in height because `bodyHeight_` sets it; the layout must not stretch the body during
    // the animation.
    body_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    dropArea_ = new MediaDropArea(tint_, body_);
    bodyLayout->addWidget(dropArea_);
    column->addWidget(body_);

    hint_ = new QLabel(hint, this);
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    hint_->setFont(textFont(TextStyle::caption));
    QPalette pal = hint_->palette();
    pal.setColor(QPalette::WindowText, secondaryStyle(Theme::fromPalette(palette())));
    hint_->setPalette(pal);
    hint_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    column->addWidget(hint_);

    connect(dropArea_, &QAbstractButton::clicked, this, &MediaPicker::chooseRequested);
    connect(replace_, &QAbstractButton::clicked, this, &MediaPicker::chooseRequested);
    connect(remove_, &QAbstractButton::clicked, this, [this] {
        // Cleared before the signal, so whoever receives mediaRemoved finds the picker already
        // empty.
        setMedia(std::nullopt);
        emit mediaRemoved();
    });
    connect(&bodyHeight_, &AnimatedValue::changed, this, [this] {
        // The spring gives fractions and may run past its target, so the value is rounded and kept
        // from going below 0.
        body_->setFixedHeight(std::max(0, static_cast<int>(std::lround(bodyHeight_.value()))));
    });

    retranslate();
    rebuildBody();
    // The first height is taken at once, 200 with media and 110 without, so a new picker does not
    // open with an animation.
    bodyHeight_.jumpTo(media_ ? previewHeight : dropMinHeight);
    body_->setFixedHeight(static_cast<int>(bodyHeight_.value()));
}

void MediaPicker::retranslate() {
    title_->setText(QCoreApplication::translate("MediaPicker", "Picture or video"));
    replace_->setText(QCoreApplication::translate("MediaPicker", "Replace…"));
    replace_->setAccessibleName(replace_->text());
    remove_->setText(QCoreApplication::translate("MediaPicker", "Remove"));
    remove_->setAccessibleName(remove_->text());
    // The new texts have other widths, so the header has to ask the buttons for their sizes again.
    replace_->updateGeometry();
    remove_->updateGeometry();
}

void MediaPicker::rebuildBody() {
    replace_->setVisible(media_.has_value());
    remove_->setVisible(media_.has_value());
    dropArea_->setVisible(!media_);
    delete preview_;
    if (media_) {
        // Made before the view so that it can be its parent: deleting the letterbox later deletes
        // the view too. If the factory returns null, the letterbox stays empty.
        auto *letterbox = new Letterbox(body_);
        letterbox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        const PreviewFactory &factory = previewFactory();
        if (QWidget *view = factory
                                ? factory(*media_, cornerRadius, letterbox)
                                : new StepMediaView(*media_, mediaFolder_, cornerRadius, letterbox))
            letterbox->addView(view);
        preview_ = letterbox;
        body_->layout()->addWidget(preview_);
        // A child added to a parent that is already on screen stays hidden until it is shown
        // explicitly.
        preview_->show();
    }
}

void MediaPicker::setMedia(const std::optional<StepMedia> &media) {
    // Equal media changes nothing, so a running preview is not torn down and built again.
    if (media == media_)
        return;
    media_ = media;
    rebuildBody();
    // The content has already been swapped at this point; only the height follows gradually.
    bodyHeight_.springTo<Spring{0.5, 0.85}>(media_ ? previewHeight : dropMinHeight);
}

void MediaPicker::setTint(const QColor &tint) {
    tint_ = tint;
    dropArea_->setTint(tint);
}

void MediaPicker::setHint(const QString &hint) {
    hint_->setText(hint);
}

bool MediaPicker::isDropTargeted() const {
    return dropArea_->isTargeted();
}

namespace {
// The first dropped item as a local path; the others are ignored.
QString firstDroppedFile(const QMimeData *mime) {
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return {};
    const QUrl url = mime->urls().first();
    // A web address gives an empty path, which acceptsFile() turns down.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

void MediaPicker::dragEnterEvent(QDragEnterEvent *event) {
    // The first file alone decides, so a picture followed by a text file is accepted, and the
    // reverse order is not.
    if (acceptsFile(firstDroppedFile(event->mimeData()))) {
        event->acceptProposedAction();
        dropArea_->setTargeted(true);
    } else {
        event->ignore();
    }
}

void MediaPicker::dragMoveEvent(QDragMoveEvent *event) {
    if (acceptsFile(firstDroppedFile(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MediaPicker::dragLeaveEvent(QDragLeaveEvent *event) {
    dropArea_->setTargeted(false);
    QWidget::dragLeaveEvent(event);
}

void MediaPicker::dropEvent(QDropEvent *event) {
    // Qt sends no leave event after a drop, so the highlight is cleared here, ahead of the early
    // return.
    dropArea_->setTargeted(false);
    const QString path = firstDroppedFile(event->mimeData());
    if (!acceptsFile(path)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // `media_` is still the old value here; the preview changes once setMedia() is called with the
    // new one.
    emit fileDropped(path);
}

void MediaPicker::changeEvent(QEvent *event) {
    // The drop area renews its own texts in its own changeEvent(), and the hint keeps its text
    // until setHint() is called.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace orvane::app

/*
 * Shows a step's picture or video through a single child widget, which the constructor chooses
 * from what it finds on disk. A missing file gives a notice with an icon, a video goes to
 * LoopingVideo, and a picture is decoded here and handed to PictureView, which scales it on each
 * paint. `shows_` is set together with `child_` in each branch, so the two must be changed
 * together.
 */
#include "widgets/stepmediaview.h"

#include "content/mediafiles.h"
#include "widgets/loopingvideo.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

// A picture with a warning badge, drawn in the text colour.
class MissingPictureIcon final : public QWidget {
public:
    explicit MissingPictureIcon(QWidget *parent) : QWidget(parent) {
        // The drawing below uses fixed coordinates for this size: the badge, centred at 42 with
        // radius 11, reaches to 53.
        setFixedSize(56, 56);
        setProperty("symbol", QStringLiteral("photo.badge.exclamationmark"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = palette().color(QPalette::WindowText);
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QRectF frame(4, 8, 40, 32);
        p.drawRoundedRect(frame, 5, 5);
        p.drawPolyline(QPolygonF(
            {QPointF(8, 36), QPointF(19, 23), QPointF(27, 31), QPointF(32, 26), QPointF(40, 36)}));
        p.drawEllipse(QPointF(33, 17), 3, 3);
        const QPointF badge(42, 42);
        // Without this the 2.5 point outline would still be stroked, making the badge and the mark
        // in it larger.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(badge, 11, 11);
        // Painted in the window colour, the exclamation mark looks cut out of the badge.
        p.setBrush(palette().color(QPalette::Window));
        p.drawRoundedRect(QRectF(badge.x() - 1.5, badge.y() - 7, 3, 9), 1.5, 1.5);
        p.drawEllipse(QPointF(badge.x(), badge.y() + 5), 1.7, 1.7);
    }
};

class UnavailableView final : public QWidget {
public:
    explicit UnavailableView(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("mediaUnavailable"));
        auto *layout = new QVBoxLayout(this);
        // This stretch and its twin at the end share the spare height, keeping the icon and texts
        // centred vertically.
        layout->addStretch(1);
        auto *icon = new MissingPictureIcon(this);
        layout->addWidget(icon, 0, Qt::AlignHCenter);
        // Looked up through StepMediaView because this class has no Q_OBJECT: its own tr would
        // search under the base class's context.
        auto *title = new QLabel(StepMediaView::tr("File not found"), this);
        title->setObjectName(QStringLiteral("title"));
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignHCenter);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.25);
        title->setFont(bold);
        layout->addWidget(title);
        auto *hint = new QLabel(
            StepMediaView::tr("Choose the picture or video again for this block."), this);
        hint->setObjectName(QStringLiteral("description"));
        hint->setTextFormat(Qt::PlainText);
        hint->setAlignment(Qt::AlignHCenter);
        hint->setWordWrap(true);
        layout->addWidget(hint);
        layout->addStretch(1);
        setAccessibleName(title->text());
        setAccessibleDescription(hint->text());
    }
};

// The picture, fitted with its aspect ratio kept, centred, clipped to rounded corners.
class PictureView final : public QWidget {
public:
    PictureView(QImage image, qreal radius, QWidget *parent)
        : QWidget(parent), image_(std::move(image)), radius_(radius) {
        setObjectName(QStringLiteral("mediaPicture"));
        // The layout may squeeze the view far below the picture's size, as painting scales to the
        // room there is, but not down to nothing.
        setMinimumSize(1, 1);
    }
    // Each side is capped on its own, so 4000 by 3000 asks for 760 by 480. That is only a size
    // request; the aspect ratio is kept when painting.
    QSize sizeHint() const override { return image_.size().boundedTo({760, 480}); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // A 1600 by 900 picture in a 400 by 400 view becomes 400 by 225, with 87.5 points free
        // above and below. Pictures smaller than the view are enlarged the same way.
        const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((width() - fitted.width()) / 2.0, (height() - fitted.height()) / 2.0),
            QSizeF(fitted));
        // The corners round the picture itself, not the space around it.
        QPainterPath clip;
        clip.addRoundedRect(target, radius_, radius_);
        p.setClipPath(clip);
        p.drawImage(target, image_);
    }

private:
    QImage image_;
    qreal radius_;
};

} // namespace

StepMediaView::StepMediaView(const StepMedia &media, const QString &mediaFolder, qreal cornerRadius,
                             QWidget *parent, LoopingVideo::Controls videoControls)
    : QWidget(parent), media_(media), cornerRadius_(cornerRadius) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    const std::optional<QString> path = MediaFiles::fileFor(mediaFolder, media_);
    // A path alone is not enough: the file may be gone, or the path may name a folder.
    if (!path || !QFileInfo(*path).isFile()) {
        shows_ = Shows::unavailable;
        child_ = new UnavailableView(this);
    } else if (media_.kind == StepMedia::Kind::video) {
        shows_ = Shows::video;
        child_ = new LoopingVideo(QUrl::fromLocalFile(*path), videoControls, cornerRadius_, this);
    } else {
        QImageReader reader(*path);
        // Must be set before read(), which then applies the orientation stored in the picture's
        // metadata; otherwise such photos would show turned on their side.
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull()) {
            // The file exists but could not be decoded, so an empty widget takes the place instead
            // of the "File not found" notice.
            shows_ = Shows::nothing;
            child_ = new QWidget(this);
        } else {
            shows_ = Shows::image;
            child_ = new PictureView(std::move(image), cornerRadius_, this);
        }
    }
    // Each branch above has set `child_`, so the layout gets exactly one widget; as its parent,
    // this view deletes it.
    layout->addWidget(child_);
}

} // namespace orvane::app

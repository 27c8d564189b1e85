#pragma once

#include "theme/animatedvalue.h"
#include "widgets/cardbutton.h"

#include <orvane/model/stepmedia.h>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace orvane::app {

class OVButton;

// The drop area of a picker without media: a dashed, tinted card that is also the button.
class MediaDropArea : public CardButton {
    Q_OBJECT

public:
    explicit MediaDropArea(const QColor &tint, QWidget *parent = nullptr);

    void setTint(const QColor &tint);
    void setTargeted(bool targeted);
    bool isTargeted() const { return targeted_; }

    QSize sizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;
    void changeEvent(QEvent *event) override;

private:
    QColor tint_;
    bool targeted_ = false;
};

// The control that gives a block a picture or video: a drop area that is also a button while
// there is none, a preview of the file in `mediaFolder` with Replace… and Remove once there is
// one. Importing is the media library's work: the picker asks for it (chooseRequested,
// fileDropped) and the owner hands the imported media back with setMedia.
class MediaPicker : public QWidget {
    Q_OBJECT

public:
    // Makes the preview of one media file: the step-media view unless replaced.
    using PreviewFactory =
        std::function<QWidget *(const StepMedia &media, double cornerRadius, QWidget *parent)>;

    MediaPicker(std::optional<StepMedia> media, const QString &mediaFolder, const QColor &tint,
                const QString &hint, QWidget *parent = nullptr);

    const std::optional<StepMedia> &media() const { return media_; }
    // Shows the new media, the change easing in with a spring.
    void setMedia(const std::optional<StepMedia> &media);
    void setTint(const QColor &tint);
    void setHint(const QString &hint);

    bool isDropTargeted() const;
    MediaDropArea *dropArea() const { return dropArea_; }
    // The letterboxed preview while there is media.
    QWidget *preview() const { return preview_; }
    OVButton *replaceButton() const { return replace_; }
    OVButton *removeButton() const { return remove_; }

    // What a drop may bring: a local picture or movie file, judged by its name.
    static bool acceptsFile(const QString &path);
    // The preview used from now on (tests use a view that reads no files); none: the
    // step-media view again.
    static void setPreviewFactory(PreviewFactory factory);

signals:
    // Choose (the drop area) or Replace…: the owner runs the media library's chooser.
    void chooseRequested();
    // A picture or movie was dropped: the owner imports it.
    void fileDropped(const QString &path);
    // Remove: the picker shows no media now; the owner stores that (the file stays).
    void mediaRemoved();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildBody();
    void retranslate();
    static PreviewFactory &previewFactory();

    std::optional<StepMedia> media_;
    QString mediaFolder_;
    QColor tint_;
    QLabel *title_ = nullptr;
    OVButton *replace_ = nullptr;
    OVButton *remove_ = nullptr;
    QWidget *body_ = nullptr;
    MediaDropArea *dropArea_ = nullptr;
    QPointer<QWidget> preview_;
    QLabel *hint_ = nullptr;
    AnimatedValue bodyHeight_{110.0};
};

} // namespace orvane::app

// A picture dragged for real: the pointer, moved by xdotool under the X server, drags a file's
// URL from a window of this process onto the block editor's media picker, through Qt's own
// drag and drop over X.
#include "library/blocks_support.h"

#include "library/modepanel.h"
#include "widgets/mediapicker.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>

namespace orvane::app {
namespace {

using testing::BlocksTab;
using testing::modeBlock;
using testing::workBlock;

// Starts a drag of one file's URL when pressed, as a file manager does.
class FileDragSource : public QWidget {
public:
    explicit FileDragSource(QString path) : path_(std::move(path)) {
        setWindowTitle(QStringLiteral("drag source"));
        resize(120, 120);
    }
    bool dragged = false;

protected:
    void mousePressEvent(QMouseEvent *) override {
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path_)});
        QDrag drag(this);
        drag.setMimeData(mime);
        dragged = true;
        drag.exec(Qt::CopyAction);
    }

private:
    QString path_;
};

QString n(int v) {
    return QString::number(v);
}

TEST_F(BlocksTab, APictureDraggedOntoTheMediaPickerIsImportedIntoTheBlock) {
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        GTEST_SKIP() << "needs the desktop of tools/with-desktop.sh";
    Profile film = modeBlock(BlockMode::mediaOnly, "Film");
    launch({film, workBlock("B")});
    MediaPicker::setPreviewFactory(
        [](const StepMedia &, double, QWidget *parent) { return new QWidget(parent); });
    showPane({1240, 900});
    pane->move(200, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get(), 10000));
    const QString picture = writePicture(u"Dragged.png"_qs);
    FileDragSource source(picture);
    source.move(20, 40);
    source.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source, 10000));
    settle();

    MediaPicker *picker = editor().mediaPanel()->picker();
    QWidget *target = picker->dropArea();
    ASSERT_TRUE(target->isVisible());
    // Where both windows really are once the window manager has placed them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.mapToGlobal(QPoint()).x() >= 0; }, 5000));
    const QPoint from = source.mapToGlobal(source.rect().center());
    const QPoint to = target->mapToGlobal(target->rect().center());

    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {u"mousemove"_qs,  n(from.x()),      n(from.y()), u"sleep"_qs, u"0.3"_qs,
                   u"mousedown"_qs,  u"1"_qs,          u"sleep"_qs, u"0.3"_qs,   u"mousemove"_qs,
                   n(from.x() + 30), n(from.y() + 30), u"sleep"_qs, u"0.3"_qs,   u"mousemove"_qs,
                   n(to.x() - 10),   n(to.y() - 10),   u"sleep"_qs, u"0.3"_qs,   u"mousemove"_qs,
                   n(to.x()),        n(to.y()),        u"sleep"_qs, u"0.5"_qs,   u"mouseup"_qs,
                   u"1"_qs});
    ASSERT_TRUE(xdotool.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor().block().media.has_value(); }, 30000))
        << "dragged: " << source.dragged;
    xdotool.waitForFinished(10000);

    EXPECT_TRUE(source.dragged);
    const auto stored = storedBlock(film.id);
    ASSERT_TRUE(stored && stored->media);
    EXPECT_EQ(stored->media->kind, StepMedia::Kind::image);
    EXPECT_EQ(mediaFiles(), QStringList{QString::fromStdString(stored->media->fileName)});
    EXPECT_FALSE(editor().mediaPanel()->warning()->isVisible());
    MediaPicker::setPreviewFactory({});
}

} // namespace
} // namespace orvane::app

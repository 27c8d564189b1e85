/*
 * Tests the path a user's picture or video takes: chosen in a dialog or given by path, copied into
 * a media folder under a new name, resolved back to a path, and shown in a view or a rest window.
 * MediaFixture gives each test fresh temporary folders and place(), which imports what the later
 * tests show. VideoControlsFixture adds a playing green clip, and RestMediaFixture a window
 * presenter over a fake platform. Dialogs, playback and deferred deletion finish through the event
 * loop, so the tests wait or send events before checking them.
 */
#include "content/mediafiles.h"
#include "fakes/fakepanelplatform.h"
#include "fakes/logtail.h"
#include "library/filechoosers.h"
#include "panels/avi.h"
#include "platform/log/applog.h"
#include "platform/media/medialibrary.h"
#include "platform/panels/restmediawindow.h"
#include "theme/motion.h"
#include "widgets/loopingvideo.h"
#include "widgets/ovbutton.h"
#include "widgets/stepmediaview.h"
#include "widgets/videocontrols.h"

#include <orvane/util/uuid.h>

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orvane::app {
namespace {

using testing::FakePanelPlatform;
using testing::LogTail;

// A private data folder with the media folder the views and imports are handed, and a folder
// of files the user might choose; the log is a private one too, so its lines can be read back.
struct MediaFixture : ::testing::Test {
    LogTail mediaLog{LogArea::media};
    // mediaLogLines() adds each batch from the log to this list and returns the whole, so a test
    // can call it more than once and still compare against all the lines.
    QStringList mediaLines;
    // Every media line so far.
    QStringList mediaLogLines() {
        mediaLines += mediaLog.messages();
        return mediaLines;
    }

    QTemporaryDir data;
    QTemporaryDir chosen;

    // A fatal failure here keeps the test body from running, so no test works with paths built on
    // a folder that was not made.
    void SetUp() override { ASSERT_TRUE(data.isValid() && chosen.isValid()); }
    // Objects passed to deleteLater() wait for an event loop, and none runs once the test body is
    // over. Sending the events here destroys them while the temporary folders, which are members,
    // still exist.
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only a path: the fixture does not create the folder, so tests can check whether an import
    // made it.
    QString mediaFolder() const { return data.filePath(QStringLiteral("Orvane/Media")); }
    // The file is flushed and closed when `f` goes out of scope, before the caller uses the path.
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value.
    QString write(const QString &name, const QByteArray &bytes) const {
        const QString path = chosen.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString writePicture(const QString &name, QColor colour = Qt::darkCyan) const {
        // The size matters to the fitting test, which works out where a 160x90 picture lands in a
        // square view.
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = chosen.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Six frames of changing colours, or all of `colour`.
    QString writeVideo(const QString &name, std::optional<QColor> colour = std::nullopt) const {
        std::vector<QImage> frames = testing::changingColourFrames();
        if (colour)
            for (QImage &frame : frames)
                frame.fill(*colour);
        const QString path = chosen.filePath(name);
        // Six frames at 12 a second last 500 ms. The loop test's thresholds and the seek
        // tolerances depend on that length.
        EXPECT_TRUE(testing::AviWriter::write(path, frames, 12));
        return path;
    }
    QStringList mediaFiles() const {
        return QDir(mediaFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    // Media pointing at a file that exists in the media folder.
    StepMedia place(StepMedia::Kind kind, const QString &source) const {
        // The result has two layers: the outer one holds an error when the copy failed, the inner
        // one is empty when the file is neither a picture nor a movie. Both must be filled before
        // the media can be read.
        auto imported = MediaLibrary::importFile(source, mediaFolder());
        EXPECT_TRUE(imported.has_value() && imported->has_value());
        EXPECT_EQ((*imported)->kind, kind);
        return **imported;
    }
};

TEST_F(MediaFixture, ImportCopiesUnderANewUuidNameWithTheExtensionInLowerCase) {
    struct Case {
        QString name;
        std::optional<StepMedia::Kind> kind;
        QString extension;
    };
    // The files hold plain text, not pictures or movies, so these cases also show that the kind
    // comes from the name and not from the content.
    const Case cases[] = {
        {QStringLiteral("Holiday.MOV"), StepMedia::Kind::video, QStringLiteral("mov")},
        {QStringLiteral("clip.mp4"), StepMedia::Kind::video, QStringLiteral("mp4")},
        {QStringLiteral("photo.jpeg"), StepMedia::Kind::image, QStringLiteral("jpeg")},
        {QStringLiteral("SCAN.PNG"), StepMedia::Kind::image, QStringLiteral("png")},
        {QStringLiteral("drawing.svg"), StepMedia::Kind::image, QStringLiteral("svg")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QByteArray bytes = "bytes of " + c.name.toUtf8();
        const QString source = write(c.name, bytes);
        auto imported = MediaLibrary::importFile(source, mediaFolder());
        ASSERT_TRUE(imported.has_value()) << imported.error().message;
        ASSERT_TRUE(imported->has_value());
        const StepMedia &media = **imported;
        EXPECT_EQ(media.kind, *c.kind);
        const QString fileName = QString::fromStdString(media.fileName);
        const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
        // Takes everything after the first dot, so a second extension left in the name would fail
        // the comparison.
        EXPECT_EQ(fileName.section(QLatin1Char('.'), 1), c.extension);
        const auto uuid = Uuid::parse(stem.toStdString());
        ASSERT_TRUE(uuid.has_value());
        // Printing the parsed UUID and comparing it with the stem also catches a name that parses
        // but is written in another case or form.
        EXPECT_EQ(QString::fromStdString(uuid->toString()), stem) << "upper-case UUID";
        QFile copy(QDir(mediaFolder()).filePath(fileName));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), bytes);
    }
}

TEST_F(MediaFixture, AFileThatIsNeitherPictureNorMovieIsNotImportedAndMakesNoFolder) {
    for (const QString &name : {QStringLiteral("notes.txt"), QStringLiteral("song.mp3"),
                                QStringLiteral("README"), QStringLiteral("archive.tar.gz")}) {
        auto imported = MediaLibrary::importFile(write(name, "x"), mediaFolder());
        ASSERT_TRUE(imported.has_value()) << name.toStdString();
        // An unsupported type is a success with nothing in it, not an error, so callers must check
        // both layers.
        EXPECT_FALSE(imported->has_value()) << name.toStdString();
    }
    // The type has to be settled before the folder is created, or a refused file would leave an
    // empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(mediaFolder()));
}

TEST_F(MediaFixture, TheSameFileTwiceGivesTwoCopies) {
    const QString source = writePicture(QStringLiteral("same.png"));
    const StepMedia a = place(StepMedia::Kind::image, source);
    const StepMedia b = place(StepMedia::Kind::image, source);
    // Nothing is shared between imports of one file: each has its own name and its own copy, so
    // removing one leaves the other usable.
    EXPECT_NE(a.fileName, b.fileName);
    EXPECT_EQ(mediaFiles().size(), 2);
}

TEST_F(MediaFixture, FailuresAreErrorsAndNeverBlock) {
    // A missing source: the folder is made, nothing is copied.
    auto missing =
        MediaLibrary::importFile(chosen.filePath(QStringLiteral("gone.png")), mediaFolder());
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, Error::Kind::readFailed);
    EXPECT_TRUE(QFileInfo(mediaFolder()).isDir());
    EXPECT_TRUE(mediaFiles().isEmpty());

    // A pipe named like a movie would block a copy for ever.
    const QString fifo = chosen.filePath(QStringLiteral("stream.mp4"));
    // Opening a pipe to read waits until someone opens it to write, and nobody does here. The
    // import has to notice that it is not a regular file before opening it, or this test would
    // hang instead of fail.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    auto piped = MediaLibrary::importFile(fifo, mediaFolder());
    ASSERT_FALSE(piped.has_value());
    EXPECT_EQ(piped.error().kind, Error::Kind::readFailed);

    // A file where the media folder should be.
    QDir(mediaFolder()).removeRecursively();
    // Opening this file needs its parent folder. The first import above made that, and the removal
    // took only the media folder itself, so these steps depend on their order.
    QFile blocker(mediaFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto blocked = MediaLibrary::importFile(writePicture(QStringLiteral("a.png")), mediaFolder());
    ASSERT_FALSE(blocked.has_value());
    EXPECT_EQ(blocked.error().kind, Error::Kind::writeFailed);
}

TEST_F(MediaFixture, OnlyAPlainFileNameInsideTheMediaFolderPointsAnywhere) {
    // The file does not exist, and neither does the folder: fileFor() only turns a name into a
    // path, and whether something is there is a separate question.
    const auto inside = MediaFiles::fileFor(mediaFolder(), {StepMedia::Kind::image, "A.png"});
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(*inside, QDir(mediaFolder()).filePath(QStringLiteral("A.png")));
    // Names with a separator are refused even when they stay inside, as "sub/a.png" does. The
    // empty name and "." would mean the folder itself, and ".." its parent.
    for (const char *name : {"", ".", "..", "../profiles.json", "sub/a.png", "/etc/passwd",
                             "../../../../etc/hostname"})
        EXPECT_FALSE(MediaFiles::fileFor(mediaFolder(), {StepMedia::Kind::image, name}).has_value())
            << name;
}

// An empty folder would resolve against wherever the process runs.
TEST_F(MediaFixture, WithoutAMediaFolderNothingIsFoundAndNothingIsCopied) {
    EXPECT_FALSE(MediaFiles::fileFor(QString(), {StepMedia::Kind::image, "A.png"}).has_value());
    const QString picture = writePicture(QStringLiteral("a.png"));
    // Run from an empty folder of its own: the test programs share theirs with each other.
    const QString was = QDir::currentPath();
    QTemporaryDir here;
    ASSERT_TRUE(here.isValid());
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    auto imported = MediaLibrary::importFile(picture, QString());
    // Listed before the working folder is put back, and put back before the assertions. A failed
    // ASSERT leaves the test at once, which would keep the whole process in a temporary folder
    // that is then deleted.
    const QStringList left = QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QDir::setCurrent(was);
    ASSERT_FALSE(imported.has_value());
    EXPECT_EQ(imported.error().kind, Error::Kind::writeFailed);
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(", ")).toStdString();
}

TEST_F(MediaFixture, AllowedTypesArePicturesThenMovies) {
    const QStringList &types = MediaLibrary::allowedTypes();
    ASSERT_FALSE(types.isEmpty());
    EXPECT_TRUE(types.contains(QStringLiteral("image/png")));
    EXPECT_TRUE(types.contains(QStringLiteral("video/quicktime")));
    // Finds where the movies begin. Each type before that point must be a picture and none after
    // it may be, so an order of picture, movie, picture fails at the third entry.
    const auto firstVideo = std::find_if(types.begin(), types.end(), [](const QString &t) {
        return t.startsWith(QStringLiteral("video/"));
    });
    for (auto it = types.begin(); it != types.end(); ++it)
        EXPECT_EQ(it < firstVideo, it->startsWith(QStringLiteral("image/"))) << it->toStdString();
}

TEST_F(MediaFixture, ChooseCancelledGivesNothingAndConfirmedImports) {
    // The outer optional tells whether the callback has run, the inner one what it was given. A
    // cancelled choice is therefore a filled outer with an empty inner, which differs from no
    // answer yet.
    std::optional<std::optional<StepMedia>> result;
    chooseStepMedia(nullptr, mediaFolder(), mediaLog.log(),
                    [&](std::optional<StepMedia> media) { result = media; });
    // chooseStepMedia() returns while its dialog is still open and does not hand it back, so the
    // test picks it up as the active modal widget.
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(),
              QStringLiteral("Choose a picture or a video to show during this block"));
    dialog->reject(); // the Cancel button
    // Checked without waiting: cancelling has to call back before reject() returns. The confirmed
    // choice below is given up to five seconds instead.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    EXPECT_FALSE(QFileInfo::exists(mediaFolder()));
    EXPECT_TRUE(mediaLogLines().isEmpty()) << "a cancelled choice writes no line";

    // Clears the first answer, or the wait below would end at once on the cancelled result.
    result.reset();
    const QString source = writePicture(QStringLiteral("Chosen.PNG"));
    chooseStepMedia(nullptr, mediaFolder(), mediaLog.log(),
                    [&](std::optional<StepMedia> media) { result = media; });
    dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(source);
    // QFileDialog makes accept() protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog *>(dialog)->accept(); // the Open button
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->kind, StepMedia::Kind::image);
    EXPECT_TRUE(QString::fromStdString((*result)->fileName).endsWith(QStringLiteral(".png")));
    EXPECT_EQ(mediaFiles().size(), 1);
    // The line names the file as the user knows it, not the UUID name of the copy.
    EXPECT_EQ(mediaLogLines(), QStringList{QStringLiteral("Imported Chosen.PNG")});
}

TEST_F(MediaFixture, ChoosingAFileThatCannotBeCopiedLogsWhyAndGivesNothing) {
    const QString fifo = chosen.filePath(QStringLiteral("stream.mp4"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString text = write(QStringLiteral("notes.txt"), "x");
    std::optional<std::optional<StepMedia>> result;
    // The order here fixes the order of the two log lines checked below: the pipe first, then the
    // text file.
    for (const QString &path : {fifo, text}) {
        result.reset();
        chooseStepMedia(nullptr, mediaFolder(), mediaLog.log(),
                        [&](std::optional<StepMedia> media) { result = media; });
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        // Both files give the same empty answer, so the caller cannot tell a failed copy from an
        // unsupported type. Only the log line tells them apart.
        EXPECT_FALSE(result->has_value());
    }
    const QStringList lines = mediaLogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Importing stream.mp4 failed: ")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Imported notes.txt"))
        << "not a picture: still logged as the chooser's";
}

TEST_F(MediaFixture, TheViewShowsWhatTheFileIs) {
    const StepMedia picture = place(StepMedia::Kind::image, writePicture(QStringLiteral("p.png")));
    const StepMedia movie = place(StepMedia::Kind::video, writeVideo(QStringLiteral("m.avi")));
    const StepMedia broken = place(StepMedia::Kind::image, write(QStringLiteral("b.png"), "junk"));
    // A stored name that reaches outside the folder to a file that does exist.
    QImage secret(16, 16, QImage::Format_RGB32);
    secret.fill(Qt::white);
    // save() does not create folders. This works because the imports above already made the parent
    // of the media folder.
    ASSERT_TRUE(secret.save(data.filePath(QStringLiteral("Orvane/secret.png")), "PNG"));

    struct Case {
        StepMedia media;
        StepMediaView::Shows shows;
    };
    // "nothing" and "unavailable" are different outcomes. A file that is there but cannot be
    // decoded shows nothing, while a name that leads to no file, or to a path outside the folder,
    // gets the message asking for another choice.
    const Case cases[] = {
        {picture, StepMediaView::Shows::image},
        {movie, StepMediaView::Shows::video},
        {broken, StepMediaView::Shows::nothing},
        {{StepMedia::Kind::image, "F00D.png"}, StepMediaView::Shows::unavailable},
        {{StepMedia::Kind::video, "F00D.mov"}, StepMediaView::Shows::unavailable},
        {{StepMedia::Kind::image, "../secret.png"}, StepMediaView::Shows::unavailable},
        {{StepMedia::Kind::image, ""}, StepMediaView::Shows::unavailable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.media.fileName);
        StepMediaView view(c.media, mediaFolder(), 12);
        EXPECT_EQ(view.shows(), c.shows);
        if (c.shows == StepMediaView::Shows::unavailable) {
            const auto labels = view.findChildren<QLabel *>();
            QStringList texts;
            for (const QLabel *label : labels)
                texts << label->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("File not found")));
            EXPECT_TRUE(texts.contains(
                QStringLiteral("Choose the picture or video again for this block.")));
        }
        // The player widget exists only for a movie that was found, so the missing F00D.mov must
        // not create one either.
        EXPECT_EQ(view.findChild<LoopingVideo *>() != nullptr,
                  c.shows == StepMediaView::Shows::video);
    }
}

TEST_F(MediaFixture, APictureIsFittedWithItsAspectKeptAndRoundedCorners) {
    const StepMedia wide =
        place(StepMedia::Kind::image, writePicture(QStringLiteral("w.png"), Qt::red));
    StepMediaView view(wide, mediaFolder(), 20);
    view.resize(400, 400);
    view.show();
    const QImage shot = view.grab().toImage();
    shot.save(QStringLiteral("stepmedia-picture.png"));
    // 160x90 fitted into 400x400: 400x225, centred vertically.
    EXPECT_EQ(shot.pixelColor(200, 200), QColor(Qt::red));
    // The picture's top edge is at (400 - 225) / 2 = 87.5, so y = 60 lies well above it. The point
    // (1, 89) is inside the picture's rectangle, next to its top left corner, so only rounding can
    // take the red away there.
    EXPECT_NE(shot.pixelColor(200, 60), QColor(Qt::red)) << "above the picture";
    EXPECT_NE(shot.pixelColor(1, 89), QColor(Qt::red)) << "a rounded corner";

    StepMediaView missing({StepMedia::Kind::image, "gone.png"}, mediaFolder(), 0);
    missing.resize(420, 260);
    missing.show();
    missing.grab().save(QStringLiteral("stepmedia-unavailable.png"));
}

TEST_F(MediaFixture, AVideoPlaysInALoop) {
    const StepMedia movie = place(StepMedia::Kind::video, writeVideo(QStringLiteral("loop.avi")));
    StepMediaView view(movie, mediaFolder(), 0);
    view.resize(320, 240);
    view.show();
    auto *video = view.findChild<LoopingVideo *>();
    ASSERT_TRUE(video);
    QMediaPlayer *player = video->player();
    EXPECT_EQ(player->loops(), QMediaPlayer::Infinite);
    // The player reads the copy in the media folder, not the file the user chose, so the original
    // may be moved or deleted.
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(*MediaFiles::fileFor(mediaFolder(), movie)));

    // Wait for the position to come back to the start after reaching the end.
    qint64 furthest = 0;
    bool looped = false;
    // Counts a loop only after the position has passed 250 ms and then dropped by more than 200.
    // In a 500 ms clip a step from 460 to 20 qualifies, while a small step back during playback
    // does not.
    QObject::connect(player, &QMediaPlayer::positionChanged, &view, [&](qint64 position) {
        if (furthest > 250 && position < furthest - 200)
            looped = true;
        furthest = std::max(furthest, position);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return looped; }, 20000))
        << "furthest position " << furthest << " ms, error " << player->errorString().toStdString();
    // A clip that ended and was left there would be stopped by now, so this confirms that the jump
    // back was a loop.
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(player->error(), QMediaPlayer::NoError);
}

// The video's floating controls -------------------------------------------------------------

struct VideoControlsFixture : MediaFixture {
    static constexpr QRgb green = 0x2E9E5A;
    void SetUp() override {
        MediaFixture::SetUp();
        // The factor is static and outlives the test, so TearDown() sets it back to 1 for the
        // tests that follow in this process.
        Motion::setTestFactor(0); // fades land at once
    }
    void TearDown() override {
        Motion::setTestFactor(1);
        MediaFixture::TearDown();
    }
    // A green video playing in a view with a button beside it to take the focus away.
    struct Shown {
        // The host is held by value and owns the other widgets as its children. The pointers are
        // borrowed and become invalid together with it.
        QWidget host;
        StepMediaView *view = nullptr;
        QPushButton *elsewhere = nullptr;
        LoopingVideo *video = nullptr;
    };
    std::unique_ptr<Shown> show(LoopingVideo::Controls controls) {
        // Kept on the heap because widgets can be neither copied nor moved, and the caller needs
        // the pointers to stay valid.
        auto s = std::make_unique<Shown>();
        const StepMedia movie =
            place(StepMedia::Kind::video, writeVideo(QStringLiteral("green.avi"), QColor(green)));
        auto *layout = new QVBoxLayout(&s->host);
        // Floating is what every view but a strict break's gets without asking.
        s->view = controls == LoopingVideo::Controls::floating
                      ? new StepMediaView(movie, mediaFolder(), 0, &s->host)
                      : new StepMediaView(movie, mediaFolder(), 0, &s->host, controls);
        // A fixed size keeps the layout from stretching the view, so the sampled points stay at
        // the same place on each run.
        s->view->setFixedSize(320, 240);
        layout->addWidget(s->view);
        s->elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &s->host);
        layout->addWidget(s->elsewhere);
        s->host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&s->host));
        s->video = s->view->findChild<LoopingVideo *>();
        EXPECT_TRUE(s->video);
        if (s->video) {
            // Decoding runs on its own time, and before the first frame there is no green to
            // compare the bar with. The wait belongs here so that each test starts with a picture
            // on show.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !s->video->currentFrame().isNull(); }, 20000))
                << "no frame came";
        }
        return s;
    }
    // Sends the enter and leave events straight to the widget, so the result does not depend on
    // where the real pointer is.
    static void hover(QWidget *w, bool in) {
        if (in) {
            const QPointF at(w->width() / 2.0, w->height() / 2.0);
            QEnterEvent enter(at, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(w, &leave);
        }
    }
    // Whether the video's picture shows the controls' dark bar near its lower left, where
    // the bar has nothing on it; elsewhere the picture is the video's green.
    static bool barDrawn(LoopingVideo *video, const char *shot) {
        const QImage image = video->grab().toImage();
        image.save(QString::fromLatin1(shot));
        // The bar's place is worked out from the widget's size alone, so this also works for a
        // video that has no controls.
        const QRectF bar = videoControlsRect(QSizeF(video->size()));
        const QColor at =
            image.pixelColor(static_cast<int>(bar.left()) + 4, static_cast<int>(bar.center().y()));
        const QColor above =
            image.pixelColor(static_cast<int>(bar.left()) + 4, static_cast<int>(bar.top()) - 8);
        // Shows that a frame really was painted. On a black picture the comparison below would say
        // nothing about the bar.
        EXPECT_GT(above.green(), 110) << "the video's green above the bar";
        // Compares with the picture itself rather than a fixed colour, since JPEG and video
        // decoding shift it a little. With the original green of 158, the bar's point must be
        // below about 110.
        return at.green() < above.green() * 0.7;
    }
};

TEST_F(VideoControlsFixture, TheControlsShowOnHoverAndKeyboardFocusAndGoWithBoth) {
    auto s = show(LoopingVideo::Controls::floating);
    LoopingVideo *video = s->video;
    ASSERT_TRUE(video && video->controls());
    EXPECT_FALSE(video->controlsShown());
    EXPECT_FALSE(barDrawn(video, "video-controls-hidden.png"));

    hover(video, true);
    EXPECT_TRUE(video->controlsShown());
    EXPECT_TRUE(barDrawn(video, "video-controls-hover.png"));
    hover(video, false);
    EXPECT_FALSE(video->controlsShown());
    EXPECT_FALSE(barDrawn(video, "video-controls-left.png"));

    // Tab reaches the play button though the bar is faded out, and brings it up.
    s->elsewhere->setFocus(Qt::OtherFocusReason);
    // The view was created and laid out before the button, so stepping back from the button enters
    // the video. The check asks only that the focus is somewhere inside it, not on which control.
    QTest::keyClick(s->elsewhere, Qt::Key_Backtab);
    QWidget *focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && video->isAncestorOf(focused))
        << (focused ? focused->metaObject()->className() : "no focus");
    EXPECT_TRUE(video->controlsShown());
    EXPECT_TRUE(barDrawn(video, "video-controls-keyboard.png"));
    VideoControls *controls = video->controls();
    // The reason passed with the focus decides the outcome here: focus that comes by Tab holds the
    // bar up, while the same button focused by the mouse, at the end of this test, does not.
    controls->playButton()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(video->controlsShown()) << "moving within the controls keeps them";
    s->elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(video->controlsShown());

    // A click's focus is not the keyboard: the bar goes with the pointer.
    controls->playButton()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(video->controlsShown());
}

TEST_F(VideoControlsFixture, PlayPauseSoundAndPositionFromTheKeyboard) {
    auto s = show(LoopingVideo::Controls::floating);
    LoopingVideo *video = s->video;
    ASSERT_TRUE(video && video->controls());
    QMediaPlayer *player = video->player();
    VideoControls *controls = video->controls();
    OVButton *play = controls->playButton();
    OVButton *mute = controls->muteButton();
    VideoPositionBar *bar = controls->positionBar();
    // The player reports a new state some time after it is asked, so each change is waited for
    // rather than read at once.
    const auto state = [&](QMediaPlayer::PlaybackState want) {
        return QTest::qWaitFor([&] { return player->playbackState() == want; }, 10000);
    };
    ASSERT_TRUE(state(QMediaPlayer::PlayingState));
    // Masks out the Tab bit because a widget may take clicks as well: Qt::StrongFocus contains it
    // and must pass too.
    for (QWidget *w :
         {static_cast<QWidget *>(play), static_cast<QWidget *>(mute), static_cast<QWidget *>(bar)})
        EXPECT_EQ(w->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << w->objectName().toStdString();
    // The name says what pressing will do, not what is going on: a playing video offers "Pause", a
    // paused one "Play".
    EXPECT_EQ(play->accessibleName(), QStringLiteral("Pause"));
    EXPECT_EQ(mute->accessibleName(), QStringLiteral("Mute"));
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Position"));

    play->setFocus(Qt::TabFocusReason);
    QTest::keyClick(play, Qt::Key_Space);
    ASSERT_TRUE(state(QMediaPlayer::PausedState));
    EXPECT_EQ(play->accessibleName(), QStringLiteral("Play"));
    EXPECT_EQ(play->symbol(), QStringLiteral("play.fill"));

    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Space);
    ASSERT_TRUE(state(QMediaPlayer::PlayingState)) << "Space on the position bar plays too";

    // The picture itself takes the keys once clicked.
    video->setFocus(Qt::MouseFocusReason);
    // This leaves the video paused for the rest of the test, which the position checks need: a
    // playing clip would move away from the place it was sent to.
    QTest::keyClick(video, Qt::Key_Space);
    ASSERT_TRUE(state(QMediaPlayer::PausedState));
    EXPECT_TRUE(video->controlsShown()) << "a key used in it shows the controls";

    mute->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mute, Qt::Key_Space);
    // Read at once, without a wait, because muting is a setting on the audio output and not a
    // change of the player's state.
    EXPECT_TRUE(video->audioOutput()->isMuted());
    EXPECT_EQ(mute->accessibleName(), QStringLiteral("Unmute"));
    QTest::keyClick(mute, Qt::Key_Space);
    EXPECT_FALSE(video->audioOutput()->isMuted());

    // Paused, the position bar takes the video where it is asked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->duration() > 0; }, 10000));
    // The bar runs in the player's own milliseconds. Its End key therefore means the duration,
    // which has to be known before the keys are tried.
    ASSERT_EQ(bar->maximum(), player->duration());
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_End);
    // A seek may land on the start of a frame, and one frame at 12 a second lasts about 83 ms, so
    // 100 ms leaves room for just one.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return player->position() >= player->duration() - 100; }, 10000))
        << "position " << player->position() << " of " << player->duration();
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->position() <= 100; }, 10000))
        << "position " << player->position();
    // The middle of a 500 ms clip is 250, so 100 to 400 passes. Home has just put the position
    // near 0, outside that range, so the click itself must have moved it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(player->position() - player->duration() / 2) <= 150; }, 10000))
        << "position " << player->position() << " of " << player->duration();
}

TEST_F(VideoControlsFixture, AVideoWithoutControlsTakesNoClickNoKeyAndShowsNoBar) {
    auto s = show(LoopingVideo::Controls::none);
    LoopingVideo *video = s->video;
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->controls());
    // Looks for the general button and slider classes, so a control of another type would be found
    // as well.
    EXPECT_TRUE(video->findChildren<QAbstractButton *>().isEmpty());
    EXPECT_TRUE(video->findChildren<QAbstractSlider *>().isEmpty());
    EXPECT_EQ(video->focusPolicy(), Qt::NoFocus);
    hover(video, true);
    EXPECT_FALSE(barDrawn(video, "video-no-controls-hover.png"));
    QMediaPlayer *player = video->player();
    // Playback must have begun before the key and the click are sent, or the final check could not
    // tell an ignored key from a video that had yet to start.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player->playbackState() == QMediaPlayer::PlayingState; }));
    QTest::keyClick(video, Qt::Key_Space);
    QTest::mouseClick(video, Qt::LeftButton);
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
}

// The rest-media window -----------------------------------------------------------------------

struct RestMediaFixture : MediaFixture {
    // Members are set up in the order they are declared, so the platform must stay above the
    // presenter, which is built from it. The media folder's path comes from the base class, which
    // is ready before both.
    std::shared_ptr<FakePanelPlatform> platform = std::make_shared<FakePanelPlatform>();
    RestMediaWindow presenter{platform, mediaFolder()};
    StepMedia picture;
    const Uuid stepA = Uuid::random();
    const Uuid stepB = Uuid::random();

    void SetUp() override {
        MediaFixture::SetUp();
        // Imported here and not where it is declared, since place() writes files and needs the
        // folders that the base SetUp() has just checked.
        picture = place(StepMedia::Kind::image, writePicture(QStringLiteral("rest.png")));
    }
};

TEST_F(RestMediaFixture, OneWindowPerStepCentredAndFloating) {
    presenter.show(picture, QStringLiteral("Rest"), stepA);
    // A QPointer turns null when its widget is destroyed, which is how the test later sees that
    // the first window is gone.
    QPointer<QWidget> a = presenter.window();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Rest"));
    EXPECT_EQ(a->size(), QSize(760, 480));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels, so an odd difference in size can put them one pixel apart. The sum
    // over both axes may be at most 1.
    EXPECT_LE((a->frameGeometry().center() - area.center()).manhattanLength(), 1);
    EXPECT_TRUE(a->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(a->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    auto *view = a->findChild<StepMediaView *>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->minimumSize(), QSize(320, 200));
    EXPECT_EQ(view->shows(), StepMediaView::Shows::image);

    // The same step again changes nothing, whatever the title or media.
    presenter.show({StepMedia::Kind::video, "other.mov"}, QStringLiteral("Other"), stepA);
    // The step's ID alone decides whether a call is a repeat. The new title and the movie that
    // does not exist are both ignored while that step is showing.
    EXPECT_EQ(presenter.window(), a.data());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Rest"));

    presenter.show(picture, QStringLiteral("Walk outside"), stepB);
    // A window given to deleteLater() stays alive until this event is delivered, and no event loop
    // is running here to deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a) << "A's window is closed and gone";
    ASSERT_TRUE(presenter.window());
    EXPECT_EQ(presenter.window()->windowTitle(), QStringLiteral("Walk outside"));
    EXPECT_TRUE(presenter.window()->isVisible());
}

TEST_F(RestMediaFixture, AWindowTheUserClosedStaysClosedUntilHide) {
    presenter.show(picture, QStringLiteral("Rest"), stepA);
    presenter.window()->close();
    // The closed window is kept as the memory that this step was dismissed. If it were dropped,
    // the next show() for the same step would bring it back in the user's face.
    EXPECT_TRUE(presenter.window()) << "kept after the user closed it";
    presenter.show(picture, QStringLiteral("Rest"), stepA);
    EXPECT_FALSE(presenter.window()->isVisible());

    presenter.hide();
    // hide() forgets both the window and the step, so the same step counts as new afterwards and
    // its window opens again below.
    EXPECT_FALSE(presenter.window());
    EXPECT_FALSE(presenter.shownStepID());
    presenter.hide(); // twice: nothing more
    presenter.show(picture, QStringLiteral("Rest"), stepA);
    ASSERT_TRUE(presenter.window());
    EXPECT_TRUE(presenter.window()->isVisible());
}

} // namespace
} // namespace orvane::app

/*
 * Turns a user's pick or a dropped path into an imported picture, video or sound. Both choosers
 * build a file dialog, narrow it to the accepted file patterns and react to its finished signal; a
 * dropped path skips the dialog. All routes then meet in one template helper, which runs the
 * import on the global thread pool and posts the outcome to the application object's thread. The
 * window that asked is held only through a weak pointer, so a slow import never keeps it alive.
 */
#include "library/filechoosers.h"

#include "platform/media/medialibrary.h"
#include "platform/sound/startsound.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>

namespace orvane::app {

namespace {

// Copies the chosen file on a worker thread, so a large video does not hold up the window,
// and hands the result back on the GUI thread. When the window that asked is gone by then,
// nothing is handed back: a chooser that outlives its editor changes nothing.
template <class T>
void importInBackground(QWidget *owner, std::function<T()> work, std::function<void(T)> done) {
    // Taken now because a null QPointer later has two meanings: no owner was ever given, or the
    // owner has been destroyed. Only the second may drop the result.
    const bool hadOwner = owner != nullptr;
    QPointer<QWidget> guard(owner);
    QThreadPool::globalInstance()->start(
        [guard, hadOwner, work = std::move(work), done = std::move(done)] {
            // Runs on the pool thread, so `work` must not touch widgets. It captures its strings
            // by value, but the log by reference.
            T result = work();
            // The application object is the target because it outlives any one window, and a
            // queued call runs in the thread that object lives in. The guard is tested there and
            // not on the worker, so the owner cannot be destroyed on the GUI thread between the
            // test and `done`.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, hadOwner, result = std::move(result), done] {
                    if (hadOwner && !guard)
                        return;
                    // An empty `done` is allowed here: the import still runs and its result is
                    // dropped.
                    if (done)
                        done(result);
                },
                Qt::QueuedConnection);
        });
}

} // namespace

void chooseStepMedia(QWidget *parent, const QString &mediaFolder, AppLog &log,
                     std::function<void(std::optional<StepMedia>)> done) {
    auto *dialog = new QFileDialog(parent);
    // The dialog frees itself once closed, so nothing here keeps or deletes it. While it is open
    // it also belongs to `parent`, if one is given.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("mediaChooser"));
    dialog->setWindowTitle(QCoreApplication::translate(
        "MediaLibrary", "Choose a picture or a video to show during this block"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // One filter for every accepted type, so any picture or video can be picked at once.
    QStringList patterns;
    QMimeDatabase db;
    // A type name the MIME database does not know yields an invalid type without patterns, so it
    // adds nothing to the filter.
    for (const QString &name : MediaLibrary::allowedTypes())
        patterns += db.mimeTypeForName(name).globPatterns();
    // Two types can share a pattern, which would otherwise be listed twice.
    patterns.removeDuplicates();
    // Qt reads the patterns from the parentheses, separated by blanks: "*.png" and "*.jpg" give
    // "Pictures and videos (*.png *.jpg)".
    dialog->setNameFilter(QCoreApplication::translate("MediaLibrary", "Pictures and videos") +
                          QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                          QLatin1Char(')'));

    QPointer<QWidget> owner(parent);
    // finished comes for both accepting and cancelling, so this one handler answers in either
    // case. With the dialog as context, the connection ends with it.
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, owner, mediaFolder, &log, done = std::move(done)](int result) {
                         const QStringList chosen = dialog->selectedFiles();
                         if (result != QDialog::Accepted || chosen.isEmpty()) {
                             // Cancelling needs no worker: `done` is called directly, still on the
                             // GUI thread.
                             if (done)
                                 done(std::nullopt);
                             return;
                         }
                         const QString path = chosen.first();
                         importInBackground<std::optional<StepMedia>>(
                             owner,
                             [path, mediaFolder, &log] {
                                 return MediaLibrary::importChosen(path, mediaFolder, log);
                             },
                             done);
                     });
    // Returns at once, so the answer can only come through the handler connected above.
    dialog->open();
}

void importStepMedia(QWidget *owner, const QString &path, const QString &mediaFolder, AppLog &log,
                     std::function<void(std::optional<StepMedia>)> done) {
    importInBackground<std::optional<StepMedia>>(
        owner,
        [path, mediaFolder, &log] { return MediaLibrary::importChosen(path, mediaFolder, log); },
        std::move(done));
}

void chooseStartSound(QWidget *parent, const QString &mediaFolder,
                      std::function<void(std::optional<QString>)> done, AppLog &log) {
    auto *dialog = new QFileDialog(
        parent,
        QCoreApplication::translate("StartSound", "Choose a sound to play when this block starts"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("soundChooser"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // One filter for every audio type, so no format is hidden behind a second filter choice.
    QStringList patterns;
    // Unlike the media chooser, this takes its types from the system's MIME database, so the
    // patterns depend on what is registered on the machine.
    for (const QMimeType &type : QMimeDatabase().allMimeTypes())
        if (type.name().startsWith(QLatin1String("audio/")))
            patterns << type.globPatterns();
    patterns.removeDuplicates();
    // The database promises no order, so sorting keeps the filter text the same from one opening
    // to the next.
    patterns.sort();
    dialog->setNameFilter(QCoreApplication::translate("StartSound", "Sound files (%1)")
                              .arg(patterns.join(QLatin1Char(' '))));
    QPointer<QFileDialog> guard(dialog);
    QPointer<QWidget> owner(parent);
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [guard, owner, mediaFolder, done, &log](int result) {
                         const QStringList files = guard ? guard->selectedFiles() : QStringList();
                         if (result != QDialog::Accepted || files.isEmpty()) {
                             done(std::nullopt);
                             return;
                         }
                         const QString path = files.constFirst();
                         // `done` is copied and not moved, as captures are const inside this
                         // lambda.
                         importInBackground<std::optional<QString>>(
                             owner,
                             [path, mediaFolder, &log] {
                                 return StartSound::importChosen(path, mediaFolder, log);
                             },
                             done);
                     });
    dialog->open();
}

} // namespace orvane::app

/*
 * Builds two file dialogs, each filtered by the glob patterns that the MIME database gives for the
 * accepted types. Both functions return as soon as the dialog is open, so the choice arrives later
 * through its finished signal. An accepted file then goes through the matching importChosen and
 * the outcome to `done`; a cancelled dialog takes the same path with an empty optional. The
 * dialogs live on the heap and delete themselves on closing.
 */
#include "screens/filechoosers.h"

#include "platform/media/medialibrary.h"
#include "platform/sound/startsound.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPointer>

namespace orvane::app {

void chooseStepMedia(QWidget *parent, AppLog &log,
                     std::function<void(std::optional<StepMedia>)> done) {
    auto *dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("mediaChooser"));
    dialog->setWindowTitle(QCoreApplication::translate(
        "MediaLibrary", "Choose a picture or a video to show during this block"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // One filter for every accepted type, so any picture or video can be picked at once.
    QStringList patterns;
    QMimeDatabase db;
    for (const QString &name : MediaLibrary::allowedTypes())
        patterns += db.mimeTypeForName(name).globPatterns();
    // Different MIME types can share a pattern, which would otherwise be listed twice in the
    // filter.
    patterns.removeDuplicates();
    dialog->setNameFilter(QCoreApplication::translate("MediaLibrary", "Pictures and videos") +
                          QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                          QLatin1Char(')'));

    // This handler runs after the function has returned, so it owns `done` but holds `log` only by
    // reference. With the dialog as context object, the connection ends with it.
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, &log, done = std::move(done)](int result) {
                         const QStringList chosen = dialog->selectedFiles();
                         std::optional<StepMedia> media;
                         if (result == QDialog::Accepted && !chosen.isEmpty())
                             media = MediaLibrary::importChosen(chosen.first(), log);
                         if (done)
                             done(media);
                     });
    dialog->open();
}

void chooseStartSound(QWidget *parent, const QString &mediaFolder,
                      std::function<void(std::optional<QString>)> done, AppLog &log) {
    auto *dialog = new QFileDialog(
        parent,
        QCoreApplication::translate("StartSound", "Choose a sound to play when this block starts"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // One filter for every audio type, so no format is hidden behind a second filter choice.
    QStringList patterns;
    // Types are picked by name prefix: audio/mpeg adds its patterns, application/ogg does not.
    for (const QMimeType &type : QMimeDatabase().allMimeTypes())
        if (type.name().startsWith(QLatin1String("audio/")))
            patterns << type.globPatterns();
    patterns.removeDuplicates();
    patterns.sort();
    // QFileDialog reads the space-separated patterns between the parentheses, so a translation has
    // to keep both them and %1.
    dialog->setNameFilter(QCoreApplication::translate("StartSound", "Sound files (%1)")
                              .arg(patterns.join(QLatin1Char(' '))));
    // The guard turns null if the dialog is destroyed, and the handler then sees an empty list,
    // which counts as a cancel.
    QPointer<QFileDialog> guard(dialog);
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [guard, mediaFolder, done, &log](int result) {
                         const QStringList files = guard ? guard->selectedFiles() : QStringList();
                         if (result != QDialog::Accepted || files.isEmpty()) {
                             done(std::nullopt);
                             return;
                         }
                         done(StartSound::importChosen(files.constFirst(), mediaFolder, log));
                     });
    dialog->open();
}

} // namespace orvane::app

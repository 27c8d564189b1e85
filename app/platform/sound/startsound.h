#pragma once

#include "orvane/model/profile.h"
#include "orvane/util/result.h"
#include "platform/log/applog.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace orvane::app {

// The catalogue of start sounds a block can carry (its `startSound` key): "none" for silence,
// "file:<name>" for a sound file the user imported into the media folder, or the name of one
// of our own sound resources.
class StartSound {
    Q_DECLARE_TR_FUNCTIONS(StartSound)
public:
    struct Option {
        QString key;
        QString title;
        QString symbol;
        friend bool operator==(const Option &, const Option &) = default;
    };

    static inline const QString noneKey = QStringLiteral("none");
    static inline const QString filePrefix = QStringLiteral("file:");

    // The built-in options in the order the block editor shows them, titled in the current
    // language.
    static const std::vector<Option> &builtIn();

    // At most three keys that suit the block by its name, symbol and rule, never its current
    // start sound.
    static std::vector<QString> suggested(const orvane::Profile &profile);

    // "Silent", "Your file", the built-in title, or the key itself.
    static QString title(const QString &key);

    // The file to play for a key, or none. An imported file counts only when the key names one
    // plain file inside `mediaFolder` and that file exists; a built-in key only when the
    // resource exists.
    static std::optional<QUrl> url(const QString &key, const QString &mediaFolder);

    // Copies the chosen file into `mediaFolder` under a new UUID name with the file's extension
    // in lower case and returns its key; a failure is logged and returned.
    [[nodiscard]] static orvane::Result<QString>
    importFile(const QString &chosenPath, const QString &mediaFolder, AppLog &log);

    // Imports a file the user chose: only an audio file, by its content type, is copied (a
    // typed name can be anything); none after logging why it was not.
    static std::optional<QString> importChosen(const QString &chosenPath,
                                               const QString &mediaFolder, AppLog &log);

    // Whether `name` is one plain file name: not empty, no folder part, not "." or "..".
    static bool isPlainFileName(const QString &name);
};

// Makes the embedded sounds reachable under ":/sounds"; the resources live in a static
// library, whose linker would otherwise drop them.
void ensureSoundResources();

} // namespace orvane::app

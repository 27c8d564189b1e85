// The report of a date range: what ran, shown as the library holds it today.
#include "controller/sessioncontroller.h"

#include "platform/sound/sound.h"
#include "platform/sound/startsound.h"

#include <QCoreApplication>

namespace orvane::app {

namespace {

// Turns the logged time of a date range into report rows, and also holds the sound previews and
// the text form of a settings section. blockReport takes one total at a time from Stats::byBlock
// and looks its block up in the library as it is now, so a renamed block appears under its new
// name even for past days. For a block that is not found, the name and symbol kept in the total
// come next, and the fallback for its kind comes last.
struct Fallback {
    QString name;
    const char *symbol;
    const char *swatch;
};

// How a block that is gone (or was never linked) is shown, by its kind.
Fallback fallbackFor(BlockKind kind) {
    switch (kind) {
    case BlockKind::focus:
        return {QCoreApplication::translate("BlockReport", "Deleted block"), "laptopcomputer",
                "slate"};
    case BlockKind::freeBreak:
        return {QCoreApplication::translate("BlockReport", "Rest"), "cup.and.saucer.fill", "green"};
    case BlockKind::moveBreak:
    case BlockKind::shortBreak:
    case BlockKind::longBreak:
        return {QCoreApplication::translate("BlockReport", "Move"), "figure.walk", "coral"};
    }
    // Reached by a value that no case names; without a default label the compiler can warn when a
    // new kind is left out.
    return {QCoreApplication::translate("BlockReport", "Move"), "figure.walk", "coral"};
}

} // namespace

// Calling log() waits for a log that is still being read, so the report covers the whole log but
// may block the caller.
std::vector<BlockReportRow> SessionController::blockReport(Date from, Date to) const {
    std::vector<BlockReportRow> rows;
    for (BlockTotal &total : Stats::byBlock(log(), from, to, env_.calendar)) {
        BlockReportRow row;
        if (const Profile *block = profile(total.blockID)) {
            row.name = QString::fromStdString(block->name);
            row.symbol = QString::fromStdString(block->symbol);
            row.swatch = swatch(*block);
        } else {
            const Fallback f = fallbackFor(total.kind);
            // Name and symbol fall back separately: a total with a name but no symbol keeps its
            // name and takes the symbol of its kind.
            row.name = total.name ? QString::fromStdString(*total.name) : f.name;
            row.symbol =
                QString::fromStdString(total.symbol ? *total.symbol : std::string(f.symbol));
            row.swatch = OVPalette::swatch(std::string(f.swatch));
        }
        // Moved last, because the lookups above still read the ID, kind, name and symbol from it.
        row.total = std::move(total);
        rows.push_back(std::move(row));
    }
    return rows;
}

void SessionController::previewSound(Sound sound) {
    a_.sounds->play(sound, true);
}

void SessionController::previewStartSound(const QString &key) {
    if (key.isEmpty() || key == StartSound::noneKey)
        return;
    a_.sounds->playKey(key, true);
}

bool SessionController::soundsEnabled() const {
    return a_.sounds->isEnabled();
}

QString toString(SettingsSection section) {
    switch (section) {
    case SettingsSection::general:
        return QStringLiteral("general");
    case SettingsSection::sounds:
        return QStringLiteral("sounds");
    case SettingsSection::modelServer:
        return QStringLiteral("modelServer");
    }
    return {};
}

} // namespace orvane::app

/*
 * Turns a block's mode, media and movement requirement into short translated texts. Titles and
 * rules depend on the mode alone; the summary goes by the effective mode from blockMode() and adds
 * an app count, a media suffix or the exercise text where that mode uses it. Nothing is cached, so
 * each call uses the translations installed at that moment. A mode without a case yields an empty
 * string.
 */
#include "content/blocktext.h"

#include "content/countnumber.h"

#include <QCoreApplication>

namespace orvane::app {

QString title(BlockMode mode) {
    switch (mode) {
    case BlockMode::onlyApps:
        return QCoreApplication::translate("BlockMode", "Only these apps");
    case BlockMode::blockApps:
        return QCoreApplication::translate("BlockMode", "Block these apps");
    case BlockMode::allApps:
        return QCoreApplication::translate("BlockMode", "All apps open");
    case BlockMode::blockAll:
        return QCoreApplication::translate("BlockMode", "Block every app");
    case BlockMode::mediaOnly:
        return QCoreApplication::translate("BlockMode", "Only a video or picture");
    }
    // Reached only by a value without a case. With no default label, the compiler can warn when a
    // new mode is not handled.
    return {};
}

QString rule(BlockMode mode) {
    switch (mode) {
    case BlockMode::onlyApps:
        return QCoreApplication::translate(
            "BlockMode", "You can use only the apps you pick. Every other app hides.");
    case BlockMode::blockApps:
        return QCoreApplication::translate("BlockMode",
                                           "The apps you pick hide. Everything else works.");
    case BlockMode::allApps:
        return QCoreApplication::translate("BlockMode", "Nothing is blocked. A free break.");
    case BlockMode::blockAll:
        return QCoreApplication::translate(
            "BlockMode", "The screen closes. Get up and move, or step away until the block ends.");
    case BlockMode::mediaOnly:
        return QCoreApplication::translate(
            "BlockMode", "The screen shows only your video or picture until the block ends.");
    }
    return {};
}

namespace {

// Visitor over MovementRequirement: each alternative needs an overload here, or the std::visit in
// exercise() does not compile. Seconds are printed as stored, while counts pass through shownCount
// because they also choose the plural form.
struct ExerciseText {
    QString operator()(const movement::TimerOnly &r) const {
        return QCoreApplication::translate("BlockText", "stand up %1 s")
            .arg(QString::number(r.seconds));
    }
    // The exercise itself is not named: the count says enough on one line.
    QString operator()(const movement::PoseReps &r) const {
        // %n is replaced by the count and also selects the catalogue's plural form; a stored count
        // of -3 reads "0 reps".
        return QCoreApplication::translate("BlockText", "%n reps", nullptr, shownCount(r.count));
    }
    QString operator()(const movement::Steps &r) const {
        return QCoreApplication::translate("BlockText", "%n steps", nullptr, shownCount(r.count));
    }
    QString operator()(const movement::LeaveFrame &r) const {
        return QCoreApplication::translate("BlockText", "walk away %1 s")
            .arg(QString::number(r.seconds));
    }
};

// The suffix brings its own leading space and dot, so callers can append the result
// unconditionally: without media it is empty and leaves no stray separator.
QString mediaSuffix(const std::optional<StepMedia> &media) {
    if (!media)
        return {};
    switch (media->kind) {
    case StepMedia::Kind::video:
        return QCoreApplication::translate("BlockText", " · video");
    case StepMedia::Kind::image:
        return QCoreApplication::translate("BlockText", " · picture");
    }
    return {};
}

// A container size is never negative, so only the upper end needs clamping to fit the int that Qt
// takes.
int appCount(const Profile &block) {
    return clampedNarrow<int>(block.macBundleIDs.size());
}

} // namespace

QString BlockText::exercise(const MovementRequirement &requirement) {
    return std::visit(ExerciseText{}, requirement);
}

QString BlockText::summary(const Profile &block) {
    // The suffix is appended after translation, as plain text.
    const QString suffix = mediaSuffix(block.media);
    switch (block.blockMode()) {
    case BlockMode::onlyApps:
        // The two app-list modes leave out the media suffix, even when the block has media.
        return QCoreApplication::translate("BlockText", "Only %n apps", nullptr, appCount(block));
    case BlockMode::blockApps:
        return QCoreApplication::translate("BlockText", "%n apps blocked", nullptr,
                                           appCount(block));
    case BlockMode::allApps:
        return QCoreApplication::translate("BlockText", "All apps open") + suffix;
    case BlockMode::blockAll:
        // An unset closesWholeBlock counts as false, and the text then names the movement:
        // TimerOnly with 120 seconds and a picture gives "Screen closed until: stand up 120 s ·
        // picture".
        if (block.closesWholeBlock.value_or(false))
            return QCoreApplication::translate("BlockText", "Screen closed") + suffix;
        return QCoreApplication::translate("BlockText", "Screen closed until: %1")
                   .arg(exercise(block.movement)) +
               suffix;
    case BlockMode::mediaOnly:
        // Without media there is nothing to name, so the line asks for a choice. This check must
        // stay ahead of the switch, which dereferences the optional.
        if (!block.media)
            return QCoreApplication::translate("BlockText", "Choose a video or picture");
        switch (block.media->kind) {
        case StepMedia::Kind::image:
            return QCoreApplication::translate("BlockText", "Only the picture");
        case StepMedia::Kind::video:
            return QCoreApplication::translate("BlockText", "Only the video");
        }
    }
    return {};
}

} // namespace orvane::app

/*
 * Builds the content of a fresh library in two stages: a table of literals becomes a list of
 * blocks, then two timelines take their steps from a block list the caller passes in. The link
 * between the stages is the translated name, since both sides pass the same source text to tr().
 * Blocks made under another language, or renamed since, are therefore not found, and the timelines
 * come out short of steps instead of failing.
 */
#include "content/starterlibrary.h"

namespace orvane::app {

// The result points into `blocks`, so it holds only until that vector is changed or destroyed.
const Profile *firstBlockNamed(const std::vector<Profile> &blocks, const std::string &name) {
    for (const Profile &p : blocks)
        if (p.name == name)
            return &p;
    return nullptr;
}

namespace {
// `minutes` is the block's length and `movementSeconds` its timer; both are plain integers, so
// swapped arguments would still compile. Pull-ups passes 5 and 90: five minutes with a 90-second
// timer.
Profile starterBlock(BlockMode mode, const QString &name, const char *symbol,
                     std::set<std::string> apps, std::int64_t minutes, std::int64_t movementSeconds,
                     const char *color) {
    Profile p = Profile::block(mode, name.toStdString(), symbol, minutes, std::move(apps),
                               movement::TimerOnly{movementSeconds}, std::nullopt, false);
    p.color = color;
    return p;
}
} // namespace

std::vector<Profile> StarterLibrary::blocks() {
    return {
        starterBlock(BlockMode::onlyApps, tr("Check email"), "envelope.fill",
                     {"thunderbird", "org.gnome.Calendar", "org.gnome.Evolution"}, 25, 60, "sky"),
        starterBlock(
            BlockMode::onlyApps, tr("Write code"), "chevron.left.forwardslash.chevron.right",
            {"org.gnome.Builder", "org.gnome.Terminal", "code", "org.kde.konsole", "dev.zed.Zed"},
            25, 60, "indigo"),
        starterBlock(BlockMode::onlyApps, tr("Watch a lesson"), "play.rectangle.fill",
                     {"org.gnome.Epiphany", "google-chrome", "org.gnome.Notes"}, 25, 60, "violet"),
        starterBlock(BlockMode::blockApps, tr("No social media"), "hand.raised.fill",
                     {"org.telegram.desktop", "com.github.eneshecan.WhatsAppForLinux", "discord",
                      "com.sindresorhus.Caprine", "slack"},
                     25, 60, "amber"),
        starterBlock(BlockMode::allApps, tr("Rest"), "cup.and.saucer.fill", {}, 5, 60, "green"),
        starterBlock(BlockMode::allApps, tr("Coffee break"), "mug.fill", {}, 10, 60, "teal"),
        starterBlock(BlockMode::blockAll, tr("Pull-ups"), "figure.strengthtraining.traditional", {},
                     5, 90, "coral"),
        starterBlock(BlockMode::blockAll, tr("Stretch"), "figure.cooldown", {}, 5, 60, "pink"),
    };
}

std::vector<Routine> StarterLibrary::timelines(const std::vector<Profile> &blocks) {
    // A name may be listed twice, as "Write code" is below; each mention adds its own step from
    // the same block. With no blocks at all the timelines are still returned, just without steps.
    auto steps = [&](std::initializer_list<QString> names) {
        std::vector<RoutineStep> out;
        for (const QString &n : names)
            if (const Profile *b = firstBlockNamed(blocks, n.toStdString()))
                out.push_back(RoutineStep::fromBlock(*b));
        return out;
    };
    // The ids are random, so a second call gives new timelines, not the same ones again.
    Routine morning =
        Routine::make(Uuid::random(), tr("Morning-Work").toStdString(), "sun.max.fill",
                      steps({tr("Check email"), tr("Rest"), tr("Write code"), tr("Pull-ups"),
                             tr("Write code"), tr("Coffee break")}),
                      false, Strictness::gentle);
    morning.color = "amber";
    Routine study = Routine::make(
        Uuid::random(), tr("Study").toStdString(), "graduationcap.fill",
        steps({tr("Watch a lesson"), tr("Rest"), tr("Watch a lesson"), tr("Stretch")}), true,
        Strictness::gentle);
    study.color = "violet";
    return {std::move(morning), std::move(study)};
}

} // namespace orvane::app

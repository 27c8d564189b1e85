// Built-in content put into the library: the starter library on first launch and the
// ready-made packs the user adds.
#include "controller/sessioncontroller.h"

#include "controller/logtext.h"

#include "content/personapack.h"
#include "content/starterlibrary.h"

#include "orvane/library/packadding.h"

#include <algorithm>
#include <set>

namespace orvane::app {

// Adds built-in blocks and timelines to whatever the library already holds. The starter library is
// merged by name, so an entry whose name is taken is skipped and the user's own one stays. Blocks
// go in before timelines, because the starter timelines are built from the current block list.
// Packs take another path: addPacks works out the additions and each one passes through save.
void SessionController::installStarterLibraryIfNeeded() {
    const bool added = env_.defaults->value(QStringLiteral("starterLibraryAdded")).toBool();
    // The flag alone does not stop the install: with both lists empty the starter content is added
    // again, while a single remaining block or timeline is enough to skip it.
    if (added && (!profiles_.empty() || !routines_.empty()))
        return;
    const std::size_t blocksBefore = profiles_.size();
    const std::size_t timelinesBefore = routines_.size();

    std::set<std::string> blockNames;
    for (const Profile &p : profiles_)
        blockNames.insert(p.name);
    auto blocks = profiles_;
    for (Profile &b : StarterLibrary::blocks())
        if (!blockNames.contains(b.name))
            blocks.push_back(std::move(b));
    setProfiles(std::move(blocks));

    std::set<std::string> timelineNames;
    for (const Routine &r : routines_)
        timelineNames.insert(r.name);
    auto timelines = routines_;
    // profiles_ already holds the merged list here, so the timelines can refer to the user's block
    // where a starter block of that name was skipped.
    for (Routine &r : StarterLibrary::timelines(profiles_))
        if (!timelineNames.contains(r.name))
            timelines.push_back(std::move(r));
    setRoutines(std::move(timelines));

    env_.defaults->setValue(QStringLiteral("starterLibraryAdded"), true);
    logger_.info(LogArea::store,
                 QStringLiteral("Starter library added: ") +
                     QString::number(static_cast<qint64>(profiles_.size() - blocksBefore)) +
                     QStringLiteral(" blocks, ") +
                     QString::number(static_cast<qint64>(routines_.size() - timelinesBefore)) +
                     QStringLiteral(" timelines"));
}

std::vector<Routine> SessionController::add(const std::vector<PersonaPack> &packs) {
    std::vector<PackContent> contents;
    contents.reserve(packs.size());
    for (const PersonaPack &pack : packs)
        contents.push_back({pack.blocks, pack.timelines});
    std::vector<Routine> created;
    for (const PackAddition &added : addPacks(profiles_, routines_, contents, env_.makeID)) {
        // Blocks are saved ahead of the timelines of the same pack, because saving a timeline
        // links its steps against the blocks in the library at that moment.
        for (const Profile &b : added.blocks)
            save(b);
        for (const Routine &r : added.timelines) {
            save(r);
            created.push_back(r);
        }
    }
    return created;
}

} // namespace orvane::app

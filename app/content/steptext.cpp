/*
 * Works out the title and the colour a timeline step is shown with, each through a chain of
 * fallbacks that ends in a fixed value for the step's kind. Blocks are looked up by id in the
 * caller's list on each call, so a renamed or deleted block takes effect at the next one. The
 * visitors have one overload per kind and no catch-all, so a new kind does not compile until it
 * has a title and a colour key.
 */
#include "content/steptext.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane::app {

namespace {

const Profile *findBlock(const std::vector<Profile> &profiles, const Uuid &id) {
    auto it = std::find_if(profiles.begin(), profiles.end(),
                           [&id](const Profile &p) { return p.id == id; });
    return it == profiles.end() ? nullptr : &*it;
}

// Blanks (every space separator) and tabs; line breaks stay, as they are part of the title.
bool isBlank(QChar c) {
    // Unicode files the tab under control characters, not space separators, so it needs its own
    // test.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedBlanks(const QString &s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s.at(begin)))
        ++begin;
    // For a string of blanks only, `begin` has already reached `end`, so this loop does not run
    // and the result is empty.
    while (end > begin && isBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

struct KindTitle {
    const std::vector<Profile> &profiles;

    QString operator()(const stepkind::Focus &f) const {
        if (const Profile *block = findBlock(profiles, f.profileID))
            return QString::fromStdString(block->name);
        return QCoreApplication::translate("StepText", "Deleted Work block");
    }
    QString operator()(const stepkind::MoveBreak &) const {
        return QCoreApplication::translate("StepText", "Health");
    }
    QString operator()(const stepkind::FreeBreak &) const {
        return QCoreApplication::translate("StepText", "Rest");
    }
};

struct KindKey {
    std::string_view operator()(const stepkind::Focus &) const { return "indigo"; }
    std::string_view operator()(const stepkind::MoveBreak &) const { return "coral"; }
    std::string_view operator()(const stepkind::FreeBreak &) const { return "green"; }
};

} // namespace

QString StepText::title(const RoutineStep &step, const std::vector<Profile> &profiles) {
    // A title of blanks only counts as none and falls through to the kind.
    if (step.title) {
        QString own = trimmedBlanks(QString::fromStdString(*step.title));
        if (!own.isEmpty())
            return own;
    }
    return std::visit(KindTitle{profiles}, step.kind);
}

OVPalette::Swatch StepText::swatch(const RoutineStep &step, const std::vector<Profile> &profiles) {
    // One id is chosen before the search: a blockID whose block is gone leads straight to the
    // kind's colour, without trying profileID().
    std::optional<Uuid> id = step.blockID ? step.blockID : step.profileID();
    if (id) {
        if (const Profile *block = findBlock(profiles, *id))
            return orvane::app::swatch(*block);
    }
    return OVPalette::swatch(std::string(std::visit(KindKey{}, step.kind)));
}

} // namespace orvane::app

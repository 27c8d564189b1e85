#pragma once

#include "orvane/library/packadding.h"
#include "orvane/model/profile.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace orvane::app {

// A ready-made set of blocks and timelines for one kind of work. Texts are resolved in the
// language active when the pack is built.
struct PersonaPack {
    Q_DECLARE_TR_FUNCTIONS(PersonaPack)

public:
    // A timeline of the pack, its steps named by their blocks.
    using Timeline = PackTimeline;

    std::string id; // never translated
    std::string title;
    std::string subtitle;
    std::string why;
    std::string symbol;
    std::string color;
    std::vector<Profile> blocks;
    std::vector<Timeline> timelines;

    // Packs are the same pack when their ids are.
    friend bool operator==(const PersonaPack &a, const PersonaPack &b) { return a.id == b.id; }

    // The catalogue of eight, built once per run and language: every read in one language
    // gives the same block ids.
    static const std::vector<PersonaPack> &all();

    // Each builds its pack anew, with new block ids.
    static PersonaPack student();
    static PersonaPack office();
    static PersonaPack developer();
    static PersonaPack athlete();
    static PersonaPack creator();
    static PersonaPack writer();
    static PersonaPack sprints();
    static PersonaPack language();

    static std::set<std::string> distractions();
};

} // namespace orvane::app

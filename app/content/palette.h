#pragma once

#include "orvane/design/color.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace orvane::app {

// The fixed palette that blocks and timelines pick their colour from. A block or timeline
// stores only a swatch's key; every window turns the key, or its absence, into a swatch here.
struct OVPalette {
    OVPalette() = delete;

    struct Swatch {
        // Stable lower-case identifier, the stored value.
        QString key;
        // Display name in the current language.
        QString name;
        // The same in light and dark.
        Rgb fill;
        // Text and symbols on the fill.
        Rgb onFill;

        friend bool operator==(const Swatch &, const Swatch &) = default;
    };

    // The eleven swatches in the order of the colour grid. Names are looked up at each call,
    // so they follow the language the app has switched to.
    static std::vector<Swatch> swatches();
    // The first swatch whose key equals `key` exactly; "indigo" for no key or an unknown one.
    // A stored key that matches nothing is shown as indigo and never rewritten.
    static Swatch swatch(const std::optional<std::string> &key);
};

// The swatch key a mode stands for while a block has no colour of its own.
std::string defaultColorKey(BlockMode mode);
// A block's colour: its stored key, else the default of its mode, else of its role.
OVPalette::Swatch swatch(const Profile &block);
// A timeline's colour: its stored key, else indigo.
OVPalette::Swatch swatch(const Routine &routine);

} // namespace orvane::app

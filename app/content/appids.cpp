/*
 * Hard-codes the desktop-entry ids of known apps as sets grouped by use. Each call builds a new
 * set and returns it by value, so a caller may change its copy without affecting later calls. The
 * groups may overlap, and nothing here checks whether an app is installed.
 */
#include "content/appids.h"

namespace orvane::app::AppIds {

std::set<std::string> browsers() {
    return {"org.gnome.Epiphany", "google-chrome", "chromium", "firefox-esr", "microsoft-edge"};
}

std::set<std::string> distractions() {
    return {"org.telegram.desktop",
            "com.github.eneshecan.WhatsAppForLinux",
            "discord",
            "com.sindresorhus.Caprine",
            "org.gnome.Fractal",
            "steam",
            "org.gnome.Totem",
            "spotify"};
}

// org.gnome.Notes and obsidian are also in writing(), so a union of the two sets holds them once.
std::set<std::string> notes() {
    return {"org.gnome.Notes", "notion-app", "obsidian", "anki"};
}

std::set<std::string> ides() {
    return {"org.gnome.Builder",
            "code",
            "cursor",
            "dev.zed.Zed",
            "jetbrains-idea",
            "jetbrains-studio",
            "org.gnome.Terminal",
            "org.kde.konsole",
            "kitty"};
}

std::set<std::string> writing() {
    return {"libreoffice-writer", "onlyoffice-desktopeditors",
            "org.gnome.Notes",    "org.gnome.gitlab.somas.Apostrophe",
            "manuskript",         "obsidian",
            "org.kde.ghostwriter"};
}

} // namespace orvane::app::AppIds

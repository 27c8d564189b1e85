#pragma once

#include "platform/ports/panelplatform.h"
#include "platform/ports/shutdowninhibitor.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace orvane::app::testing {

// A window system the test controls: which screen is the main one, and how keyboard grabs
// answer. It records what the panels asked of it.
class FakePanelPlatform final : public PanelPlatform {
public:
    // Unset: the primary screen; set to null: no main screen at all.
    std::optional<QScreen *> main;
    // Answers of the next grabs; held once they run out.
    std::deque<Grab> grabAnswers;

    std::vector<std::pair<QPointer<QWidget>, PanelRole>> prepared;
    std::vector<QPointer<QWidget>> grabbed;
    std::vector<QPointer<QWidget>> released;

    void prepare(QWidget &panel, PanelRole role) override { prepared.emplace_back(&panel, role); }
    QScreen *mainScreen() const override { return main ? *main : QGuiApplication::primaryScreen(); }
    // Unset: Qt's focus window says.
    std::optional<bool> focused;
    bool hasFocus() const override {
        return focused ? *focused : QGuiApplication::focusWindow() != nullptr;
    }
    Grab grabKeyboard(QWidget &panel) override {
        grabbed.emplace_back(&panel);
        if (grabAnswers.empty())
            return Grab::held;
        const Grab answer = grabAnswers.front();
        grabAnswers.pop_front();
        return answer;
    }
    void releaseKeyboard(QWidget &panel) override { released.emplace_back(&panel); }
};

class FakeInhibitor final : public ShutdownInhibitor {
public:
    int acquires = 0;
    int releases = 0;
    bool held = false;

    void acquire() override {
        ++acquires;
        held = true;
    }
    void release() override {
        ++releases;
        held = false;
    }
    bool isHeld() const override { return held; }
};

} // namespace orvane::app::testing

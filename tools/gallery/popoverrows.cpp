// The popover's rows in each phase, in both appearances, at the popover's width: the action
// row under every strictness (the firm wait counting and done), the start button's two titles
// and the deleted-block warning, the today card, and the footer with Quit on and off.
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverfooter.h"
#include "shell/popover/popovermodel.h"
#include "shell/popover/todaycard.h"
#include "theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <functional>

using namespace orvane;
using namespace orvane::app;

namespace {

// Maps the theme's colours onto the palette roles the widgets draw with. setColor() without a
// group writes the active, inactive and disabled groups together, so the disabled greys below have
// to come after these lines; put first, they would be overwritten.
QPalette paletteOf(Appearance a) {
    const Theme theme(a);
    QPalette p;
    p.setColor(QPalette::Window, theme.color(OVColor::bgBase));
    p.setColor(QPalette::WindowText, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Base, theme.color(OVColor::bgRaised));
    p.setColor(QPalette::Text, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Button, theme.color(OVColor::bgOverlay));
    p.setColor(QPalette::ButtonText, theme.color(OVColor::textPrimary));
    // A disabled menu item greys out as a desktop palette would have it.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, theme.color(OVColor::textSecondary));
    // A style that etches disabled text draws a second copy of it in the Light colour; transparent
    // leaves no such ghost in the pictures.
    p.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    return p;
}

// Holds the folder by value and the caller's counter by reference, so the count goes up for the
// caller as pictures are written.
struct Shots {
    QDir out;
    int &written;

    // The row in a 380-point column padded 16, as the popover holds it.
    void shoot(const QString &name, const std::function<QWidget *()> &make,
               const std::function<void(QWidget *)> &before = {}) {
        // One call gives two pictures: the name "today-empty" becomes popover-today-empty-dark.png
        // and popover-today-empty-light.png. The row is made anew in each pass because the host,
        // which owns it, is destroyed at the end of the pass.
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            // Set before make() runs, as a new widget takes its first colours from the
            // application's palette.
            QApplication::setPalette(paletteOf(a));
            QWidget host;
            host.setAutoFillBackground(true);
            host.setPalette(paletteOf(a));
            auto *l = new QVBoxLayout(&host);
            l->setContentsMargins(16, 16, 16, 16);
            // make() has to return a new widget without an owner: the layout hands it to the host,
            // which deletes it.
            QWidget *row = make();
            l->addWidget(row);
            // The width is fixed before adjustSize(), so the height is worked out for this column.
            // The row gets 380 - 2 * 16 = 348 points.
            host.setFixedWidth(380);
            host.adjustSize();
            host.show();
            QCoreApplication::processEvents();
            // The row is already shown and laid out here, so a hover can map its positions to the
            // screen. The events are then run again, so that the repaint it asks for is done
            // before the grab.
            if (before)
                before(row);
            QCoreApplication::processEvents();
            host.grab().save(out.filePath(
                QStringLiteral("popover-%1-%2.png")
                    .arg(name, QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            ++written;
        }
    }
};

// The timeline is built from the two blocks, and members are initialised in the order they are
// declared, so the blocks have to stay above it.
struct Library {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    // The steps count from 0: the deep block, the walk, the deep block again. The phases further
    // down name their step by this index. The ampersand and the tags are plain text, and a label
    // that read them as a shortcut or as markup would show it in the picture.
    Routine day = Routine::make(
        Uuid::random(), "Writing & <i>reading</i> day", "sun.max.fill",
        {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk), RoutineStep::fromBlock(deep)},
        false, Strictness::gentle);

    // A fixed moment instead of the real clock, so the times in the pictures don't change from run
    // to run.
    Date nine = makeUTCDate(2026, 12, 18, 9, 0, 0);

    // The starting point for the other inputs: callers take this copy and change the one or two
    // fields their picture is about.
    PopoverInputs idle() const {
        PopoverInputs in;
        in.now = nine;
        in.profiles = {deep, walk};
        in.selectedRoutine = day;
        in.displayedSteps = day.steps;
        return in;
    }
    // Puts a session on top of the idle inputs. The strictness goes into a copy of the timeline
    // and from there into the session's config; selectedRoutine keeps the gentle original. The
    // phase began at 9:00 and now is 300 seconds later, so the session stands at 9:05.
    PopoverInputs running(Phase phase, Strictness strictness) const {
        PopoverInputs in = idle();
        Routine r = day;
        r.strictness = strictness;
        in.state.phase = std::move(phase);
        in.state.config = SessionConfig::make(r, SessionSettings{});
        in.state.phaseStartedAt = nine;
        in.now = addSeconds(nine, 300);
        return in;
    }
};

void actionRows(Shots &s) {
    const Library lib;
    // Turns inputs into a maker for shoot(). The inner function keeps its own copy of the inputs,
    // so it can run once per appearance and the caller's variable may change or go away.
    const auto row = [](const PopoverInputs &in) {
        return [in]() -> QWidget * {
            auto *r = new ActionsRow;
            r->setModel(makeActionRowModel(in));
            return r;
        };
    };
    s.shoot(QStringLiteral("actions-idle"), row(lib.idle()));
    PopoverInputs chosen = lib.idle();
    // Index 1 is the walk, the second step.
    chosen.startStep = 1;
    s.shoot(QStringLiteral("actions-idle-startwith"), row(chosen));
    PopoverInputs missing = lib.idle();
    // The flag alone brings up the warning case; the steps stay as they were.
    missing.missingBlocks = true;
    s.shoot(QStringLiteral("actions-idle-deletedblock"), row(missing));
    PopoverInputs none = lib.idle();
    // The timeline and its displayed steps are cleared together, so that the inputs don't show
    // steps of a timeline that isn't chosen.
    none.selectedRoutine.reset();
    none.displayedSteps.clear();
    s.shoot(QStringLiteral("actions-idle-notimeline"), row(none));

    const Phase paused = phase::Paused{resume::Focus{0, 600}};
    struct Case {
        const char *name;
        Phase phase;
        Strictness strictness;
        std::optional<double> waited; // seconds since a firm stop was asked for
    } const cases[] = {
        {"focus-gentle", phase::Focus{0}, Strictness::gentle, std::nullopt},
        {"focus-firm", phase::Focus{0}, Strictness::firm, std::nullopt},
        {"focus-firm-wait", phase::Focus{0}, Strictness::firm, 11.5},
        {"focus-firm-stopnow", phase::Focus{0}, Strictness::firm, 30},
        {"focus-strict", phase::Focus{0}, Strictness::strict, std::nullopt},
        {"pending-strict", phase::BreakPending{1}, Strictness::strict, std::nullopt},
        {"verified-strict", phase::BreakVerified{1}, Strictness::strict, std::nullopt},
        {"free", phase::FreeBreak{1}, Strictness::strict, std::nullopt},
        {"ready", phase::ReadyForNext{2}, Strictness::gentle, std::nullopt},
        {"paused-gentle", paused, Strictness::gentle, std::nullopt},
        {"paused-firm-wait", paused, Strictness::firm, 4},
        {"paused-strict", paused, Strictness::strict, std::nullopt},
    };
    for (const Case &c : cases) {
        PopoverInputs in = lib.running(c.phase, c.strictness);
        // The wait is given as seconds and turned back into the moment of asking: with now at
        // 9:05:00, a wait of 11.5 puts the request at 9:04:48.5. Cases without a wait leave the
        // request unset.
        if (c.waited)
            in.stopRequestedAt = addSeconds(in.now, -*c.waited);
        s.shoot(QStringLiteral("actions-") + QLatin1String(c.name), row(in));
    }
}

void todayCards(Shots &s) {
    const auto card = [](double seconds, std::int64_t done, std::int64_t goal, std::int64_t streak,
                         std::vector<BlockedAttempt> tries) {
        // Copies the numbers and the attempts, because the maker runs after card() has returned.
        // Fields of the overview not set here keep their defaults.
        return [=]() -> QWidget * {
            Stats::Overview o;
            o.today.focusSeconds = seconds;
            o.today.completedFocusBlocks = done;
            o.streak = streak;
            auto *c = new TodayCard;
            c->setModel(makeTodayModel(o, tries, goal));
            return c;
        };
    };
    const Date t = makeUTCDate(2026, 12, 18, 9, 0, 0);
    const BlockedAttempt zed{Uuid::random(), t, "org.zed", "Zed", std::nullopt};
    s.shoot(QStringLiteral("today-empty"), card(0, 0, 6, 0, {}));
    // 119 * 60 + 59 is 7199 seconds, one short of two hours, which shows how the card rounds the
    // time. Three blocks of six is half the goal.
    s.shoot(QStringLiteral("today-half"), card(119 * 60 + 59, 3, 6, 4, {zed, zed}));
    s.shoot(QStringLiteral("today-pastgoal"), card(4 * 3600, 8, 6, 128, {zed, zed, zed}));
    // A goal of zero with two blocks done: the case in which a plain done / goal would divide by
    // zero.
    s.shoot(QStringLiteral("today-goalzero"), card(600, 2, 0, 1, {}));
    s.shoot(QStringLiteral("today-hover"), card(1500, 1, 6, 2, {}), [](QWidget *w) {
        // The hover is a made-up event, so the real pointer's place doesn't matter. sendEvent()
        // delivers it before returning, which is why it may live on the stack.
        QEnterEvent enter(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                          w->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(w, &enter);
    });
}

void footers(Shots &s) {
    s.shoot(QStringLiteral("footer"), [] { return new PopoverFooter; });
    s.shoot(
        QStringLiteral("footer-hover"), [] { return new PopoverFooter; },
        [](QWidget *w) {
            // The cast holds because the maker just above returns a PopoverFooter.
            auto *f = static_cast<PopoverFooter *>(w);
            QEnterEvent enter(QPointF(5, 5), f->blocksButton()->mapToGlobal(QPointF(5, 5)),
                              f->blocksButton()->mapToGlobal(QPointF(5, 5)));
            // Sent to the button itself, since an enter event given to the footer would not be
            // passed on to its children.
            QCoreApplication::sendEvent(f->blocksButton(), &enter);
        });
    // The More menu, with Quit on and, in a strict run, off.
    for (bool strict : {false, true}) {
        // The menu is a window of its own and not part of the footer's picture, so it is grabbed
        // here without shoot(), and the palette has to be set here too.
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            QApplication::setPalette(paletteOf(a));
            PopoverFooter footer;
            footer.setModel(FooterModel{!strict});
            footer.show();
            QMenu *menu = footer.moreMenu();
            // popup() returns at once, where exec() would wait for a choice and the grab would not
            // be reached.
            menu->popup(QPoint(0, 0));
            QCoreApplication::processEvents();
            menu->grab().save(
                s.out.filePath(QStringLiteral("popover-footer-menu%1-%2.png")
                                   .arg(QLatin1String(strict ? "-strict" : ""),
                                        QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            ++s.written;
            menu->hide();
        }
    }
    // The same model as the strict menu above, but for the footer itself.
    s.shoot(QStringLiteral("footer-strict"), [] {
        auto *f = new PopoverFooter;
        f->setModel(FooterModel{false});
        return f;
    });
}

} // namespace

// Adds 52 to the count: 32 pictures of the action row, 10 of the today card and 10 of the footer
// with its menu.
void galleryPopoverRows(const QDir &out, int &written) {
    Shots s{out, written};
    actionRows(s);
    todayCards(s);
    footers(s);
}

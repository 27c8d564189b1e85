// The AI builder's motion, frame by frame, on clocks moved by hand: the example cards dealt in,
// a request going out (its bubble rising, the thinking card coming), the send button's pulse,
// the answer (the card going, the editor coming, its rows dealt in), a hand edit (the strip's
// widths springing, the lengths rolling), the drop line, a second request (the editor going)
// and a failure under reduce motion (a fade only). Each at its start, middle and end, in both
// appearances, with a contact sheet of each appearance.
#include "app/builderwindow_support.h"
#include "app/controller_support.h"
#include "app/palette_support.h"
#include "app/shell/shellwindows_support.h"
#include "contactsheet.h"
#include "fakes/fakemodelserver.h"
#include "fakes/manualanimationdriver.h"
#include "fakes/manualtimers.h"

#include "builder/aibuilderview.h"
#include "builder/drafteditor.h"
#include "builder/draftrow.h"
#include "builder/presence.h"
#include "builder/sendbutton.h"
#include "platform/ai/modelserversettings.h"
#include "shell/shellwindows.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

DraftTimeline workday() {
    DraftTimeline d;
    d.name = "Workday";
    const auto block = [](const char *name, std::int64_t minutes, BlockMode mode,
                          const char *symbol, const char *color) {
        return DraftTimeline::Block{Uuid::random(), name, minutes, mode, symbol, color};
    };
    for (const char *task : {"Email", "Email", "Reports", "Reports"}) {
        const bool email = task[0] == 'E';
        if (!d.blocks.empty())
            d.blocks.push_back(block("Walk", 5, BlockMode::blockAll, "figure.walk", "coral"));
        d.blocks.push_back(block(task, 55, BlockMode::blockApps,
                                 email ? "envelope.fill" : "pencil.and.outline",
                                 email ? "sky" : "slate"));
    }
    return d;
}

// A builder window whose requests are answered by hand, on one clock for all its motion.
struct Rig : BuilderWindowRig {
    // Every clock of the window moves on together, a display frame at a time.
    void advance(double seconds) {
        qint64 left = std::llround(seconds * 1000);
        while (left > 0) {
            const qint64 step = std::min<qint64>(16, left);
            left -= step;
            clock += step / 1000.0;
            timers.advance(step / 1000.0);
            driver.advanceBy(step / 1000.0);
        }
        QCoreApplication::processEvents();
    }
    void answer(ProposeOutcome outcome) {
        auto done = std::move(pending);
        pending = {};
        if (done)
            done(std::move(outcome));
    }

    double clock = 1000;
};

QRect widgetRect(QWidget *w, QWidget *in) {
    return QRect(w->mapTo(in, QPoint()), w->size());
}

} // namespace

void galleryBuilder(const QDir &out, int &written) {
    const bool reduced = Motion::reduceMotion();
    const double factor = Motion::testFactor();
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        const QString tail = QLatin1String(a == Appearance::dark ? "-dark" : "-light");
        QStringList shots;
        Rig rig;
        FrameClock::shared().setTimeSource([&rig] { return rig.clock; });
        AIBuilderView &view = *rig.view;
        const auto shot = [&](const QString &name, const QRect &area = {}) {
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("buildermotion-%1%2.png").arg(name, tail);
            (area.isValid() ? view.grab(area) : view.grab()).save(out.filePath(file));
            shots << file;
            ++written;
            if (name.endsWith(QLatin1String("2middle"))) {
                // The middle of a change on a screen of two device pixels per point.
                const QRect r = area.isValid() ? area : view.rect();
                QImage image(r.size() * 2, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(2);
                image.fill(Qt::transparent);
                view.render(&image, QPoint(), QRegion(r));
                image.save(
                    out.filePath(QStringLiteral("buildermotion-%1%2@2x.png").arg(name, tail)));
                ++written;
            }
        };
        // Start, middle and end of one change: `at` seconds into it for the middle.
        const auto three = [&](const QString &name, double middle, double end,
                               const std::function<QRect()> &area = {}) {
            shot(name + QStringLiteral("-1start"), area ? area() : QRect());
            rig.advance(middle);
            shot(name + QStringLiteral("-2middle"), area ? area() : QRect());
            rig.advance(end - middle);
            shot(name + QStringLiteral("-3end"), area ? area() : QRect());
        };

        {
            // The window as the shell opens it, its view in the middle.
            ShellParts parts;
            ShellWindows shell(parts.context(
                rig.controller,
                ShellWindows::BuilderContext{*rig.status, rig.settings, rig.statusTimers}));
            shell.showAIBuilder();
            QWidget *window = shell.aiWindow();
            auto *inside = window ? window->findChild<AIBuilderView *>() : nullptr;
            if (inside && QTest::qWaitFor([&] { return inside->showsConversation(); }, 20000)) {
                rig.advance(1.0);
                const QString file = QStringLiteral("buildermotion-00-window%1.png").arg(tail);
                window->grab().save(out.filePath(file));
                ++written;
            }
        }
        view.show();
        if (!QTest::qWaitFor([&] { return view.showsConversation(); }, 20000))
            qWarning("the builder's model server did not become ready");
        // The example cards are dealt in when the conversation first shows.
        three(QStringLiteral("01-examples"), 0.16, 1.0);

        view.requestField()->setPlainText(
            QStringLiteral("Workday from 9 to 1: email first, then reports, a short walk every "
                           "hour"));
        view.sendButton()->click();
        three(QStringLiteral("02-request"), 0.05, 0.7);

        // The send button pulses while the model works.
        const auto inputRow = [&] {
            return widgetRect(view.requestField(), &view)
                .united(widgetRect(view.sendButton(), &view))
                .adjusted(-8, -8, 8, 8);
        };
        for (const auto &[name, t] :
             {std::pair{"1start", 0.0}, std::pair{"2middle", 0.25}, std::pair{"3end", 0.5}}) {
            rig.clock = 2000 + t;
            view.sendButton()->update();
            shot(QStringLiteral("03-pulse-") + QLatin1String(name), inputRow());
        }
        rig.clock = 1000.7;

        // The answer comes once the card has had its 0.9 s.
        rig.answer(workday());
        rig.advance(0.2);
        three(QStringLiteral("04-answer"), 0.12, 1.6);

        const auto editorArea = [&] {
            QScrollArea *scroll = view.findChild<QScrollArea *>();
            return scroll ? widgetRect(scroll->viewport(), &view) : QRect();
        };
        view.model().change(edit::ChangeBreaks{5});
        three(QStringLiteral("05-edit"), 0.05, 0.8, editorArea);
        view.model().change(edit::Adjust{0, -10});
        three(QStringLiteral("06-shorter"), 0.05, 0.8, editorArea);

        view.editor()->setDropTarget(2);
        three(QStringLiteral("07-dropline"), 0.05, 0.3, editorArea);
        view.editor()->setDropTarget(-1);
        rig.advance(0.3);

        view.model().ask(QStringLiteral("Add more breaks"));
        three(QStringLiteral("08-again"), 0.06, 0.8);

        // A failure ends the work with the default animation even under reduce motion, where
        // the cards only fade.
        Motion::overrideReduceMotion(true);
        rig.answer(QStringLiteral("the model server is gone"));
        three(QStringLiteral("09-failure-reduced"), 0.17, 0.5);
        Motion::overrideReduceMotion(false);

        // The pictures side by side: one row per change, start to end.
        const QImage sheet = contactSheetOf(out, shots, 3, 16);
        sheet.save(out.filePath(QStringLiteral("sheet-buildermotion%1.png").arg(tail)));
        ++written;
        FrameClock::shared().setTimeSource({});
    }
    Motion::overrideReduceMotion(reduced);
    Motion::setTestFactor(factor);
}

// The break screen's parts: the breathing orb and the mood ring at several levels and done,
// each mood's emblem at several times, the mood chip, and the emergency exit's card, on a dark
// break-like background (and the exit also in the light appearance of the popover).
#include "content/mood.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"
#include "platform/log/applog.h"
#include "screens/breathorb.h"
#include "screens/emergencyexitview.h"
#include "screens/moodchip.h"
#include "screens/moodemblem.h"
#include "screens/moodring.h"
#include "theme/shapes.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include "content/moodvariety.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace orvane;
using namespace orvane::app;

namespace {

// The symbol and word lists below go by this order, and their loops count to 8. A mood added or
// moved here has to be added or moved in those lists as well.
constexpr Mood moods[] = {Mood::idle, Mood::focus, Mood::rest, Mood::away,
                          Mood::move, Mood::media, Mood::done, Mood::paused};

QColor accent(Mood mood) {
    return Theme::color(rgbHex(look(mood).accent));
}

// Fixed colours and not a theme's. The window colour is the same one sheet() fills its image with,
// so widgets and painted sheets stand on the same background.
QPalette breakPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x14, 0x17, 0x24));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x1E, 0x24, 0x30));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(0x1E, 0x24, 0x30));
    p.setColor(QPalette::ButtonText, Qt::white);
    return p;
}

QPalette lightPalette() {
    const Theme theme(Appearance::light);
    QPalette p;
    p.setColor(QPalette::Window, theme.color(OVColor::bgBase));
    p.setColor(QPalette::WindowText, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Base, theme.color(OVColor::bgRaised));
    p.setColor(QPalette::Text, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Button, theme.color(OVColor::bgOverlay));
    p.setColor(QPalette::ButtonText, theme.color(OVColor::textPrimary));
    return p;
}

// Two ways to a picture: shoot() shows real widgets in a window and grabs it, while sheet() hands
// a painter to code that draws without widgets. Each call writes one file and adds one to the
// caller's count.
struct Shooter {
    QDir out;
    int &written;

    // Lays `content` out on a window of `palette` with room around it, and writes it.
    void shoot(const QString &name, QWidget *content, const QPalette &palette, int margin = 40,
               const std::function<void()> &before = {}) {
        // The content was built by the caller before this point, so it gets these colours from the
        // host, whose palette passes down to its children.
        QApplication::setPalette(palette);
        QWidget host;
        host.setAutoFillBackground(true);
        host.setPalette(palette);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(margin, margin, margin, margin);
        // The layout makes the host the owner, so the content is deleted when shoot() returns and
        // the caller must not use it afterwards. The centre alignment keeps it at its own size
        // instead of stretching it.
        layout->addWidget(content, 0, Qt::AlignCenter);
        host.adjustSize();
        host.show();
        QCoreApplication::processEvents();
        // Runs with the window shown and laid out, which typing into a field needs. The events
        // after it let the result be painted before the grab.
        if (before)
            before();
        QCoreApplication::processEvents();
        host.grab().save(out.filePath(name + QStringLiteral(".png")));
        ++written;
    }

    void sheet(const QString &name, QSize size, const std::function<void(QPainter &)> &draw) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0x14, 0x17, 0x24));
        {
            // The inner block ends the painter before the image is saved, so the drawing is
            // finished by then.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            draw(p);
        }
        image.save(out.filePath(name + QStringLiteral(".png")));
        ++written;
    }
};

// Builds the text for the middle of a gauge: the time and, if `below` isn't empty, a smaller line
// under it. The widget has no parent; the caller passes it on to setCenter().
QWidget *centreTime(const QString &time, const QString &below = {}) {
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto *clock = new QLabel(time);
    clock->setFont(Theme::timerFont(44));
    clock->setAlignment(Qt::AlignCenter);
    l->addWidget(clock);
    if (!below.isEmpty()) {
        auto *sub = new QLabel(below);
        sub->setFont(textFont(TextStyle::title3));
        sub->setAlignment(Qt::AlignCenter);
        // Changes the text colour alone, to white at 191 of 255, about three quarters. A colour
        // set on the label itself stays when the host's palette comes down to it.
        QPalette p = sub->palette();
        p.setColor(QPalette::WindowText, QColor(255, 255, 255, 191));
        sub->setPalette(p);
        l->addWidget(sub);
    }
    return w;
}

// Room around the gauges: their glows, arcs and blooms reach past their squares into it.
QWidget *row(const std::vector<QWidget *> &items, int spacing) {
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(50, 50, 50, 50);
    l->setSpacing(spacing);
    for (QWidget *i : items)
        l->addWidget(i);
    return w;
}

void gauges(Shooter &s) {
    // The widgets as the break screen shows them (reduce motion: a still orb).
    std::vector<QWidget *> orbs;
    // Nothing done, part of the way and done. The orbs have no parent until row() puts them into
    // its layout.
    for (double progress : {0.0, 0.4, 1.0}) {
        auto *orb = new BreathOrb(220);
        orb->setTint(accent(Mood::away));
        orb->setCenter(centreTime(QStringLiteral("4:12")));
        orb->setProgress(progress);
        orbs.push_back(orb);
    }
    // The margin is 10 and not the usual 40 because row() already leaves 50 around the gauges,
    // which makes 60 in the picture.
    s.shoot(QStringLiteral("orb-widgets-dark"), row(orbs, 80), breakPalette(), 10);

    // The breath itself at its start, half in, full, half out, with the arc at four lengths.
    s.sheet(QStringLiteral("orb-levels-dark"), QSize(4 * 300, 300), [](QPainter &p) {
        // Times and progress go in pairs by index. The last pair has a progress of 1.3, past a
        // full turn, to show what the model makes of a value above 1. The cells are 300 wide, so
        // the centres lie at 150, 450, 750 and 1050.
        const double times[] = {0, 2, 4, 7};
        const double progress[] = {0, 0.3, 0.65, 1.3};
        for (int i = 0; i < 4; ++i)
            paintBreathOrb(p, QPointF(150 + 300 * i, 150), 200,
                           makeBreathOrbModel(times[i], progress[i], false), accent(Mood::away));
    });

    std::vector<QWidget *> rings;
    for (double progress : {0.0, 0.35, 0.8, 1.0}) {
        auto *ring = new MoodRing(220);
        ring->setTint(accent(Mood::move));
        ring->setCenter(centreTime(QStringLiteral("0:42"), QStringLiteral("keep moving")));
        ring->setProgress(progress);
        rings.push_back(ring);
    }
    s.shoot(QStringLiteral("ring-widgets-dark"), row(rings, 80), breakPalette(), 10);

    // The bloom on the way: it grows to 1.35 times the ring while fading out.
    s.sheet(QStringLiteral("ring-bloom-dark"), QSize(4 * 320, 320), [](QPainter &p) {
        // From cell to cell the bloom is the one value that changes. A ring of 200 would grow to
        // 270 at the end of its bloom, which still fits a cell of 320 without reaching its
        // neighbour.
        const double blooms[] = {0.0, 0.25, 0.5, 0.8};
        for (int i = 0; i < 4; ++i) {
            // One model serves both painters, so the check belongs to the same moment as the ring.
            // The check is painted second and lies on top.
            const MoodRingModel m =
                makeMoodRingModel(200, accent(Mood::move), 1.0, 1.0, blooms[i], false);
            paintMoodRing(p, QPointF(160 + 320 * i, 160), m);
            paintMoodRingCheck(p, QPointF(160 + 320 * i, 160), m, Qt::white);
        }
    });
}

void emblems(Shooter &s) {
    // The early times are close together to catch the emblem as it comes in; 60 shows it long
    // afterwards. The count of seven is repeated in the sheet's width and in the loop.
    const double times[] = {0.1, 0.3, 0.6, 1.0, 1.5, 2.2, 60};
    // One symbol per mood, in the order of `moods`; idle and focus share theirs.
    const char *symbols[] = {"laptopcomputer", "laptopcomputer", "cup.and.saucer.fill",
                             "moon.fill",      "figure.walk",    "photo.on.rectangle.angled",
                             "checkmark",      "pause.fill"};
    for (int m = 0; m < 8; ++m) {
        const Mood mood = moods[m];
        s.sheet(QStringLiteral("emblem-%1-dark")
                    .arg(QString::fromStdString(std::string(orvane::toString(mood)))),
                QSize(7 * 110, 170), [&](QPainter &p) {
                    // The pen and font are for the captions and are set once for the sheet, so
                    // painting an emblem has to leave them as it found them.
                    p.setPen(QColor(255, 255, 255, 150));
                    p.setFont(textFont(TextStyle::caption));
                    for (int i = 0; i < 7; ++i) {
                        // Each cell is 110 wide and holds the emblem at two sizes on one middle
                        // line: 10 + 92 / 2 and 33 + 46 / 2 are both 56. The small one ends at 110
                        // + 46 = 156, where the caption begins.
                        paintMoodEmblem(p, QRectF(10 + 110 * i, 10, 92, 92), mood,
                                        QString::fromLatin1(symbols[m]), accent(mood), times[i]);
                        paintMoodEmblem(p, QRectF(33 + 110 * i, 110, 46, 46), mood,
                                        QString::fromLatin1(symbols[m]), accent(mood), times[i]);
                        p.drawText(QRectF(110 * i, 156, 110, 14), Qt::AlignCenter,
                                   QStringLiteral("t = %1").arg(times[i]));
                    }
                });
    }
}

void chips(Shooter &s) {
    auto *column = new QWidget;
    auto *l = new QVBoxLayout(column);
    l->setSpacing(14);
    // Goes by the order of `moods`, like the symbols after it.
    const char *words[] = {"Focus", "Focus", "Rest", "Away", "Move", "Media", "Done", "Paused"};
    const char *symbols[] = {"laptopcomputer", "laptopcomputer", "cup.and.saucer.fill",
                             "moon.fill",      "figure.walk",    "photo.on.rectangle.angled",
                             "checkmark",      "pause.fill"};
    // Aligned left so that a chip keeps the width its word needs; without that, the column would
    // stretch them all to one width and hide the difference.
    for (int m = 0; m < 8; ++m)
        l->addWidget(new MoodChip(moods[m], QString::fromLatin1(symbols[m]),
                                  QString::fromLatin1(words[m]), accent(moods[m]), 46),
                     0, Qt::AlignLeft);
    // A much longer word than the ones above, to show how the chip takes it.
    l->addWidget(new MoodChip(Mood::move, QStringLiteral("figure.walk"),
                              QStringLiteral("Bewegungspause"), accent(Mood::move), 46),
                 0, Qt::AlignLeft);
    s.shoot(QStringLiteral("chip-dark"), column, breakPalette());
}

// The exit needs a controller to send through: one over the tests' recording fakes.
struct ExitRig {
    // Stays first: the members below build their paths from this folder, and it is removed when
    // the rig is destroyed, after they have gone.
    QTemporaryDir dir;
    QSettings defaults{dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat};
    QSettings moodSettings{dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat};
    // The picker answers 0 whatever it is asked, so the choice is the same on every run.
    MoodVariety variety{moodSettings, [](int) { return 0; }};
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    fakes::FakeAdapters fakes;
    // Declared last and so destroyed first, while the settings, the log and the fakes it was given
    // still exist.
    std::unique_ptr<SessionController> controller;

    // Fills the environment before the controller is made from it. The data folder is created
    // first, the time is fixed at 9:00 and the controller's own clock is off, so nothing moves on
    // while the pictures are taken.
    ExitRig() {
        SessionController::Environment env;
        env.dataFolder = dir.filePath(QStringLiteral("data"));
        QDir().mkpath(env.dataFolder);
        env.defaults = &defaults;
        env.clock = [] { return makeUTCDate(2026, 12, 18, 9, 0, 0); };
        env.log = &log;
        env.moods = &variety;
        env.runClock = false;
        controller = std::make_unique<SessionController>(fakes.adapters(), std::move(env));
    }
};

// The card of the break screen: at most 520 wide, padded 32, rounded 20.
class Card : public QWidget {
public:
    // Takes the content into its layout and so owns it. Of the 520 points, 520 - 2 * 32 = 456 are
    // left for the content.
    explicit Card(QWidget *content) {
        setAttribute(Qt::WA_StyledBackground, false);
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(32, 32, 32, 32);
        l->addWidget(content);
        setFixedWidth(520);
    }

protected:
    // The theme is read from the palette at each paint, so the same card comes out dark or light
    // with the window it stands in. Outside the rounded path nothing is painted, and the host's
    // background shows at the corners.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Theme theme = Theme::fromPalette(palette());
        p.fillPath(continuousRoundedRect(QRectF(rect()), 20), theme.color(OVColor::bgRaised));
    }
};

// One rig serves the six pictures. It is declared before the views and outlives them, as they send
// through its controller.
void exitCard(Shooter &s) {
    ExitRig rig;
    // The "done" state types this in full. The "typing" state stops part of the way and has a
    // wrong letter in "chxosing", so it shows a slip as well as an unfinished sentence.
    const QString sentence =
        QStringLiteral("I am choosing to stop now, and I accept losing this session.");
    struct State {
        const char *name;
        QString typed;
    } const states[] = {
        {"empty", QString()},
        {"typing", QStringLiteral("I am chxosing to st")},
        {"done", sentence},
    };
    for (const State &st : states) {
        for (bool dark : {true, false}) {
            // A new view and card for each picture, because shoot() deletes them together with its
            // window.
            auto *view = new EmergencyExitView(*rig.controller, [] {});
            auto *card = new Card(view);
            // The function at the end captures by reference, which works because shoot() calls it
            // before returning, while the view and the state still exist. For the empty state it
            // types nothing.
            s.shoot(QStringLiteral("exit-%1-%2")
                        .arg(QLatin1String(st.name), QLatin1String(dark ? "dark" : "light")),
                    card, dark ? breakPalette() : lightPalette(), 40, [&] {
                        // Key by key, as the guard wants.
                        QTest::keyClicks(view->field(), st.typed);
                    });
        }
    }
}

} // namespace

// Adds 19 to the count: four pictures of the gauges, eight of the emblems, one of the chips and
// six of the exit card.
void galleryScreenParts(const QDir &out, int &written) {
    Shooter s{out, written};
    gauges(s);
    emblems(s);
    chips(s);
    exitCard(s);
}

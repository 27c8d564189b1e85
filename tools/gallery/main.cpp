// Renders every shared widget in each of its states to PNG files, offscreen, with reduce
// motion on and every animation ending at once, so the pictures repeat exactly.
#include "app/palette_support.h"
#include "contactsheet.h"

#include "content/mood.h"
#include "content/palette.h"
#include "screens/blockednotice.h"
#include "screens/moodbackdrop.h"
#include "screens/moodcanvas.h"
#include "screens/moodcue.h"
#include "screens/moodwash.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "widgets/appearancepicker.h"
#include "widgets/cardbutton.h"
#include "widgets/chips.h"
#include "widgets/flowrow.h"
#include "widgets/icondisc.h"
#include "widgets/mascotimages.h"
#include "widgets/mascotviews.h"
#include "widgets/mediapicker.h"
#include "widgets/ovbutton.h"
#include "widgets/routinetimeline.h"
#include "widgets/segmentbar.h"
#include "widgets/statcard.h"
#include "widgets/statedial.h"
#include "widgets/statuschip.h"
#include "widgets/surfaces.h"
#include "widgets/videocontrols.h"

#include <orvane/model/profile.h>
#include <orvane/model/routine.h>

#include "theme/digitroll.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>
#include <QVBoxLayout>

#include <functional>

using namespace orvane;
using namespace orvane::app;
using orvane::app::testing::paletteFor;

// The break screen's parts (screenparts.cpp).
void galleryScreenParts(const QDir &out, int &written);
// The functions declared in this group take the output folder and the running count by reference,
// so their pictures land beside the ones made here and are added to the same total.
void galleryBreakScreens(const QDir &out, int &written);
// The popover's rows (popoverrows.cpp).
void galleryPopoverRows(const QDir &out, int &written);
// The whole popover (popoverview.cpp).
void galleryPopoverView(const QDir &out, int &written);
// The weekly report tab (statspane.cpp).
void galleryStatsPane(const QDir &out, int &written);
// The blocks tab with an editor of each rule (blockseditor.cpp).
void galleryBlocksEditor(const QDir &out, int &written);
// The setup's changes of choice at their first, middle and last frame (setupmotion.cpp).
void gallerySetupMotion(const QDir &out, int &written);
// The library's motion at its first, middle and last frame.
void galleryLibraryMotion(const QDir &out, int &written);
// The AI builder's motion, start, middle and end of each change (builder.cpp).
void galleryBuilder(const QDir &out, int &written);
// The popover's motion and that of the pieces it shares (popovermotion.cpp).
void galleryPopoverMotion(const QDir &out, int &written);

namespace {

// Set once in main() from the command line, before the first picture is taken. The helpers below
// build their file paths from it, so none of them may run earlier.
QDir out;
// Goes up by one after a picture is saved, also when a name is written a second time in the same
// run. The contact sheets are not counted. main() prints it at the end.
int written = 0;
// Whether shoot() also writes the @2x picture.
bool twice = false;

// Writes the @2x pictures too for whatever runs inside.
void at2x(const std::function<void()> &shots) {
    // The flag is put back to false, not to its former value, so a nested call would end the
    // doubling for the rest of the outer one. It is read in shoot() alone: a function that saves
    // its own image gets no @2x file from it.
    twice = true;
    shots();
    twice = false;
}

// The result ends the file names, and contactSheet() finds its pictures by that ending, so
// changing these words means changing the tails in main() as well.
const char *suffix(Appearance a) {
    return a == Appearance::dark ? "dark" : "light";
}

// Shows `content` on the window background with a margin, lets it lay out, writes it.
void shoot(const QString &name, QWidget *content, Appearance a, QSize size = {},
           const std::function<void()> &before = {}) {
    // Set here too, not just in both(), because videoControls() calls this function directly with
    // a widget that is already built.
    QApplication::setPalette(paletteFor(a));
    // The host lives on the stack and takes over `content` when it is added to the layout, so the
    // content is destroyed when this function returns. Callers must pass a widget made with new
    // and must not touch it afterwards.
    QWidget host;
    host.setAutoFillBackground(true);
    host.setPalette(paletteFor(a));
    auto *layout = new QVBoxLayout(&host);
    // A given size includes this margin: 380 by 80 leaves 348 by 48 for the content.
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(content);
    // A default QSize is -1 by -1 and so invalid, which picks the content's natural size. A size
    // with a zero side would count as valid. The layout also sets the host's minimum size, so
    // content that needs more room than was asked for makes the picture larger.
    if (size.isValid())
        host.resize(size);
    else
        host.adjustSize();
    // The host must be shown before `before` runs: hovering and pressing map points to the screen,
    // and focus needs a window that can be activated.
    host.show();
    // Delivers the pending show and layout events, so that `before` meets widgets at their final
    // place and size.
    QCoreApplication::processEvents();
    if (before)
        before();
    // Lets the updates that `before` set off take effect before the picture is taken.
    QCoreApplication::processEvents();
    const QString file =
        out.filePath(QStringLiteral("%1-%2.png").arg(name, QLatin1String(suffix(a))));
    host.grab().save(file);
    ++written;
    // Drawn from the same host right after the plain picture, so a hover, a press or a focus set
    // by `before` shows in both files.
    if (twice) {
        // The same state on a screen of two device pixels per point.
        QImage image(host.size() * 2, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, painting uses the host's own coordinates and fills the doubled
        // pixels. A host of 380 by 80 gives an image of 760 by 160. Without it the content would
        // cover just the top left quarter.
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        host.render(&image);
        image.save(
            out.filePath(QStringLiteral("%1-%2@2x.png").arg(name, QLatin1String(suffix(a)))));
        ++written;
    }
}

// Takes one state in dark and then in light. `make` is called anew for each, because shoot()
// destroys the widget it was given. The files are `name` plus "-dark" and "-light".
void both(const QString &name, const std::function<QWidget *()> &make, QSize size = {},
          const std::function<void(QWidget *)> &before = {}) {
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        // Has to come before make(): a factory may look up colours while it builds, and those must
        // belong to the appearance about to be pictured.
        QApplication::setPalette(paletteFor(a));
        QWidget *w = make();
        // Binds the new widget to `before`, which shoot() calls without arguments. Capturing by
        // reference holds because shoot() runs the callback before it returns. An empty `before`
        // is passed on as an empty function, which shoot() skips.
        shoot(name, w, a, size, before ? std::function<void()>([&] { before(w); }) : nullptr);
    }
}

// Sends the enter event straight to the widget, as there is no real pointer to move. No leave
// event follows, so the widget stays hovered until it is destroyed. It needs a shown widget for
// the screen position.
void hover(QWidget *w) {
    QEnterEvent enter(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), w->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(w, &enter);
}

// Sends a left press at the middle and no release, so the picture shows the control held down and
// no click is completed.
void press(QWidget *w) {
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Gives `w` the focus as the Tab key would, so its focus ring shows.
void tabFocus(QWidget *w) {
    // A widget has the keyboard focus only while its window is active. In an inactive window
    // setFocus() would merely note the widget for later, and no focus event would arrive before
    // the picture.
    w->window()->activateWindow();
    // The window's first control may hold the focus already; Tab arrives from elsewhere.
    w->clearFocus();
    // The reason travels with the focus event, and it is what lets a control tell the keyboard
    // from the mouse.
    w->setFocus(Qt::TabFocusReason);
}

// Gives `w` the focus as a click does: no ring.
void clickFocus(QWidget *w) {
    // The same steps as in tabFocus(), so that the two pictures of a control differ by the focus
    // reason alone.
    w->window()->activateWindow();
    w->clearFocus();
    w->setFocus(Qt::MouseFocusReason);
}

// Puts the items side by side in a new widget that becomes their parent. The caller owns just the
// returned widget and hands it on, for instance to shoot().
QWidget *row(std::initializer_list<QWidget *> items, int spacing = 10) {
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    for (QWidget *i : items)
        l->addWidget(i);
    // Takes up the spare width at the end, so the items stay together at the left instead of being
    // spread over the row.
    l->addStretch(1);
    return w;
}

// The upright counterpart of row(), but without a stretch at the end: spare height is shared among
// the items according to their size policies.
QWidget *column(std::initializer_list<QWidget *> items, int spacing = 10) {
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    for (QWidget *i : items)
        l->addWidget(i);
    return w;
}

// Six kinds in four states and two appearances give 48 button pictures, named like
// "button-primary-hover-dark". A combined picture of the smaller controls and four frames of the
// live ring follow.
void buttons() {
    struct Kind {
        const char *name;
        OVButtonStyle style;
        const char *title;
        const char *symbol;
    };
    const Kind kinds[] = {
        {"primary", {buttonkind::Primary{}, true, std::nullopt}, "Start", "play.fill"},
        {"secondary", {buttonkind::Secondary{}, true, std::nullopt}, "Next block", "forward.fill"},
        {"chip", {buttonkind::Chip{false}, false, std::nullopt}, "Deep work", ""},
        {"chip-selected", {buttonkind::Chip{true}, false, std::nullopt}, "Deep work", ""},
        {"icon", {buttonkind::Icon{}, false, std::nullopt}, "", "slider.horizontal.3"},
        {"text", {buttonkind::Text{}, true, std::nullopt}, "Replace…", ""},
    };
    enum class State { normal, hover, pressed, disabled };
    const std::pair<State, const char *> states[] = {{State::normal, "normal"},
                                                     {State::hover, "hover"},
                                                     {State::pressed, "pressed"},
                                                     {State::disabled, "disabled"}};
    for (const Kind &k : kinds) {
        for (const auto &[state, stateName] : states) {
            // `state = state` makes a named copy, since a structured binding cannot be captured by
            // its own name before C++20. The other captures are references, which holds because
            // both() is done with the lambdas when it returns. expandedTo() takes the larger of
            // each side, so the host is 260 by 72.
            both(
                QStringLiteral("button-%1-%2").arg(QLatin1String(k.name), QLatin1String(stateName)),
                [&, state = state] {
                    // The title goes through fromUtf8() because "Replace…" holds a character
                    // outside ASCII; read as Latin-1 it would turn into three wrong ones.
                    auto *b = new OVButton(QString::fromUtf8(k.title), k.style);
                    b->setSymbol(QString::fromLatin1(k.symbol));
                    // The disabled state is a property and can be set while building. Hover and
                    // press are events and have to wait for the callback below, when the button
                    // has its place on the screen.
                    b->setEnabled(state != State::disabled);
                    return b;
                },
                QSize(260, 0).expandedTo(QSize(260, 72)),
                [state = state](QWidget *w) {
                    // Normal and disabled match neither branch, so those buttons are pictured
                    // without any event.
                    if (state == State::hover)
                        hover(w);
                    else if (state == State::pressed)
                        press(w);
                });
        }
    }
    both(
        QStringLiteral("controls-small"),
        [] {
            // Two moments of the same control: 0.4 of the wait with the button left as built, and
            // the full wait with the button enabled.
            auto *wait = new WaitButton(QStringLiteral("Skip in 0:18"));
            wait->setProgress(0.4);
            auto *waitDone = new WaitButton(QStringLiteral("Skip"));
            waitDone->setProgress(1);
            waitDone->setWaitEnabled(true);
            // Looked up inside the factory, so it is fetched once for each appearance. Taken
            // outside, the chips in both pictures would share the colours of one theme.
            const Theme theme = Theme::current();
            return column(
                {new PrimaryButton(QStringLiteral("Start timeline"), QStringLiteral("play.fill")),
                 new SecondaryButton(QStringLiteral("Resume")), wait, waitDone,
                 new DangerLink(QStringLiteral("Emergency exit")),
                 row({new StatusChip(QStringLiteral("Focus"), theme.color(OVColor::focus), false),
                      new StatusChip(QStringLiteral("Live"), theme.color(OVColor::success), true),
                      new StatusChip(QStringLiteral("Break due"), theme.color(OVColor::move),
                                     false)})});
        },
        QSize(340, 0).expandedTo(QSize(340, 320)));

    // The live ring at a few moments of its cycle (the clock runs only without reduce motion).
    for (double t : {0.0, 0.4, 0.8, 1.2}) {
        QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
        const Theme theme(Appearance::dark);
        image.fill(theme.color(OVColor::bgBase));
        QPainter p(&image);
        StatusChipModel m{QStringLiteral("Live"), QStringLiteral("Live"), 1,
                          theme.color(OVColor::success)};
        // The last argument is the moment in the cycle. Passing it by hand replaces the running
        // clock, so each frame comes out the same in every run.
        paintStatusChip(p, QRectF(10, 8, 70, 24), statusChipRing(m, true, false, t), theme);
        // The painter is ended before the image is saved, so that all drawing has reached the
        // image. The other hand-painted sheets below keep the same order.
        p.end();
        // arg() writes the number in its shortest form: 0.0 becomes "t0" and 0.4 becomes "t0.4".
        image.save(out.filePath(QStringLiteral("statuschip-ring-t%1-dark.png").arg(t)));
        ++written;
    }
}

// One picture holds six surfaces in a grid of three columns.
void surfaces() {
    both(QStringLiteral("surfaces"), [] {
        auto *w = new QWidget;
        auto *grid = new QGridLayout(w);
        const QColor tint = Theme::color(OVPalette::swatch(std::string("teal")).fill);
        // The entries pair up by position with `names` below, and the loop counts to six. A new
        // surface needs a line in both arrays and a higher limit.
        const Surface all[] = {surface::Capsule{},
                               surface::Capsule{tint, false},
                               surface::Card{},
                               surface::Tinted{tint, 12, false},
                               surface::Tinted{tint, 12, true},
                               surface::Panel{}};
        const char *names[] = {"capsule", "capsule tinted", "card",
                               "tinted",  "tinted strong",  "panel"};
        for (int i = 0; i < 6; ++i) {
            auto *f = new SurfaceFrame(all[i]);
            f->setMinimumSize(150, 60);
            auto *l = new QVBoxLayout(f);
            auto *label = new QLabel(QString::fromLatin1(names[i]));
            label->setAlignment(Qt::AlignCenter);
            l->addWidget(label);
            // Division gives the row and the remainder the column: the fifth surface, i = 4, goes
            // to row 1, column 1.
            grid->addWidget(f, i / 3, i % 3);
        }
        return w;
    });
}

// A row of discs in both appearances, then one dark sheet of the whole symbol table that is
// painted by hand.
void icons() {
    both(QStringLiteral("icondiscs"), [] {
        auto *w = new QWidget;
        auto *l = new QHBoxLayout(w);
        for (const char *key : {"indigo", "coral", "amber", "green", "slate"}) {
            const auto s = OVPalette::swatch(std::string(key));
            l->addWidget(new IconDisc(QStringLiteral("figure.walk"), Theme::color(s.fill),
                                      Theme::color(s.onFill), 44));
        }
        // The name is made up, so this disc shows what is drawn for a symbol that the table does
        // not hold.
        l->addWidget(new IconDisc(QStringLiteral("no.such.symbol"), Qt::darkGray, Qt::white, 44));
        return w;
    });
    // Every symbol of the table with its name, to check the glyphs.
    const QStringList names = knownSymbolNames();
    const int columns = 6;
    // Rounds up so that a part-filled last row gets its space: 13 names in 6 columns give (13 + 5)
    // / 6 = 3 rows. The sheet grows with the table by itself.
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    QImage sheet(columns * 190, rows * 34 + 10, QImage::Format_ARGB32_Premultiplied);
    const Theme theme(Appearance::dark);
    sheet.fill(theme.color(OVColor::bgBase));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(textFont(TextStyle::caption));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Each cell is 190 wide and 34 high. Name 7 sits in column 1 and row 1, so x = 198 and y =
        // 42.
        const int x = static_cast<int>(i % columns) * 190 + 8;
        const int y = static_cast<int>(i / columns) * 34 + 8;
        paintSymbol(p, QPointF(x + 12, y + 12), names[i], 18, SymbolWeight::regular,
                    theme.color(OVColor::textPrimary));
        p.setPen(theme.color(OVColor::textSecondary));
        // The text box starts 28 right of the cell's x and is 160 wide, so it ends 2 short of the
        // next cell's x. A longer name is cut there and does not run into its neighbour.
        p.drawText(QRectF(x + 28, y, 160, 24), Qt::AlignVCenter, names[i]);
    }
    p.end();
    sheet.save(out.filePath(QStringLiteral("symbols-dark.png")));
    ++written;
}

// Takes each phase as a widget at 96 points, then the empty-state view, a strip of the plain
// pictures, and the phases once more at a small size.
void mascots() {
    for (const char *phase : {"idle", "focus", "free", "pending", "verified", "ready", "paused"})
        both(QStringLiteral("mascot-%1").arg(QLatin1String(phase)),
             [phase] { return new StateMascot(QString::fromLatin1(phase), 96); });
    both(QStringLiteral("mascot-empty"), [] {
        return new MascotEmpty(QStringLiteral("No blocks yet"),
                               QStringLiteral("Create a block to fill your timelines."));
    });
    // Every picture, and the plain mascot peeking (eyes half and fully open).
    QImage image(10 * 110, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme(Appearance::dark).color(OVColor::bgBase));
    QPainter p(&image);
    // Nine named pictures and the peeking one fill the ten places of 110. After the loop x is 995,
    // so the last picture ends at 1095 of 1100. One more name needs a wider image.
    int x = 5;
    for (const char *name : {"Mascot", "MascotOpen", "MascotFocus", "MascotRest", "MascotMove",
                             "MascotDone", "MascotReady", "MascotPaused", "MascotStop"}) {
        MascotImages::paint(p, QRectF(x, 10, 100, 100), QString::fromLatin1(name));
        x += 110;
    }
    // The moment is given as a number instead of being read from a clock, which fixes the pose.
    // Passing the test for existing pictures lets the model choose according to what is really
    // there.
    const auto peek = makeStateMascotModel(u"idle", 4.66, false, &MascotImages::exists);
    paintStateMascot(p, QRectF(x, 10, 100, 100), peek, {}, 1, true);
    p.end();
    image.save(out.filePath(QStringLiteral("mascot-pictures-dark.png")));
    ++written;
    // Each phase's picture at the status popover's 40 points, where they must still differ.
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        const char *phases[] = {"idle", "focus", "free", "pending", "verified", "ready", "paused"};
        // A place is 56 wide: the picture's 40 and a gap of 16. The first starts at 8 and the
        // seventh at 344, ending at 384 within the 400 of the image. The sevens here and in the
        // loop go with the length of `phases`.
        QImage small(7 * 56 + 8, 56, QImage::Format_ARGB32_Premultiplied);
        small.fill(Theme(a).color(OVColor::bgBase));
        QPainter sp(&small);
        // The pictures are scaled down to 40 points; without smoothing their edges would turn
        // ragged and small differences could get lost.
        sp.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < 7; ++i) {
            const auto m = makeStateMascotModel(QString::fromLatin1(phases[i]), 0, true,
                                                &MascotImages::exists);
            paintStateMascot(sp, QRectF(8 + i * 56, 8, 40, 40), m, {}, 1, false);
        }
        sp.end();
        small.save(
            out.filePath(QStringLiteral("mascot-40pt-%1.png").arg(QLatin1String(suffix(a)))));
        ++written;
    }
}

void flowAndChips() {
    both(
        QStringLiteral("chips-flow"),
        [] {
            auto *w = new QWidget;
            // The layout gets `w` as its parent and so belongs to it. `w` is then handed to
            // column() at the end, which puts the whole tree into one owner.
            auto *flow = new FlowRow(w, 8);
            const QColor tint = Theme::color(OVPalette::swatch(std::string("violet")).fill);
            // Text and symbol are matched by position, so the two arrays must keep the same length
            // and order, and the loop its limit of seven.
            const char *texts[] = {"25 min",
                                   "Only 3 apps",
                                   "Repeats",
                                   "Strict",
                                   "Screen closed until: stand up 120 s",
                                   "4 blocks",
                                   "Movement"};
            const char *symbols[] = {"timer",       "lock.fill",    "repeat",    "hand.raised.fill",
                                     "figure.walk", "square.stack", "figure.run"};
            for (int i = 0; i < 7; ++i)
                flow->addWidget(new InfoChip(QString::fromLatin1(texts[i]),
                                             QString::fromLatin1(symbols[i]), tint));
            return column({new GroupLabel(QStringLiteral("Details")), w});
        },
        QSize(320, 170));
    both(
        QStringLiteral("segmentbar"),
        [] {
            // The number after the segments is the index of the selected one: 1 selects "Firm", 0
            // selects "Week", and -1 matches none, which shows the bar without a selection.
            return column(
                {new SegmentBar({{QStringLiteral("Gentle"), {}},
                                 {QStringLiteral("Firm"), {}},
                                 {QStringLiteral("Strict"), {}}},
                                1),
                 new SegmentBar({{QStringLiteral("Week"), QStringLiteral("calendar")},
                                 {QStringLiteral("Blocks"), QStringLiteral("chart.bar.fill")}},
                                0),
                 new SegmentBar({{QStringLiteral("One"), {}}, {QStringLiteral("Two"), {}}}, -1)});
        },
        QSize(360, 170));
    both(
        QStringLiteral("cardbutton"),
        [] {
            // CardButton leaves its face to paintCard(), so a small subclass supplies one. Being
            // local to the lambda, it serves this picture alone.
            struct Card : CardButton {
                void paintCard(QPainter &p, const QRectF &r) override {
                    paintOvTinted(p, r, Theme::color(OVColor::focusFill), 12, false);
                    // Reads the card's own palette, which comes down from the host, so the text
                    // colour follows the appearance being pictured.
                    p.setPen(primaryStyle(Theme::fromPalette(palette())));
                    p.drawText(r, Qt::AlignCenter, QStringLiteral("Card"));
                }
            };
            // The three cards stand for three states: `a` stays as it is, `b` is hovered by the
            // callback below, and `c` is disabled.
            auto *a = new Card;
            a->setFixedSize(120, 60);
            auto *b = new Card;
            b->setFixedSize(120, 60);
            auto *c = new Card;
            c->setFixedSize(120, 60);
            c->setEnabled(false);
            return row({a, b, c});
        },
        {},
        [](QWidget *w) {
            // Searches by the base class and gets the children in the order in which they were
            // added, so index 1 is the middle card.
            auto cards = w->findChildren<CardButton *>();
            if (cards.size() > 1)
                hover(cards[1]);
        });
}

// A made-up picture for the media preview: hills under a sky, wider than the preview.
class SamplePicture : public QWidget {
public:
    // The radius is kept for painting, where it rounds the picture's own corners and not those of
    // the widget around it.
    SamplePicture(double radius, QWidget *parent) : QWidget(parent), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Gives the largest 16 to 9 rectangle that fits the widget. In 400 by 200 it is about
        // 355.6 by 200, and the next line centres it with about 22.2 free on each side.
        const QSizeF picture = QSizeF(16, 9).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF r(QPointF((width() - picture.width()) / 2, (height() - picture.height()) / 2),
                       picture);
        QPainterPath clip;
        clip.addRoundedRect(r, radius_, radius_);
        // Everything painted from here on is held inside the rounded corners, so the sky and the
        // hills can be filled as plain shapes up to the edges.
        p.setClipPath(clip);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(0x7D, 0xC4, 0xF0));
        sky.setColorAt(1, QColor(0xFD, 0xE6, 0xB0));
        p.fillRect(r, sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF4, 0xC2));
        // Places and sizes are fractions of the picture's rectangle, so the scene looks the same
        // at any size of the preview.
        p.drawEllipse(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.3),
                      r.height() * 0.1, r.height() * 0.1);
        for (int i = 0; i < 2; ++i) {
            QPainterPath hill;
            // The back hill starts at 0.55 of the height and the front one at 0.70: in a picture
            // 200 high, 110 and 140 below the top. The order matters, as the darker front hill has
            // to cover the foot of the back one.
            const double top = r.top() + r.height() * (0.55 + 0.15 * i);
            hill.moveTo(r.left(), r.bottom());
            hill.lineTo(r.left(), top);
            hill.cubicTo(r.left() + r.width() * 0.3, top - r.height() * 0.2,
                         r.left() + r.width() * 0.6, top + r.height() * 0.15, r.right(), top);
            // The outline runs from the bottom left up, along the curve and down to the bottom
            // right. fillPath() closes it along the bottom edge by itself.
            hill.lineTo(r.right(), r.bottom());
            p.fillPath(hill, i == 0 ? QColor(0x4C, 0x9A, 0x6A) : QColor(0x2F, 0x6E, 0x4B));
        }
    }

private:
    double radius_;
};

void pickers() {
    both(QStringLiteral("appearancepicker"), [] {
        // Three cases: no colour chosen, so that the third argument is what remains; a colour
        // chosen besides it; and a symbol and a colour name that are both made up.
        return row({new AppearancePicker(QStringLiteral("figure.walk"), std::nullopt, "amber"),
                    new AppearancePicker(QStringLiteral("book.fill"), std::string("sky"), "indigo"),
                    new AppearancePicker(QStringLiteral("not.a.symbol"), std::string("nonsense"),
                                         "indigo")});
    });
    // The popover is grabbed on its own, without shoot() and its margin, so the palette has to be
    // set here, before the picker is built.
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        AppearancePicker picker(QStringLiteral("figure.walk"), std::nullopt, "amber");
        picker.show();
        // The order counts: the picker is shown first, then opened, and the events are handled so
        // that the popover is laid out before it is grabbed.
        picker.open();
        QCoreApplication::processEvents();
        picker.popover()->grab().save(out.filePath(
            QStringLiteral("appearancepicker-popover-%1.png").arg(QLatin1String(suffix(a)))));
        ++written;
        picker.close();
    }
    // A picker with a symbol and a colour chosen: both show checked in the popover.
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        AppearancePicker picker(QStringLiteral("book.fill"), std::string("coral"), "indigo");
        picker.show();
        picker.open();
        QCoreApplication::processEvents();
        // The picture is of the popover, not of the picker's button, and is taken while the picker
        // is still open.
        picker.popover()->grab().save(out.filePath(
            QStringLiteral("appearancepicker-selected-%1.png").arg(QLatin1String(suffix(a)))));
        ++written;
        picker.close();
    }
    const QColor tint = Theme::color(OVPalette::swatch(std::string("sky")).fill);
    const QString hint = QStringLiteral("Shown full screen while this block runs.");
    // No media folder: a file the pickers name is not found.
    const QString noMedia;
    both(
        QStringLiteral("mediapicker-empty"),
        [&] { return new MediaPicker(std::nullopt, noMedia, tint, hint); },
        QSize(420, 0).expandedTo(QSize(420, 220)));
    // Setting the drop area to targeted poses as a drag hovering over it, so no drag events have
    // to be made up. The cast holds because the factory just above returns a MediaPicker.
    both(
        QStringLiteral("mediapicker-drag"),
        [&] { return new MediaPicker(std::nullopt, noMedia, tint, hint); },
        QSize(420, 0).expandedTo(QSize(420, 220)),
        [](QWidget *w) { static_cast<MediaPicker *>(w)->dropArea()->setTargeted(true); });
    both(
        QStringLiteral("mediapicker-media"),
        [&] {
            // The step names a clip, but there is no folder to find it in, so this shows the
            // picker with media chosen and its file absent.
            return new MediaPicker(StepMedia{StepMedia::Kind::video, "3F2A-clip.mp4"}, noMedia,
                                   tint, hint);
        },
        QSize(420, 0).expandedTo(QSize(420, 310)));
    // A picture that is there: a wide landscape, letterboxed in the preview.
    MediaPicker::setPreviewFactory([](const StepMedia &, double radius, QWidget *parent) {
        // The sample picture gets the given parent, which then owns it. The cast makes the lambda
        // return a plain QWidget pointer. The factory belongs to the class, not to one picker, so
        // it has to be in place before the picker below is built.
        return static_cast<QWidget *>(new SamplePicture(radius, parent));
    });
    both(
        QStringLiteral("mediapicker-preview"),
        [&]() -> QWidget * {
            return new MediaPicker(StepMedia{StepMedia::Kind::image, "9C1D-hills.png"}, noMedia,
                                   tint, hint);
        },
        QSize(420, 0).expandedTo(QSize(420, 310)));
    // Takes the sample factory away again. It would otherwise stay for the rest of the run and put
    // the hills into media pickers built later.
    MediaPicker::setPreviewFactory({});
}

// Three cards in one row: one without progress, one half done, and one with a value and a caption
// too long for it and a progress of 1.7, beyond the full 1.
void statCards() {
    both(
        QStringLiteral("statcards"),
        [] {
            const Theme theme = Theme::current();
            auto card = [&](QString value, QString caption, QString symbol, QColor tint,
                            std::optional<double> progress) {
                // The same tint is passed twice, so the card's two tint colours are equal in these
                // pictures.
                return new StatCard({value, caption, symbol, tint, tint, Qt::white, progress, {}});
            };
            return row(
                {card(QStringLiteral("3 h 20 min"), QStringLiteral("Focused"),
                      QStringLiteral("timer"), theme.color(OVColor::focus), std::nullopt),
                 card(QStringLiteral("3/6"), QStringLiteral("Work blocks"),
                      QStringLiteral("checkmark.circle.fill"), theme.color(OVColor::success), 0.5),
                 card(QStringLiteral("1234567 min"),
                      QStringLiteral("A caption that is much too long"),
                      QStringLiteral("flame.fill"), theme.color(OVColor::warning), 1.7)});
        },
        QSize(520, 0).expandedTo(QSize(520, 120)));
}

// Two blocks for the strips, of 50 and 25 minutes. The second gets its own colour so that the two
// can be told apart.
std::vector<Profile> blocks() {
    Profile coding = Profile::block(BlockMode::onlyApps, "Coding", "laptopcomputer", 50, {},
                                    movement::TimerOnly{120}, std::nullopt, false);
    Profile reading = Profile::block(BlockMode::blockApps, "Reading", "book.fill", 25, {},
                                     movement::TimerOnly{120}, std::nullopt, false);
    reading.color = "violet";
    return {coding, reading};
}

// Five steps in a fixed order: coding, free break, reading, movement break, coding again. The
// callers rely on these positions when they pick a current or a hovered segment. `b` must hold at
// least two blocks, and a strip must be given the same `b` along with the steps made from it.
std::vector<RoutineStep> steps(const std::vector<Profile> &b) {
    return {RoutineStep::fromBlock(b[0]),
            RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 5, std::nullopt, std::nullopt,
                              std::nullopt),
            RoutineStep::fromBlock(b[1]),
            RoutineStep::make(Uuid::random(), stepkind::MoveBreak{movement::TimerOnly{120}}, 5,
                              std::nullopt, std::nullopt, std::nullopt),
            RoutineStep::fromBlock(b[0])};
}

// Four moments of the same timeline. "running" stands on step 2, the reading block, at 0.4 of it.
// "finished" uses 9 as the current step, which lies past the last index, 4, so that all steps are
// behind it.
void strips() {
    const auto b = blocks();
    struct Case {
        const char *name;
        int current;
        bool running;
        double progress;
        bool selectable;
        bool hovered;
    } cases[] = {{"idle", 0, false, 0, false, false},
                 {"running", 2, true, 0.4, true, false},
                 {"selectable", 1, false, 0, true, true},
                 {"finished", 9, true, 1, false, false}};
    for (const Case &c : cases) {
        both(
            QStringLiteral("strip-%1").arg(QLatin1String(c.name)),
            [&] {
                auto *strip = new RoutineTimeline;
                // steps() is called anew for each appearance, while `b` is shared, so the steps
                // and the blocks handed over belong together.
                strip->setInput(
                    {steps(b), b, c.current, c.running, c.progress, c.selectable, 30, 3, 8});
                return strip;
            },
            QSize(380, 80),
            [&](QWidget *w) {
                // Index 3 is the movement break. The hover goes to the button inside the strip,
                // not to the strip itself, and this case is also the one that is selectable
                // without running.
                if (c.hovered)
                    hover(static_cast<RoutineTimeline *>(w)->segmentButtons()[3]);
            });
    }
}

// Seven kinds at three fractions in two appearances make 42 pictures, named like
// "dial-focus-f0.5-dark".
void dials() {
    const char *kinds[] = {"idle", "focus", "rest", "move", "done", "paused", "ready"};
    for (int k = 0; k < 7; ++k) {
        for (double f : {0.0, 0.5, 1.0}) {
            both(QStringLiteral("dial-%1-f%2").arg(QLatin1String(kinds[k])).arg(f), [&] {
                auto *dial = new StateDial(168);
                const Theme theme = Theme::current();
                // Goes by the position in `kinds`: 3 is "move", 2 is "rest" and 5 is "paused"; the
                // others share the focus colour.
                const QColor tint = k == 3   ? theme.color(OVColor::move)
                                    : k == 2 ? theme.color(OVColor::success)
                                    : k == 5 ? theme.color(OVColor::warning)
                                             : theme.color(OVColor::focus);
                // The index is cast straight to the enum, so `kinds` has to list the names in the
                // enum's order. Out of step, the pictures would carry the wrong names.
                dial->setState(static_cast<DialKind>(k), f, tint);
                // A fixed text, the same at each fraction, so the pictures of a kind differ in the
                // dial alone.
                auto *clock = new QLabel(QStringLiteral("24:59"));
                clock->setFont(Theme::timerFont(34));
                dial->setCenter(clock);
                return dial;
            });
        }
    }
}

// Each decoration in motion (reduce motion off) at a few moments, drawn by the paint function.
void dialsMoving() {
    const Theme theme(Appearance::dark);
    // The dial's view is larger or smaller than 168 as dialViewSize() decides, and need not be a
    // whole number. The sheet rounds it up and the frames advance by the exact value, so four
    // frames fit.
    const double side = dialViewSize(168);
    const char *kinds[] = {"idle", "focus", "rest", "move", "done", "paused", "ready"};
    for (int k = 0; k < 7; ++k) {
        QImage sheet(static_cast<int>(std::ceil(side)) * 4, static_cast<int>(std::ceil(side)),
                     QImage::Format_ARGB32_Premultiplied);
        sheet.fill(theme.color(OVColor::bgBase));
        QPainter p(&sheet);
        // One set of layers serves the four frames of a kind, and the next kind starts with a new
        // one.
        StateDialLayers layers;
        int i = 0;
        for (double t : {0.3, 1.1, 2.0, 3.3}) {
            // The false at the end turns reduce motion off for this model, whatever main() has set
            // for the widgets. The fraction stays at 0.62, so just the moment changes from frame
            // to frame.
            const auto m = makeStateDialModel(static_cast<DialKind>(k), 0.62, 168, t, false);
            paintStateDial(p, QRectF(i * side, 0, side, side), m,
                           theme.color(k == 3 ? OVColor::move : OVColor::focus), theme, layers);
            ++i;
        }
        p.end();
        sheet.save(
            out.filePath(QStringLiteral("dialmotion-%1-dark.png").arg(QLatin1String(kinds[k]))));
        ++written;
    }
}

// Long and non-Latin texts in the shared controls: wrapping, cutting and the CJK fallback.
void texts() {
    both(
        QStringLiteral("text-long"),
        [] {
            const Theme theme = Theme::current();
            auto *flow = new QWidget;
            auto *chips = new FlowRow(flow, 8);
            const QColor tint = Theme::color(OVPalette::swatch(std::string("teal")).fill);
            // These texts are UTF-8 in the source and are converted as such below. The last is
            // longer than the others, to show how a chip copes with the width.
            for (const char *t : {"集中する時間", "Пауза после обеда", "휴식 10분",
                                  "Bewegungspause mit Dehnübungen für den Rücken"})
                chips->addWidget(new InfoChip(QString::fromUtf8(t), QStringLiteral("timer"), tint));
            return column({new PrimaryButton(QStringLiteral("タイムラインを開始"),
                                             QStringLiteral("play.fill")),
                           new SecondaryButton(QStringLiteral(
                               "Diesen Block jetzt beenden und zur nächsten Pause übergehen")),
                           row({new OVButton(QStringLiteral("深い集中"),
                                             {buttonkind::Chip{true}, false, std::nullopt}),
                                new OVButton(QStringLiteral("Глубокая работа"),
                                             {buttonkind::Chip{false}, false, std::nullopt}),
                                new StatusChip(QStringLiteral("一時停止中"),
                                               theme.color(OVColor::warning), false)}),
                           new SegmentBar({{QStringLiteral("やさしい"), {}},
                                           {QStringLiteral("Entschlossen und beständig"), {}},
                                           {QStringLiteral("Строгий"), {}}},
                                          1),
                           flow});
        },
        QSize(380, 300));
    // No size is given, so the view takes its natural one and the picture shows how the long text
    // makes it grow.
    both(QStringLiteral("mascot-empty-long"), [] {
        return new MascotEmpty(
            QStringLiteral("Noch keine Blöcke in dieser Bibliothek"),
            QStringLiteral("Lege einen Block an, um deine Zeitleisten zu füllen. Jeder Block "
                           "hält eine Art von Arbeit fest: wie lange sie dauert, welche Apps "
                           "offen bleiben und welche Pause danach kommt. ブロックを作成して"
                           "タイムラインを埋めましょう。"));
    });
}

// Focus rings: after Tab they show inside the control; after a click they do not.
void focusRings() {
    // The strip factories below keep a reference to this vector, so it has to outlive `controls`
    // and the pictures taken from it.
    const auto b = blocks();
    // Making the control and finding what takes the focus are kept apart, because the focus can be
    // set only after the control is shown, and often belongs to a button inside it.
    struct Control {
        const char *name;
        std::function<QWidget *()> make;
        std::function<QWidget *(QWidget *)> target; // what takes the focus
    };
    const Control controls[] = {
        {"segmentbar",
         [] {
             return new SegmentBar({{QStringLiteral("Gentle"), {}},
                                    {QStringLiteral("Firm"), {}},
                                    {QStringLiteral("Strict"), {}}},
                                   1);
         },
         [](QWidget *w) -> QWidget * {
             // The bar is built with index 1 selected, so this is the selected segment; the next
             // entry takes index 2 to show the ring on one that is not.
             return static_cast<SegmentBar *>(w)->findChildren<QAbstractButton *>()[1];
         }},
        {"segmentbar-unselected",
         [] {
             return new SegmentBar({{QStringLiteral("Gentle"), {}},
                                    {QStringLiteral("Firm"), {}},
                                    {QStringLiteral("Strict"), {}}},
                                   1);
         },
         [](QWidget *w) -> QWidget * {
             return static_cast<SegmentBar *>(w)->findChildren<QAbstractButton *>()[2];
         }},
        {"strip",
         [&b] {
             auto *strip = new RoutineTimeline;
             strip->setInput({steps(b), b, 0, false, 0, true, 30, 3, 8});
             return strip;
         },
         [](QWidget *w) -> QWidget * {
             // Step 0 is the current one here. The entry after this takes button 2, so the ring is
             // seen on the current segment and on another.
             return static_cast<RoutineTimeline *>(w)->segmentButtons()[0];
         }},
        {"strip-other",
         [&b] {
             auto *strip = new RoutineTimeline;
             strip->setInput({steps(b), b, 0, false, 0, true, 30, 3, 8});
             return strip;
         },
         [](QWidget *w) -> QWidget * {
             return static_cast<RoutineTimeline *>(w)->segmentButtons()[2];
         }},
        {"primary", [] { return new PrimaryButton(QStringLiteral("Start")); },
         [](QWidget *w) { return w; }},
        {"secondary", [] { return new SecondaryButton(QStringLiteral("Resume")); },
         [](QWidget *w) { return w; }},
    };
    // Six controls, two ways of focusing and two appearances give 24 pictures.
    for (const Control &c : controls) {
        for (bool keyboard : {true, false}) {
            // The callback picks one of the two focus functions and applies it to the widget that
            // the control names as its target. Both `c` and the callback are used up within this
            // call.
            both(QStringLiteral("focus-%1-%2")
                     .arg(QLatin1String(c.name),
                          keyboard ? QStringLiteral("tab") : QStringLiteral("click")),
                 c.make, QSize(380, 80),
                 [&c, keyboard](QWidget *w) { (keyboard ? tabFocus : clickFocus)(c.target(w)); });
        }
    }
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        AppearancePicker picker(QStringLiteral("book.fill"), std::string("sky"), "indigo");
        picker.show();
        picker.open();
        QCoreApplication::processEvents();
        AppearancePopover *pop = picker.popover();
        // The popover is a window of its own, so it has to be activated itself before a widget in
        // it can show the focus.
        pop->activateWindow();
        pop->swatchButtons()[9]->setFocus(Qt::TabFocusReason);
        // The focus change has to be handled before the grab, and again after the focus moves on
        // to a symbol button below.
        QCoreApplication::processEvents();
        const QImage swatchFocus = pop->grab().toImage();
        pop->symbolButtons()[3]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage symbolFocus = pop->grab().toImage();
        // Both grabs are of the same popover, so one width serves for both. At 300 wide the pair
        // is 610 wide and the second picture starts at 310. The grey fill is what shows in the gap
        // of 10.
        QImage pair(swatchFocus.width() * 2 + 10, swatchFocus.height(),
                    QImage::Format_ARGB32_Premultiplied);
        pair.fill(QColor(60, 60, 60));
        QPainter p(&pair);
        p.drawImage(0, 0, swatchFocus);
        p.drawImage(swatchFocus.width() + 10, 0, symbolFocus);
        p.end();
        pair.save(out.filePath(
            QStringLiteral("appearancepicker-focus-%1.png").arg(QLatin1String(suffix(a)))));
        ++written;
        picker.close();
    }
}

// The counting change of a number at a few moments, drawn by the paint function.
void counting() {
    // Changes run down the sheet and moments run across. The first column is at 0, the old text,
    // and the last at 1, the new one.
    const Theme theme(Appearance::dark);
    const double moments[] = {0.0, 0.25, 0.5, 0.75, 1.0};
    const std::pair<const char *, const char *> changes[] = {
        {"3 h 19 min", "3 h 20 min"}, {"99", "100"}, {"24:59", "25:00"}};
    QImage sheet(5 * 130, 3 * 40, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(theme.color(OVColor::bgBase));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(primaryStyle(theme));
    p.setFont(statCardValueFont());
    // Inside this loop `row` is a number and hides the helper of that name. Row 1 and moment 2
    // give a cell at x = 270 and y = 48; cells are 130 by 40.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i)
            paintDigitRoll(p, QRectF(i * 130 + 10, row * 40 + 8, 110, 24), Qt::AlignLeft,
                           QString::fromUtf8(changes[row].first),
                           QString::fromUtf8(changes[row].second), moments[i]);
    p.end();
    sheet.save(out.filePath(QStringLiteral("counting-dark.png")));
    ++written;
}

// A video's floating controls over a picture, playing and paused, muted, with the keyboard on
// the position bar.
void videoControls() {
    struct Picture : QWidget {
        void paintEvent(QPaintEvent *) override {
            QPainter p(this);
            QLinearGradient g(0, 0, width(), height());
            g.setColorAt(0, QColor(0x3A, 0x7B, 0xD5));
            g.setColorAt(1, QColor(0xF2, 0xB8, 0x5A));
            p.fillRect(rect(), g);
        }
    };
    struct State {
        const char *name;
        bool playing;
        bool muted;
        bool barFocus;
    } const states[] = {
        {"playing", true, false, false},
        {"paused-muted", false, true, false},
        {"bar-focus", true, false, true},
    };
    for (const State &st : states) {
        // Made with new because shoot() takes it over and destroys it. A fresh picture is
        // therefore built for each state.
        auto *picture = new Picture;
        picture->setFixedSize(480, 270);
        // The controls are a child of the picture, so they lie on top of it and are grabbed along
        // with it.
        auto *controls = new VideoControls(picture);
        // The picture has no layout, so the controls must be placed by hand. The place is worked
        // out from the picture's size, which is why that is fixed first. toAlignedRect() widens it
        // to whole pixels.
        controls->setGeometry(videoControlsRect(QSizeF(picture->size())).toAlignedRect());
        controls->setPlaying(st.playing);
        controls->setMuted(st.muted);
        controls->setDuration(60000);
        // 24000 of 60000 puts the position at two fifths of the bar.
        controls->setPosition(24000);
        shoot(QStringLiteral("videocontrols-%1").arg(QLatin1String(st.name)), picture,
              Appearance::dark, {}, [&] {
                  // The focus is set inside the callback since the window has to be shown first.
                  // `controls` is still alive there, as it goes when shoot() returns.
                  if (st.barFocus)
                      tabFocus(controls->positionBar());
              });
    }
}

// Every mood scene as the backdrop widget shows it (the still picture of t = 0) and, through
// the paint function, at two later moments, at a screen's proportions; the wash in both
// appearances for each mood's base look.
void moods() {
    for (Mood mood : allCases<Mood>()) {
        // The number of scenes is asked of each mood, so a scene added to one is pictured without
        // a change here. A mood without scenes would get just its wash.
        const auto n = static_cast<int>(scenes(mood).size());
        for (int scene = 0; scene < n; ++scene) {
            const QString name = QStringLiteral("mood-%1-%2")
                                     .arg(QString::fromLatin1(toString(mood).data()))
                                     .arg(scene);
            {
                // Shown without a host and a margin, so the grab is exactly 640 by 360 like the
                // painted pictures below. The extra block destroys the backdrop before those
                // begin.
                MoodBackdrop backdrop(mood, scene);
                backdrop.resize(640, 360);
                backdrop.show();
                QCoreApplication::processEvents();
                backdrop.grab().save(out.filePath(name + QStringLiteral("-t0-dark.png")));
                ++written;
            }
            // The two moments are 5.5 apart. The test in the file name splits them at 812'345'680,
            // so the first is written as "-t1" and the second as "-t2".
            for (double t : {812'345'678.0, 812'345'683.5}) {
                QImage image(640, 360, QImage::Format_ARGB32_Premultiplied);
                QPainter p(&image);
                paintMoodScene(p, QRectF(0, 0, 640, 360), look(mood, scene), breathes(mood), t,
                               1.0);
                p.end();
                image.save(out.filePath(
                    name + QStringLiteral("-t%1-dark.png").arg(t > 812'345'680 ? 2 : 1)));
                ++written;
            }
        }
        // Scene 0 of each mood. The host's 412 by 232 leaves 380 by 200 for the wash inside the
        // margin.
        both(
            QStringLiteral("moodwash-%1").arg(QString::fromLatin1(toString(mood).data())),
            [mood] { return new MoodWash(mood, 0, 140); }, QSize(412, 232));
    }
    // A night look: the same scene dimmed as after 20:00.
    QImage night(640, 360, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&night);
    // The same scene, size and moment as in "mood-away-2-t1-dark", so the two can be compared. The
    // last argument is 0.62 here where the other pictures have 1.0.
    paintMoodScene(p, QRectF(0, 0, 640, 360), look(Mood::away, 2), true, 812'345'678.0, 0.62);
    p.end();
    night.save(out.filePath(QStringLiteral("mood-away-2-night-dark.png")));
    ++written;
}

// The blocked-app notice: by try, with and without the allow button and the app's icon, long
// and non-Latin names, a block just begun and one past its end.
QIcon galleryAppIcon() {
    QPixmap pixmap(64, 64);
    // A new pixmap starts with undefined content, so it is cleared first; the corners outside the
    // rounded shape stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, QColor(255, 149, 0));
    g.setColorAt(1, QColor(230, 40, 80));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 14, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(20, 20, 24, 24));
    // Ended before the pixmap is copied into the icon, so the drawing is complete and nothing is
    // painting on it any more.
    p.end();
    return QIcon(pixmap);
}

// Nine cases in both appearances without a compositor, then one with it.
void notices() {
    struct Case {
        const char *name;
        QString app;
        QString block;
        std::int64_t tries;
        double done;
        std::int64_t minutes;
        bool allow;
        bool icon;
    };
    // The share done and the minutes are given separately, so they can sit at the edges: 0.0 with
    // 25 minutes left for a block just begun, and 1.37 with 0 left for one past its end.
    const Case cases[] = {
        {"notice-try1", u"Firefox"_qs, u"Deep work"_qs, 1, 0.42, 18, true, true},
        {"notice-try2", u"Firefox"_qs, u"Deep work"_qs, 2, 0.125, 22, true, true},
        {"notice-try7", u"Slack"_qs, u"Writing"_qs, 7, 0.8, 5, false, false},
        {"notice-begun", u"Telegram"_qs, u"Reading"_qs, 1, 0.0, 25, false, true},
        {"notice-overrun", u"Steam"_qs, u"Practice"_qs, 3, 1.37, 0, true, false},
        {"notice-longname", u"LibreOffice Calc & Impress Professional Edition for Workgroups"_qs,
         u"A block with a rather long name that wraps as well"_qs, 4, 0.6, 48, true, true},
        {"notice-nospaces", u"Averyveryverylongapplicationnamewithoutanyspaces"_qs, u"Focus"_qs, 2,
         0.3, 12, true, false},
        {"notice-cjk", u"微信 企业版"_qs, u"深度工作"_qs, 2, 0.5, 30, true, true},
        {"notice-cyrillic", u"Телеграм"_qs, u"Глубокая работа"_qs, 1, 0.25, 40, true, false},
    };
    for (const Case &c : cases) {
        both(QString::fromLatin1(c.name), [&c]() -> QWidget * {
            BlockedNoticeContent content;
            content.appName = c.app;
            content.blockName = c.block;
            content.tryNumber = c.tries;
            content.blockDone = c.done;
            content.minutesLeft = c.minutes;
            // Otherwise the icon stays empty, which gives the notice for an app without one.
            if (c.icon)
                content.icon = galleryAppIcon();
            content.onClose = [] {};
            // Leaving onAllow unset is what makes the notice without the allow button. The
            // handlers do nothing, as no picture presses a button.
            if (c.allow)
                content.onAllow = [] {};
            return new BlockedNoticeView(content);
        });
    }
    // With a compositor: the near-opaque material and the card's own shadow.
    setCompositorActive(true);
    both(QStringLiteral("notice-composited"), []() -> QWidget * {
        BlockedNoticeContent content;
        content.appName = u"Firefox"_qs;
        content.blockName = u"Deep work"_qs;
        content.tryNumber = 2;
        content.blockDone = 0.5;
        content.minutesLeft = 9;
        content.icon = galleryAppIcon();
        content.onClose = [] {};
        content.onAllow = [] {};
        return new BlockedNoticeView(content);
    });
    // The switch is global and the pictures taken later, starting with the break screens, are
    // meant to be made without a compositor. Each picture is finished when both() returns, so it
    // can be put back at once.
    setCompositorActive(false);
}

// The cue island at frozen moments of its life for several moods, over both appearances (the
// island itself is always dark), fully open under reduce motion, and as an uncomposited window
// shows it: fully open without its outer glow.
MoodCueInfo galleryCue(Mood mood, QString word, QString title, QString detail, QString symbol,
                       int scene = 0) {
    MoodCueInfo info;
    // The id is new on each call and takes no part in the picture's name, so a repeated run writes
    // the same files.
    info.id = Uuid::random();
    info.mood = mood;
    info.scene = scene;
    info.word = std::move(word);
    info.title = std::move(title);
    info.detail = std::move(detail);
    info.symbol = std::move(symbol);
    return info;
}

// Six moods at seven moments and once still, in both appearances, make 96 pictures. Four texts and
// the uncomposited islands come after them.
void cues() {
    struct Case {
        const char *name;
        MoodCueInfo info;
    };
    const Case cases[] = {
        {"focus", galleryCue(Mood::focus, u"Focus"_qs, u"Deep work"_qs, u"25 min, Hides 4 apps"_qs,
                             u"laptopcomputer"_qs)},
        {"rest", galleryCue(Mood::rest, u"Rest"_qs, u"Short break"_qs, u"5 min"_qs,
                            u"cup.and.saucer.fill"_qs, 1)},
        {"away", galleryCue(Mood::away, u"Screen closed"_qs, u"Walk outside"_qs,
                            u"15 min, Closes the whole screen"_qs, u"figure.walk"_qs, 2)},
        {"move",
         galleryCue(Mood::move, u"Health"_qs, u"Stretch"_qs, u"2 min"_qs, u"figure.walk"_qs)},
        {"done",
         galleryCue(Mood::done, u"Exercise done"_qs, u"Stretch"_qs,
                    u"Exercise done. The rest of this block is free time."_qs, u"checkmark"_qs)},
        {"idle", galleryCue(Mood::idle, u"Timeline done"_qs, u"Workday"_qs,
                            u"Nice work. Every app is open again."_qs, u"flag.checkered"_qs)},
    };
    // Stays on for the timed, the still and the text pictures, and goes off before the last loop,
    // which needs the other look.
    setCompositorActive(true);
    for (const Case &c : cases) {
        for (double t : {0.15, 0.35, 0.6, 1.0, 2.0, 2.6, 3.4}) {
            // The moment is written in hundredths with three digits: 0.15 becomes "t015" and 2.6
            // becomes "t260". The leading zeros make the names sort by time, and rounding keeps a
            // product that lands just under a whole number from losing one.
            both(QStringLiteral("cue-%1-t%2")
                     .arg(QLatin1String(c.name))
                     .arg(static_cast<int>(std::lround(t * 100)), 3, 10, QLatin1Char('0')),
                 [&c, t] { return new MoodCue(c.info, t); });
        }
        // Reduce motion, no frozen time: fully open, still, glow at its resting level.
        both(QStringLiteral("cue-%1-still").arg(QLatin1String(c.name)),
             [&c] { return new MoodCue(c.info); });
    }
    // Texts: only the word; a long title and a detail that needs shrinking and cutting; names
    // that look like markup or placeholders, shown as typed; non-Latin scripts.
    const Case texts[] = {
        {"wordonly", galleryCue(Mood::focus, u"Focus"_qs, {}, {}, u"circle"_qs)},
        {"long",
         galleryCue(Mood::focus, u"Focus"_qs,
                    u"A block with a rather long name that cannot fit on one line"_qs,
                    u"1 h 30 min, Hides Firefox, Slack, Telegram, Discord, Steam and every other "
                    "app that is not on the list of allowed apps"_qs,
                    u"laptopcomputer"_qs)},
        {"markup", galleryCue(Mood::rest, u"Rest"_qs, u"<b>%1 & %2</b>"_qs, u"5 min, <i>x</i>"_qs,
                              u"no.such.symbol"_qs)},
        {"cjk", galleryCue(Mood::focus, u"Focus"_qs, u"深度工作"_qs, u"25 分钟, 隐藏 4 个应用"_qs,
                           u"laptopcomputer"_qs)},
    };
    // All four are taken at 1.6, so that they differ by their texts alone. `texts` here is the
    // array above and hides the function of that name.
    for (const Case &c : texts)
        both(QStringLiteral("cue-text-%1").arg(QLatin1String(c.name)),
             [&c] { return new MoodCue(c.info, 1.6); });
    setCompositorActive(false);
    // Takes the same moment, 0.15, as the first composited picture of each mood, so the two show
    // what the missing compositor changes.
    for (const Case &c : cases)
        both(QStringLiteral("cue-%1-uncomposited").arg(QLatin1String(c.name)),
             [&c] { return new MoodCue(c.info, 0.15); });
}

// All pictures whose names start with `prefix` and end in `tail`, side by side, to look at
// many states at once.
void contactSheet(const QString &prefix, const QString &tail, int columns) {
    // Reads the folder itself, so pictures of an earlier run that are still there are taken in as
    // well. The tail has to be followed directly by ".png", which leaves out the @2x files. The
    // hyphen that ends a prefix matters: "dial-" does not match "dialmotion-".
    QStringList names = out.entryList(
        {prefix + QStringLiteral("*") + tail + QStringLiteral(".png")}, QDir::Files, QDir::Name);
    // Happens in a normal run: the dial motion exists in dark alone, so its light sheet finds no
    // names and is not written.
    if (names.isEmpty())
        return;
    const QImage sheet = contactSheetOf(out, names, columns, 14);
    // mid(1) drops the tail's hyphen, as the prefix already ends in one: "dial-" and "-dark" give
    // "sheet-dial-dark.png". Starting with "sheet-" keeps the sheets out of the searches of the
    // next run.
    sheet.save(
        out.filePath(QStringLiteral("sheet-") + prefix + tail.mid(1) + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv) {
    // Must come before QApplication is built, since its constructor chooses the platform plugin.
    // It replaces a value set from outside, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // Both motion settings are made before any widget exists, so no widget is built or pictured
    // with motion still on.
    Motion::overrideReduceMotion(true);
    Motion::setTestFactor(0);
    // The first argument names the folder; without one it is "gallery" in the working directory.
    out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery"));
    // Creates the folder itself with any parents it lacks. Saving a picture does not create
    // folders, so this has to come first.
    out.mkpath(QStringLiteral("."));

    buttons();
    surfaces();
    icons();
    mascots();
    flowAndChips();
    pickers();
    statCards();
    strips();
    dials();
    dialsMoving();
    texts();
    focusRings();
    counting();
    videoControls();
    // From here to the popover's motion, the pictures come from the functions declared at the top.
    // They run with the motion settings made above and with the compositor switch not yet touched
    // by this function.
    galleryScreenParts(out, written);
    galleryPopoverRows(out, written);
    galleryPopoverView(out, written);
    galleryStatsPane(out, written);
    galleryBlocksEditor(out, written);
    gallerySetupMotion(out, written);
    galleryLibraryMotion(out, written);
    galleryBuilder(out, written);
    galleryPopoverMotion(out, written);
    // A few states again on a screen of two device pixels per point.
    at2x([] {
        // These three write their plain pictures again under the same names and add the @2x ones:
        // 4 from the texts, 2 from the stat cards and 8 from the strips.
        texts();
        statCards();
        strips();
    });
    moods();
    notices();
    // Placed after notices(), which has switched the compositor off again by then.
    galleryBreakScreens(out, written);
    cues();

    // The sheets come last, because they are put together from the files that the calls above have
    // written. The mood scenes are made in dark alone, so they stand outside the loop over both
    // tails.
    contactSheet(QStringLiteral("mood-"), QStringLiteral("-dark"), 3);
    for (const char *tail : {"-dark", "-light"}) {
        contactSheet(QStringLiteral("dial-"), QLatin1String(tail), 6);
        contactSheet(QStringLiteral("dialmotion-"), QLatin1String(tail), 1);
        contactSheet(QStringLiteral("button-"), QLatin1String(tail), 8);
        contactSheet(QStringLiteral("strip-"), QLatin1String(tail), 2);
        contactSheet(QStringLiteral("mascot-"), QLatin1String(tail), 5);
        contactSheet(QStringLiteral("mediapicker-"), QLatin1String(tail), 2);
        contactSheet(QStringLiteral("focus-"), QLatin1String(tail), 2);
        contactSheet(QStringLiteral("moodwash-"), QLatin1String(tail), 4);
        contactSheet(QStringLiteral("notice-"), QLatin1String(tail), 2);
        contactSheet(QStringLiteral("popover-"), QLatin1String(tail), 3);
        contactSheet(QStringLiteral("cue-"), QLatin1String(tail), 4);
    }
    // The tails here are "-primary" and "-secondary" and not an appearance, which is why these
    // calls are not in the loop. "break-" with its hyphen leaves the "breakrun-" pictures to a
    // sheet of their own.
    contactSheet(QStringLiteral("break-"), QStringLiteral("-primary"), 4);
    contactSheet(QStringLiteral("break-"), QStringLiteral("-secondary"), 4);
    contactSheet(QStringLiteral("breakrun-"), QStringLiteral("-primary"), 3);
    // Prints the full path even when the folder was given as a relative one, so the pictures can
    // be found from any directory.
    QTextStream(stdout) << written << " pictures in " << out.absolutePath() << "\n";
    return 0;
}

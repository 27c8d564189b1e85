// The setup's motion, each change at its first frame, half-way and at its end, side by side:
// the ways coming in, the example's box and caption changing, a pack chosen with its count, a
// timeline chosen, an app picked in the footer, a strictness chosen and the round's length.
// Motion is on for these, with the animations' clock stepped by hand, so every picture is the
// same on every run; in English in both appearances and in German, a long language.
#include "app/controller_support.h"
#include "app/palette_support.h"
#include "fakes/manualanimationdriver.h"

#include "content/personapack.h"
#include "content/translationcatalogue.h"
#include "setup/appsstep.h"
#include "setup/introplayer.h"
#include "setup/introstep.h"
#include "setup/pickstep.h"
#include "setup/roundpreview.h"
#include "setup/selectablecard.h"
#include "setup/setupflow.h"
#include "setup/strictnessstep.h"
#include "setup/whostep.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/pointerfeedback.h"

#include <QAnimationDriver>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QVariantAnimation>

#include <functional>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

void settle() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The frames of one change: the moments after it began, in milliseconds.
constexpr int moments[] = {16, 90, 2000};

struct Shot {
    const char *name;
    QSize size;
    // Builds the view (its parent the host) and returns the change to start once it shows.
    std::function<std::function<void()>(QWidget &host, SetupFlow &flow)> make;
    // The change is the view's coming on screen, not the one make() returns.
    bool onShow = false;
};

std::vector<InstalledApp> galleryApps() {
    const auto tile = [](QColor c) {
        QPixmap p(44, 44);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
        painter.drawRoundedRect(QRectF(2, 2, 40, 40), 10, 10);
        return QIcon(p);
    };
    return {
        {QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), tile(0xE66000), true},
        {QStringLiteral("code"), QStringLiteral("Visual Studio Code"), tile(0x2F80ED), false},
        {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), tile(0x3DAA5C), false},
        {QStringLiteral("libreoffice-writer"), QStringLiteral("LibreOffice Writer"), tile(0x1E6FB8),
         false}};
}

std::vector<Shot> shots() {
    return {
        {"intro-ways",
         {656, 568},
         [](QWidget &host, SetupFlow &) {
             new IntroStep(&host);
             return std::function<void()>([] {});
         },
         true},
        {"intro-scene",
         {656, 330},
         [](QWidget &host, SetupFlow &) {
             auto *player = new IntroPlayer(std::make_shared<QtTimers>(), &host);
             if (!player->clock().paused())
                 player->clock().toggle();
             player->refresh();
             return std::function<void()>([player] { player->strip()->boxes()[1]->click(); });
         }},
        {"who-choice",
         {656, 540},
         [](QWidget &host, SetupFlow &flow) {
             flow.setPacks({QString::fromStdString(PersonaPack::all()[1].id)});
             auto *step = new WhoStep(flow, &host);
             return std::function<void()>([step] { step->cards().front()->click(); });
         }},
        {"pick-choice",
         {656, 540},
         [](QWidget &host, SetupFlow &flow) {
             flow.setPacks({QString::fromStdString(PersonaPack::all().front().id)});
             auto *step = new PickStep(flow, galleryApps(), nullptr, &host);
             return std::function<void()>([step] { step->cards().back()->click(); });
         }},
        {"apps-footer",
         {656, 540},
         [](QWidget &host, SetupFlow &flow) {
             Profile d = flow.state().draft;
             d.macBundleIDs = {"firefox-esr", "libreoffice-writer"};
             flow.setDraft(d);
             auto *step = new AppsStep(flow, galleryApps(), &host);
             return std::function<void()>([step] {
                 step->list()->item(1)->setCheckState(Qt::Checked);
                 step->list()->item(3)->setCheckState(Qt::Unchecked);
             });
         }},
        {"strictness-choice",
         {656, 620},
         [](QWidget &host, SetupFlow &flow) {
             auto *step = new StrictnessStep(flow, &host);
             return std::function<void()>(
                 [step] { step->cards()[static_cast<std::size_t>(Strictness::strict)]->click(); });
         }},
        {"round-length",
         {600, 70},
         [](QWidget &host, SetupFlow &) {
             auto *round = new RoundPreview(&host);
             round->setRound(25, 5, 60);
             return std::function<void()>([round] { round->setRound(50, 10, 60); });
         }},
    };
}

void shoot(const Shot &shot, Appearance a, const QString &language, ManualAnimationDriver &driver,
           const QDir &out, int &written) {
    QApplication::setPalette(paletteFor(a));
    ControllerRig rig;
    rig.launch();
    SetupFlow flow(*rig.controller, *rig.log, SetupMode::welcome,
                   rig.controller->setupDraft(SetupMode::welcome));
    QWidget host;
    host.setAutoFillBackground(true);
    host.setPalette(paletteFor(a));
    host.resize(shot.size);
    const std::function<void()> change = shot.make(host, flow);
    for (QWidget *child : host.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setGeometry(host.rect());
    host.show();
    settle();
    // Items come in one after another on showing, each after a delay on the wall clock: all
    // of them have started after this.
    QTest::qWait(700);
    if (!shot.onShow) {
        // What came in on showing is done before the change.
        driver.advanceBy(3.0);
        settle();
        change();
        // Rows that come in one after another wait on the wall clock too.
        QTest::qWait(250);
    }
    QImage sheet(shot.size.width() * 3 + 2 * 8, shot.size.height(),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(secondaryStyle(Theme(a)));
    QPainter painter(&sheet);
    int at = 0;
    for (int i = 0; i < 3; ++i) {
        driver.advanceBy((moments[i] - at) / 1000.0);
        at = moments[i];
        // Items that begin to come in as a part opens start after a delay on the wall clock.
        QTest::qWait(200);
        QImage frame(host.size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        host.render(&frame);
        painter.drawImage(i * (shot.size.width() + 8), 0, frame);
    }
    painter.end();
    sheet.save(out.filePath(QStringLiteral("setupmotion-%1-%2-%3.png")
                                .arg(QLatin1String(shot.name), language,
                                     QLatin1String(a == Appearance::dark ? "dark" : "light"))));
    ++written;
}

} // namespace

void gallerySetupMotion(const QDir &out, int &written) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    // The decorations that follow the wall clock (the playhead, the demo) stand still.
    FrameClock::shared().setTimeSource([] { return 7.25; });
    ManualAnimationDriver driver;
    TranslationCatalogue catalogue;
    const QLocale locale;
    struct Run {
        const char *language;
        Appearance appearance;
    };
    for (const Run run :
         {Run{"en", Appearance::dark}, Run{"en", Appearance::light}, Run{"de", Appearance::dark}}) {
        // As the language menu does: the catalogue and the locale the texts are kept by.
        QLocale::setDefault(QLocale(QString::fromLatin1(run.language)));
        (void)catalogue.use(QString::fromLatin1(run.language));
        for (const Shot &shot : shots())
            shoot(shot, run.appearance, QString::fromLatin1(run.language), driver, out, written);
    }
    QLocale::setDefault(locale);
    (void)catalogue.use(QStringLiteral("en"));
    FrameClock::shared().setTimeSource({});
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(true);
}

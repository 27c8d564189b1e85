// Renders the shell's settings form to PNG files, in the light and the dark appearance:
//   build/tools/orvane_shell_gallery out-folder
// The form runs over a controller on the tests' fakes; nothing is written outside a
// temporary folder.
#include "app/controller_support.h"

#include "platform/ports/loginitem.h"
#include "shell/settingsview.h"
#include "theme/motion.h"
#include "theme/theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace orvane;
using namespace orvane::app;

namespace {

// A login item that stays on: the request to change it reports success and alters nothing, so each
// picture starts from the same state.
class OnLoginItem final : public LoginItem {
public:
    int status() const override { return enabled; }
    orvane::Result<void> setEnabled(bool) override { return {}; }
};

// The two-colour constructor takes button and window and derives the remaining shades from them.
// The calls after it then fix the named roles for the active, inactive and disabled groups alike.
QPalette paletteFor(Appearance a) {
    const Theme theme(a);
    QPalette p(theme.color(OVColor::bgOverlay), theme.color(OVColor::bgBase));
    p.setColor(QPalette::Window, theme.color(OVColor::bgBase));
    p.setColor(QPalette::WindowText, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Base, theme.color(OVColor::bgRaised));
    p.setColor(QPalette::Text, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::Button, theme.color(OVColor::bgOverlay));
    p.setColor(QPalette::ButtonText, theme.color(OVColor::textPrimary));
    p.setColor(QPalette::PlaceholderText, theme.color(OVColor::textSecondary));
    return p;
}

} // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    Motion::overrideReduceMotion(true);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots"));
    QDir().mkpath(out.path());

    // One rig and one login item serve all four pictures. The contexts below hold bare pointers
    // into them, so both must outlive every view.
    orvane::app::testing::ControllerRig rig;
    rig.launch();
    OnLoginItem login;
    int written = 0;
    for (const Appearance a : {Appearance::light, Appearance::dark}) {
        for (const bool warning : {false, true}) {
            QApplication::setPalette(paletteFor(a));
            SettingsView::Context context;
            context.settings = rig.defaults.get();
            context.loginItem = &login;
            context.log = rig.log.get();
            context.language.settings = rig.defaults.get();
            context.language.log = rig.log.get();
            // The host lives on the stack and owns the layout and, through it, the view; both go
            // with it at the end of each pass.
            QWidget host;
            host.setAutoFillBackground(true);
            auto *layout = new QVBoxLayout(&host);
            layout->setContentsMargins(0, 0, 0, 0);
            auto *view = new SettingsView(*rig.controller, context);
            layout->addWidget(view);
            // The pair differs only in this text: another machine on the local network, or this
            // one by loopback. Setting it in code emits textChanged but not textEdited.
            if (warning)
                view->addressField()->setText(QStringLiteral("http://192.168.1.20:8080"));
            else
                view->addressField()->setText(QStringLiteral("http://127.0.0.1:8080"));
            // Sized after the text is set, so that anything the address changes in the form is
            // counted.
            host.adjustSize();
            host.show();
            QCoreApplication::processEvents();
            // An empty first part leaves settings-light.png; with the warning it becomes
            // settings-remote-light.png.
            const QString name =
                QStringLiteral("settings%1-%2.png")
                    .arg(warning ? QStringLiteral("-remote") : QString(),
                         a == Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light"));
            host.grab().save(out.filePath(name));
            ++written;
        }
    }
    // The temporary stream flushes when the statement ends. Without an argument the folder reads
    // "shots".
    QTextStream(stdout) << written << " pictures in " << out.path() << '\n';
    return 0;
}

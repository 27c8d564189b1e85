/*
 * Turns the stage of an offer object into one line of text, a button and their visibility. A click
 * asks the offer to install, its change signal leads back to refresh, and refresh sets the row
 * anew from the stage. The tray hint is settled at construction and does not follow the stage.
 */
#include "setup/gnomeextensionrow.h"

#include "platform/guard/guardfactory.h"
#include "setup/setuplabel.h"
#include "theme/typography.h"
#include "widgets/ovbutton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

QString say(const char *text) {
    return QCoreApplication::translate("GnomeExtensionRow", text);
}

bool onGnome() {
    return GuardEnvironment::fromProcess().desktopIs("GNOME");
}

} // namespace

GnomeExtensionRow::GnomeExtensionRow(QWidget *parent)
    : GnomeExtensionRow(std::make_shared<GnomeExtensionOffer>(), onGnome(),
                        // Asked on GNOME only: elsewhere the answer is not needed.
                        !onGnome() || QSystemTrayIcon::isSystemTrayAvailable(), parent) {}

GnomeExtensionRow::GnomeExtensionRow(std::shared_ptr<GnomeExtensionOffer> offer, bool gnome,
                                     bool trayAvailable, QWidget *parent)
    : QWidget(parent), offer_(std::move(offer)), trayHint_(gnome && !trayAvailable),
      line_(new SetupLabel(QString(), textFont(TextStyle::caption), SetupLabel::Tone::secondary)),
      button_(new OVButton(QString(), OVButtonStyle{buttonkind::Secondary{}, false, std::nullopt})),
      tray_(new SetupLabel(QString(), textFont(TextStyle::caption), SetupLabel::Tone::secondary)) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    v->addWidget(line_->wrapping());
    v->addWidget(button_, 0, Qt::AlignLeft);
    v->addWidget(tray_->wrapping());
    connect(button_, &QAbstractButton::clicked, offer_.get(), &GnomeExtensionOffer::install);
    connect(offer_.get(), &GnomeExtensionOffer::changed, this, &GnomeExtensionRow::refresh);
    // Comes after the layout has made the labels and the button children of this row: showing a
    // widget without a parent would open it as a window.
    refresh();
}

QString GnomeExtensionRow::text() const {
    // isHidden tells whether the line itself was hidden; isVisible would also be false while a
    // parent is not shown.
    return line_->isHidden() ? QString() : line_->text();
}

QString GnomeExtensionRow::trayText() const {
    return tray_->isHidden() ? QString() : tray_->text();
}

void GnomeExtensionRow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

// Translates every text on each call, so a language change needs no other work.
void GnomeExtensionRow::refresh() {
    using Stage = GnomeExtensionOffer::Stage;
    const Stage stage = offer_->stage();
    QString line;
    bool offerButton = false;
    switch (stage) {
    case Stage::notOffered:
    case Stage::checking:
        // The line stays empty, which hides the row unless the tray hint needs it.
        break;
    case Stage::offer:
    case Stage::installing:
        line = say("Orvane's GNOME Shell extension lets focus blocks hide apps on GNOME.");
        offerButton = true;
        break;
    case Stage::waitingForLogin:
        line = say("Installed. GNOME loads the extension at your next login.");
        break;
    case Stage::running:
        line = say("The GNOME Shell extension is on: focus blocks hide apps on GNOME.");
        break;
    case Stage::failed:
        line = say("The GNOME Shell extension could not be set up.");
        // The button stays after a failure, so that the user can try again.
        offerButton = true;
        break;
    }
    line_->setText(line);
    // Cleared in the other stages, or an old failure would linger as the tooltip.
    line_->setToolTip(stage == Stage::failed ? offer_->failure() : QString());
    line_->setVisible(!line.isEmpty());
    button_->setText(say("Install the GNOME Shell extension"));
    button_->setVisible(offerButton);
    // Installing shows the same line and button as the offer; this alone sets them apart and stops
    // a second click.
    button_->setEnabled(stage != Stage::installing);
    tray_->setText(say("No tray icon? Turn on GNOME's AppIndicator extension."));
    tray_->setVisible(trayHint_);
    setVisible(!line.isEmpty() || trayHint_);
}

} // namespace orvane::app

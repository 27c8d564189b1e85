#pragma once

#include "platform/wayland/gnome/gnomeextensionoffer.h"

#include <QWidget>

#include <memory>

namespace orvane::app {

class OVButton;
class SetupLabel;

// Orvane's GNOME Shell extension where it is needed (GNOME under Wayland): one line on what
// it does, the button that installs it with the user's consent, then the line that GNOME loads
// it at the next login. On GNOME without a tray, one more line says how to get one. Hidden
// everywhere else. Used by the setup's apps step and by Settings.
class GnomeExtensionRow : public QWidget {
    Q_OBJECT
public:
    // For this session, with its own offer; the tray as Qt sees it.
    explicit GnomeExtensionRow(QWidget *parent = nullptr);
    GnomeExtensionRow(std::shared_ptr<GnomeExtensionOffer> offer, bool gnome, bool trayAvailable,
                      QWidget *parent = nullptr);

    QString text() const;
    QString trayText() const;
    OVButton *button() const { return button_; }
    GnomeExtensionOffer &offer() const { return *offer_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    std::shared_ptr<GnomeExtensionOffer> offer_;
    bool trayHint_ = false;
    SetupLabel *line_;
    OVButton *button_;
    SetupLabel *tray_;
};

} // namespace orvane::app

#pragma once

#include "content/personapack.h"
#include "widgets/cardbutton.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace orvane::app {

class OVButton;
class SessionController;

// Whether every timeline of the pack is in the library by its exact name; a pack without
// timelines counts as added. The pack's blocks play no part.
bool isAdded(const PersonaPack &pack, const std::vector<Routine> &library);
// The footer's message after an add that created `count` timelines: "Added 3 timelines", or
// "Already in your library" when it created none.
QString addedMessage(std::int64_t count);
// The first pack block with this name, else the first library block with it, else none.
const Profile *blockNamed(const std::string &name, const PersonaPack &pack,
                          const std::vector<Profile> &library);
// A pack timeline's length: the minutes of the block each step name finds (none: 0), summed
// with negatives as 0 and saturating.
std::int64_t packMinutes(const std::vector<std::string> &steps, const PersonaPack &pack,
                         const std::vector<Profile> &library);

// One pack of the list: its disc, title and subtitle, and a check mark once it is added.
class PackRow : public CardButton {
    Q_OBJECT

public:
    explicit PackRow(const PersonaPack &pack, QWidget *parent = nullptr);

    const std::string &packId() const { return id_; }
    bool focused() const { return focused_; }
    bool added() const { return added_; }
    void setState(bool focused, bool added);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;

private:
    std::string id_;
    QString title_;
    QString subtitle_;
    QString symbol_;
    QColor fill_;
    QColor onFill_;
    bool focused_ = false;
    bool added_ = false;
};

// The ready-made sets: every pack listed on the left, one shown in full on the right, and a
// button that adds it. Window-modal, opened with open(); "Done" and Escape close it. It keeps
// only what it shows (the focused pack and what each add of this showing created) and reads
// the library afresh on every change.
class PackGallery : public QDialog {
    Q_OBJECT

public:
    explicit PackGallery(SessionController &session, QWidget *parent = nullptr);

    // Called after every add with the timelines it created (also none).
    std::function<void(const std::vector<Routine> &)> onAdded;

    std::size_t focusedIndex() const { return focused_; }
    const PersonaPack &focusedPack() const;
    void focus(std::size_t index);
    // The add button's action for the focused pack.
    void addFocused();
    // How many timelines the last add of this pack created while the gallery is open.
    std::optional<std::int64_t> lastAdded(const std::string &packId) const;

    const std::vector<PackRow *> &rows() const { return rows_; }
    OVButton *addButton() const { return add_; }
    QPushButton *doneButton() const { return done_; }
    // The footer's message; hidden while it has none.
    QLabel *footerMessage() const { return message_; }
    QWidget *detail() const { return detail_; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void syncRows();
    void syncDetail();
    void syncFooter();

    SessionController &session_;
    std::size_t focused_ = 0;
    std::map<std::string, std::int64_t> lastAdded_;

    std::vector<PackRow *> rows_;
    QScrollArea *detailScroll_ = nullptr;
    QPointer<QWidget> detail_;
    QLabel *title_ = nullptr;
    QLabel *subtitle_ = nullptr;
    QPushButton *done_ = nullptr;
    QWidget *messageMark_ = nullptr;
    QLabel *message_ = nullptr;
    OVButton *add_ = nullptr;
};

} // namespace orvane::app

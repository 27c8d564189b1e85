#pragma once

#include "theme/animatedvalue.h"
#include "widgets/cardbutton.h"

#include "orvane/util/uuid.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <unordered_map>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace orvane::app {

class MascotEmpty;
class PackGallery;
class SessionController;
class TimelineCard;
class TimelineEditor;

// A full-width action of the sidebar: a symbol and a title on a rounded rectangle of radius 10,
// either the primary gradient with white text or a tint.
class SidebarAction : public CardButton {
    Q_OBJECT

public:
    enum class Look { primary, tinted };
    SidebarAction(const QString &title, const QString &symbol, Look look, QColor tint = {},
                  QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;

private:
    QString symbol_;
    Look look_;
    QColor tint_;
};

// The timelines tab: a sidebar of three actions over the cards of every timeline, in the
// library's order, and the editor of the chosen timeline (or a placeholder) beside it. It
// keeps only what it shows; the list, its order and new timelines live in the controller.
class TimelinesPane : public QWidget {
    Q_OBJECT

public:
    explicit TimelinesPane(SessionController &session, QWidget *parent = nullptr);
    ~TimelinesPane() override;

    // The timeline shown: `id` when given (named by a timeline or not), else the one shown
    // stays, else the controller's selected timeline, else the first, else none. Clears the
    // controller's request to show one.
    void pick(std::optional<Uuid> id);

    std::optional<Uuid> selection() const { return selection_; }
    // The card a timeline drag hovers over, by its index in the list.
    std::optional<int> dropTarget() const { return dropTarget_; }
    // Whether the ready-made sets show.
    bool showingSets() const;

    // The cards in list order.
    std::vector<TimelineCard *> cards() const;
    TimelineCard *card(const Uuid &id) const;
    TimelineEditor *editor() const;
    MascotEmpty *placeholder() const;
    PackGallery *gallery() const;
    QWidget *dropLine() const { return dropLine_; }
    SidebarAction *newButton() const { return new_; }
    SidebarAction *aiButton() const { return ai_; }
    SidebarAction *setsButton() const { return sets_; }

    // What a drop of these texts on the card at `index` does: a timeline text moves that
    // timeline before the card; anything else is refused.
    bool dropOnCard(const QStringList &texts, int index);
    // The cards spring from where they stood to their places after a drop.
    bool isReordering() const { return reorder_.isAnimating(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setSelection(std::optional<Uuid> id);
    void syncCards();
    void syncCardLooks();
    void syncDetail();
    void setDropTarget(int index, bool on);
    void placeDropLine();
    // Each card at this moment of the spring after a drop: between where it stood and where
    // the list has laid it out.
    void placeMovingCards();
    void showSets();
    void revealCard(const Uuid &id);
    int indexOf(const Uuid &id) const;

    SessionController &session_;
    std::optional<Uuid> selection_;
    std::optional<int> dropTarget_;

    QWidget *sidebar_ = nullptr;
    SidebarAction *new_ = nullptr;
    SidebarAction *ai_ = nullptr;
    SidebarAction *sets_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *list_ = nullptr;
    QVBoxLayout *listLayout_ = nullptr;
    QWidget *dropLine_ = nullptr;
    std::unordered_map<Uuid, TimelineCard *> cards_;
    std::vector<TimelineCard *> order_;
    bool springing_ = false; // a drop's move is being shown
    AnimatedValue reorder_{1.0};
    std::unordered_map<Uuid, std::pair<int, int>> moving_; // a card's y before and after

    QVBoxLayout *detailLayout_ = nullptr;
    QPointer<TimelineEditor> editor_;
    QPointer<MascotEmpty> placeholder_;
    QPointer<PackGallery> gallery_;
};

} // namespace orvane::app

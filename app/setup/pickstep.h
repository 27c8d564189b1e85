#pragma once

#include "platform/apps/installedapps.h"
#include "setup/setupstate.h"
#include "theme/animatedvalue.h"
#include "theme/paintlayer.h"
#include "widgets/cardbutton.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace orvane::app {

class SetupAI;
class SetupFlow;

// The widths of a strip's segments over `width` points, 3 points apart, in proportion to
// their minutes; none narrower than 10 points (so many short blocks may run wider).
std::vector<double> stripWidths(const std::vector<std::int64_t> &minutes, double width);

// What a timeline card shows of one block row's apps: the word before the icons and which
// installed apps match (at most eight, in the installed list's order). Only for blocks whose
// rule uses an app list.
struct BlockAppsLine {
    bool shown = false;
    bool open = true; // "Open:", else "Hidden:"
    std::vector<const InstalledApp *> apps;
};
BlockAppsLine blockAppsLine(const Profile &block, const std::vector<InstalledApp> &installed);

// The strip of a timeline's blocks in their colours, labelled with their minutes.
class BlockStrip : public QWidget {
    Q_OBJECT

public:
    explicit BlockStrip(std::vector<Profile> blocks, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<Profile> blocks_;
};

// A timeline card's choice springs with response 0.4 s and damping 0.86.
inline constexpr Spring timelineChoiceSpring{0.4, 0.86};

class CheckMark;
class Playhead;
class RevealBox;

// One ready-made timeline on the pick step: header, strip and, while chosen, the playhead
// and a row per distinct block with its rule and the user's apps it keeps open or hides. The
// card stays as the choice changes: its wash, check mark and playhead cross over and its rows
// open or close with the spring (at once under reduce motion), the rows coming in one after
// another and fading as they go.
class PickTimelineCard : public CardButton {
    Q_OBJECT

public:
    PickTimelineCard(const PickChoice &choice, bool selected, const std::vector<InstalledApp> &apps,
                     QWidget *parent = nullptr);

    const QString &name() const { return name_; }
    bool isSelected() const { return selected_; }
    // `animated` false shows the state as it stands.
    void setSelected(bool selected, bool animated = true);
    // How chosen the card is drawn now: 0…1, the spring may pass 1.
    double selection() const { return selection_.value(); }
    bool isChanging() const { return selection_.isAnimating(); }
    // The installed apps arrived: the rows show which of them each block keeps or hides.
    void setApps(const std::vector<InstalledApp> &apps);
    RevealBox *rows() const { return rows_; }
    Playhead *playhead() const { return playhead_; }

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySelection();
    void placePlayhead();
    void staggerRows();

    // What the card's surface looks like: kept as a picture between paints, drawn in one go
    // off the calling thread while the card grows (Qt would hand a fill this tall to its
    // thread pool in pieces, a dozen thread wake-ups a frame).
    struct Surface {
        QSize size;
        double chosen = 0;
        bool dark = false;
        friend bool operator==(const Surface &, const Surface &) = default;
    };

    QString name_;
    QColor fill_;
    PaintLayer<Surface> surface_;
    std::vector<Profile> blocks_;
    bool selected_;
    AnimatedValue selection_;
    CheckMark *check_;
    QWidget *stripHolder_;
    Playhead *playhead_;
    RevealBox *rows_;
};

// One of the two cards under "Or make your own".
class OwnCard : public CardButton {
    Q_OBJECT

public:
    OwnCard(QString symbol, std::string color, QString title, QString text,
            QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return text_; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;

private:
    QString symbol_;
    std::string color_;
    QString title_;
    QString text_;
};

// "Pick your first timeline": at most two ready-made timelines, then the AI builder and an
// own block.
class PickStep : public QWidget {
    Q_OBJECT

public:
    PickStep(SetupFlow &flow, const std::vector<InstalledApp> &apps, SetupAI *ai,
             QWidget *parent = nullptr);

    const std::vector<PickTimelineCard *> &cards() const { return cards_; }
    OwnCard *aiCard() const { return aiCard_; }
    OwnCard *ownCard() const { return ownCard_; }
    // The installed apps arrived.
    void setApps(const std::vector<InstalledApp> &apps);

signals:
    void aiRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildCards();
    void updateCards();
    void updateAI();

    SetupFlow &flow_;
    std::vector<InstalledApp> apps_;
    QPointer<SetupAI> ai_;
    QVBoxLayout *cardsLayout_ = nullptr;
    std::vector<PickTimelineCard *> cards_;
    OwnCard *aiCard_ = nullptr;
    OwnCard *ownCard_ = nullptr;
    std::vector<std::string> shownChoices_;
    bool built_ = false;
};

} // namespace orvane::app

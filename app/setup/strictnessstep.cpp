/*
 * Builds two setup steps: one where a strictness level is chosen from cards and one that sums up
 * the finished profile. A click on a card only writes to the SetupFlow; its changed signal leads
 * to refresh, which tells each card whether it is chosen, so the flow holds the choice and the
 * cards mirror it. Inside a card a single animated value, selection_, drives the radio mark, the
 * demo and the opening of its box through apply. The done step is filled once from the draft and
 * does not follow later changes to it.
 */
#include "setup/strictnessstep.h"

#include "content/countnumber.h"
#include "setup/cheeringowl.h"
#include "setup/explainer.h"
#include "setup/revealbox.h"
#include "setup/selectablecard.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/staggerin.h"
#include "setup/steptitle.h"
#include "setup/strictnessdemo.h"
#include "theme/animatedvalue.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/accessiblehidden.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::app {
namespace {

// The radio mark of a card: the empty ring crossing over to the filled one as it is chosen.
class RadioMark final : public QWidget {
public:
    RadioMark() {
        setFixedSize(22, 22);
        hideFromAccessibility(this);
    }
    void setChosen(double chosen) {
        // apply() calls this for each value of the animation; an equal one asks for no repaint.
        if (chosen == chosen_)
            return;
        chosen_ = chosen;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Theme theme = Theme::current();
        const QPointF c = QRectF(rect()).center();
        const double size = textStyleSize(TextStyle::title3) + 3;
        // At 0 only the empty ring is drawn and at 1 only the filled one. In between both are: 0.3
        // draws the empty ring at 0.7 and the filled one over it at 0.3.
        if (chosen_ < 1) {
            p.setOpacity(1 - chosen_);
            paintSymbol(p, c, QStringLiteral("circle"), size, SymbolWeight::regular,
                        secondaryStyle(theme));
        }
        if (chosen_ > 0) {
            p.setOpacity(chosen_);
            paintSymbol(p, c, QStringLiteral("largecircle.fill.circle"), size,
                        SymbolWeight::regular, theme.color(OVColor::focus));
        }
    }

private:
    double chosen_ = 0;
};

// A small capsule in the focus colour at 15 %.
class Badge final : public QWidget {
public:
    explicit Badge(QString text) : text_(std::move(text)) {
        setFont(textFont(TextStyle::caption, FontWeight::semibold));
        // The font has to be set before it is measured, because the size is fixed from it here: 6
        // points of room at each side, 2 above and below, rounded up so the text is not cut.
        const QFontMetricsF fm(font());
        setFixedSize(qCeil(fm.horizontalAdvance(text_) + 12), qCeil(fm.height() + 4));
        setAccessibleName(text_);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor focus = Theme::current().color(OVColor::focus);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(focus, 0.15));
        const QRectF r(rect());
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        p.setPen(focus);
        p.drawText(r, Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// One level as a card: its mark, title, badge and rule, and its demo, which opens under the
// rule while the level is the choice.
class StrictnessCard final : public SelectableCard {
public:
    explicit StrictnessCard(const StrictnessChoice &choice)
        : mark_(new RadioMark), demo_(new StrictnessDemo(choice.level)) {
        setCheckable(true);
        setAccessibleName(choice.title);
        setAccessibleDescription(choice.text);
        // Only the pointer is passed on, so the text from toString must end in a null character
        // and stay within Latin-1.
        setObjectName(QStringLiteral("strictness-") +
                      QString::fromLatin1(toString(choice.level).data()));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 16, 16, 16);
        row->setSpacing(16);
        row->addWidget(mark_, 0, Qt::AlignTop);
        // The gaps stand inside what they separate, so a closed demo takes none.
        auto *col = new QVBoxLayout;
        col->setSpacing(0);
        auto *titleRow = new QHBoxLayout;
        titleRow->setSpacing(8);
        titleRow->addWidget(new SetupLabel(choice.title, headlineFont()));
        if (!choice.badge.isEmpty())
            titleRow->addWidget(new Badge(choice.badge));
        titleRow->addStretch(1);
        col->addLayout(titleRow);
        col->addSpacing(4);
        col->addWidget(
            (new SetupLabel(choice.text, textFont(TextStyle::body), SetupLabel::Tone::secondary))
                ->wrapping());
        auto *holder = new QWidget;
        auto *h = new QVBoxLayout(holder);
        h->setContentsMargins(0, 4 + 8, 0, 0);
        h->addWidget(demo_);
        reveal_ = new RevealBox(holder);
        col->addWidget(reveal_);
        row->addLayout(col, 1);
        // Connected once the mark, the demo and the box exist, since apply() uses all three. The
        // direct call then brings them to the starting value of 0, closed and not chosen.
        connect(&selection_, &AnimatedValue::changed, this, &StrictnessCard::apply);
        apply();
    }

    StrictnessDemo *demo() const { return demo_; }
    bool isChanging() const { return selection_.isAnimating(); }

    void choose(bool chosen, bool animated) {
        // A checkable button toggles itself when clicked, so its checked state is set before the
        // early return, even if nothing else has changed.
        setChecked(chosen);
        const double target = chosen ? 1.0 : 0.0;
        // Compares the target, not the current value: midway through an animation the value is
        // still on its way, and a repeated call with the same choice would start the movement
        // afresh.
        if (selection_.target() == target && isSelected() == chosen)
            return;
        // Announces the change of choice at once; the look follows the spring.
        setSelected(chosen);
        // StrictnessStep passes false on its first refresh, so the step opens with the chosen card
        // already unfolded. Later changes take the spring.
        if (animated)
            selection_.animateTo(target, Motion::springSeconds<strictnessChoiceSpring>(),
                                 Motion::springCurve<strictnessChoiceSpring>(),
                                 Motion::Change::decorative);
        else
            selection_.jumpTo(target);
        // Applied directly as well, so the parts match the value when choose() returns, without
        // relying on a signal.
        apply();
    }

private:
    void apply() {
        // The spring can overshoot. The mark and the demo use the value as an opacity or a share,
        // so they get it clamped, while the box gets it raw: s = 1.03 gives them 1 and the box
        // 1.03.
        const double s = selection_.value();
        const double chosen = std::clamp(s, 0.0, 1.0);
        setSelectionAmount(chosen);
        mark_->setChosen(chosen);
        demo_->setPresence(chosen);
        reveal_->setAmount(s);
    }

    RadioMark *mark_;
    StrictnessDemo *demo_;
    // Made in the constructor's body, because it needs the holder with the demo already laid out
    // in it.
    RevealBox *reveal_ = nullptr;
    AnimatedValue selection_{0.0};
};

// The done step's panel group on the card surface.
class CardGroup final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintOvCard(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, std::nullopt,
                    Theme::current());
    }
};

} // namespace

// The order here is the order of the cards on screen and in cards_. refresh() and demo() call this
// again and pair choice i with card i, so each call must return the same levels in the same order.
// The texts are translated anew at each call.
std::vector<StrictnessChoice> strictnessChoices() {
    return {{Strictness::gentle, QCoreApplication::translate("StrictnessStep", "Gentle"),
             QCoreApplication::translate("StrictnessStep", "Recommended"),
             QCoreApplication::translate(
                 "StrictnessStep",
                 "One click skips a break or stops a session. Good for trying it out.")},
            {Strictness::firm, QCoreApplication::translate("StrictnessStep", "Firm"), QString(),
             QCoreApplication::translate(
                 "StrictnessStep",
                 "Skipping or stopping waits 30 seconds. Enough for the urge to pass.")},
            {Strictness::strict, QCoreApplication::translate("StrictnessStep", "Strict"), QString(),
             QCoreApplication::translate(
                 "StrictnessStep",
                 "A break ends only after you move. To stop early you type a long sentence by "
                 "hand.")}};
}

StrictnessStep::StrictnessStep(SetupFlow &flow, QWidget *parent) : QWidget(parent), flow_(flow) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    v->addWidget(new StepTitle(
        QCoreApplication::translate("StrictnessStep", "How strict should Orvane be?"),
        QCoreApplication::translate("StrictnessStep",
                                    "Choose now, with a clear head. Orvane holds you to it later. "
                                    "You can change it any time.")));
    auto *cards = new QVBoxLayout;
    cards->setSpacing(16);
    for (const StrictnessChoice &choice : strictnessChoices()) {
        auto *card = new StrictnessCard(choice);
        // The level is copied into the lambda, as `choice` refers to a list that is gone once the
        // loop ends. The card is not changed here; its new look comes back through the flow's
        // changed signal.
        connect(card, &QAbstractButton::clicked, this,
                [this, level = choice.level] { flow_.setStrictness(level); });
        cards->addWidget(card);
        cards_.push_back(card);
    }
    v->addLayout(cards);
    v->addStretch(1);
    // A change that leaves the strictness as it was does no harm to a running animation: choose()
    // finds its target unchanged and returns early.
    connect(&flow_, &SetupFlow::changed, this, &StrictnessStep::refresh);
    refresh();
}

void StrictnessStep::refresh() {
    // The first choice is shown as it stands; every change after it moves.
    const Strictness chosen = flow_.strictness();
    // The constructor puts StrictnessCards into cards_, which is what makes this cast valid, here
    // and in demo() and isChanging().
    for (std::size_t i = 0; i < cards_.size(); ++i)
        static_cast<StrictnessCard *>(cards_[i])->choose(strictnessChoices()[i].level == chosen,
                                                         shown_);
    shown_ = true;
}

StrictnessDemo *StrictnessStep::demo(Strictness level) const {
    const auto choices = strictnessChoices();
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (choices[i].level == level)
            return static_cast<StrictnessCard *>(cards_[i])->demo();
    // Reached when no card stands for the level, so callers have to expect null.
    return nullptr;
}

// A change usually sets two cards moving, the one that opens and the one that closes, so the step
// is at rest only when both have settled.
bool StrictnessStep::isChanging() const {
    return std::any_of(cards_.begin(), cards_.end(), [](SelectableCard *c) {
        return static_cast<StrictnessCard *>(c)->isChanging();
    });
}

QString doneTitle(const Profile &draft, SetupMode mode) {
    // The welcome title leaves the draft's name out; the other mode builds its title around it.
    if (mode == SetupMode::welcome)
        return QCoreApplication::translate("DoneStep", "You're set");
    // One pass: a name holding "%1" stays as typed.
    return QCoreApplication::translate("DoneStep", "%1 is ready")
        .arg(nameInSentence(QString::fromStdString(draft.name)));
}

DoneStep::DoneStep(const Profile &draft, SetupMode mode, QWidget *parent) : QWidget(parent) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(24);
    auto *header = new QHBoxLayout;
    auto *title = new StepTitle(
        doneTitle(draft, mode),
        QCoreApplication::translate("DoneStep", "Here is how your sessions will go."));
    // title() looks the block up by this name, so the two strings must stay equal.
    title->setObjectName(QStringLiteral("doneTitle"));
    header->addWidget(title, 1, Qt::AlignTop);
    header->addWidget(new CheeringOwl, 0, Qt::AlignTop);
    v->addLayout(header);

    auto *card = new CardGroup;
    auto *panels = new QVBoxLayout(card);
    panels->setContentsMargins(16, 16, 16, 16);
    panels->setSpacing(16);
    const int apps = shownCount(clampedNarrow<std::int64_t>(draft.macBundleIDs.size()));
    // The symbol can be a bare pointer because the rows below fill it with string literals, which
    // last as long as the program.
    struct Panel {
        const char *symbol;
        AppearanceColor color;
        QString title;
        QString text;
    };
    // translate() puts its last argument in place of %n and picks the plural form by it. One call
    // takes one count, so a sentence with a second number is translated by itself and inserted
    // with arg(). The order of the rows is the order on screen and of the entry animation.
    const std::vector<Panel> rows{
        {"timer", OVColor::focus,
         QCoreApplication::translate("DoneStep", "%n minutes of focus", nullptr,
                                     shownCount(draft.focusMinutes)),
         QCoreApplication::translate("DoneStep", "%n apps stay open, the rest hide.", nullptr,
                                     apps)},
        {"figure.stand", OVColor::move,
         QCoreApplication::translate("DoneStep", "Then a %n minute break", nullptr,
                                     shownCount(draft.shortBreakMinutes)),
         //: %n counts the seconds; %1 is "Every %nth break is longer.", the long breaks'
         //: ordinal with plural forms of its own.
         QCoreApplication::translate("DoneStep",
                                     "First move for %n seconds, then the break is yours. %1",
                                     nullptr, shownCount(movementSeconds(draft.movement)))
             .arg(QCoreApplication::translate("DoneStep", "Every %nth break is longer.", nullptr,
                                              shownCount(draft.blocksBeforeLongBreak)))},
        {"menubar.arrow.up.rectangle", OVColor::textSecondary,
         QCoreApplication::translate("DoneStep", "Orvane lives in the tray"),
         QCoreApplication::translate(
             "DoneStep",
             "Click the two-rings icon in your desktop's panel to start, stop or change "
             "settings.")},
        {"list.bullet.rectangle", OVColor::success,
         QCoreApplication::translate("DoneStep", "Build your own timeline"),
         QCoreApplication::translate(
             "DoneStep",
             "Your block runs with a short rest after it, repeating. Add more blocks (Coffee "
             "break, Pull-ups…) and put them on a timeline with any name, in any order.")},
        {"plus.circle.fill", OVColor::focus,
         QCoreApplication::translate("DoneStep", "Ready-made sets"),
         QCoreApplication::translate(
             "DoneStep", "Timelines → Ready-made sets has timelines for students, office work, "
                         "developers, athletes and more.")},
    };
    int i = 0;
    for (const Panel &p : rows) {
        auto *e = new Explainer(QString::fromLatin1(p.symbol), p.color, p.title, p.text);
        // Set up before the panel first shows, so it stays invisible until its turn. With starts
        // 0.05 s apart, the fifth panel begins 0.2 s after the first.
        staggerIn(e, i++);
        panels->addWidget(e);
    }
    v->addWidget(card);
    v->addStretch(1);
}

QString DoneStep::title() const {
    // Reads the live label, so a title set later is returned too. The search is not checked for
    // null because the constructor adds the block in either mode.
    return findChild<StepTitle *>(QStringLiteral("doneTitle"))->title();
}

QStringList DoneStep::panelTexts() const {
    QStringList out;
    // Each panel gives two entries, its title and then its text, so the five panels make a list of
    // ten.
    for (const Explainer *e : findChildren<Explainer *>())
        out << e->title() << e->text();
    return out;
}

} // namespace orvane::app

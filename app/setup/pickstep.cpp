#include "setup/pickstep.h"

#include "content/blocktext.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "screens/accessiblehidden.h"
#include "setup/playhead.h"
#include "setup/selectablecard.h"
#include "setup/setupai.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/staggerin.h"
#include "setup/stepscroll.h"
#include "setup/steptitle.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/icondisc.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace orvane::app {
namespace {

QWidget *checkMark(bool selected, const QColor &fill) {
    auto *w = new QLabel;
    const double size = textStyleSize(TextStyle::title3) + 3;
    QPixmap pm(QSize(22, 22) * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paintSymbol(p, QPointF(11, 11),
                    selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                    size, SymbolWeight::regular,
                    selected ? fill : withOpacity(secondaryStyle(Theme::current()), 0.4));
    }
    w->setPixmap(pm);
    w->setFixedSize(22, 22);
    hideFromAccessibility(w);
    return w;
}

QLabel *appIcon(const InstalledApp &app, int side) {
    auto *l = new QLabel;
    l->setPixmap(app.icon.pixmap(QSize(side, side)));
    l->setFixedSize(side, side);
    l->setScaledContents(true);
    l->setToolTip(plainToolTip(app.name));
    l->setAccessibleName(app.name);
    return l;
}

QWidget *blockRow(const Profile &block, const std::vector<InstalledApp> &apps) {
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    const OVPalette::Swatch sw = swatch(block);
    h->addWidget(new IconDisc(QString::fromStdString(block.symbol), Theme::color(sw.fill),
                              Theme::color(sw.onFill), 22),
                 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    const QString name = QString::fromStdString(block.name);
    v->addWidget(new SetupLabel(QCoreApplication::translate("PickStep", "%1 · %2")
                                    .arg(name, durationText(block.focusMinutes)),
                                textFont(TextStyle::caption, FontWeight::semibold)));
    v->addWidget((new SetupLabel(rule(block.blockMode()), textFont(TextStyle::caption),
                                 SetupLabel::Tone::secondary))
                     ->wrapping());
    const BlockAppsLine line = blockAppsLine(block, apps);
    if (line.shown) {
        auto *a = new QHBoxLayout;
        a->setSpacing(3);
        a->addWidget(new SetupLabel(line.open ? QCoreApplication::translate("PickStep", "Open:")
                                              : QCoreApplication::translate("PickStep", "Hidden:"),
                                    textFont(TextStyle::caption2), SetupLabel::Tone::secondary));
        if (line.apps.empty())
            a->addWidget(new SetupLabel(
                QCoreApplication::translate(
                    "PickStep", "none of the usual apps are installed. Add yours in Blocks."),
                textFont(TextStyle::caption2), OVColor::warning));
        for (const InstalledApp *app : line.apps)
            a->addWidget(appIcon(*app, 16));
        a->addStretch(1);
        v->addLayout(a);
    }
    if (block.mode == BlockMode::mediaOnly)
        v->addWidget(
            new SetupLabel(QCoreApplication::translate(
                               "PickStep", "Add your own video to this block later in Blocks."),
                           textFont(TextStyle::caption2), OVColor::warning));
    h->addLayout(v, 1);
    row->setAccessibleName(name);
    return row;
}

} // namespace

std::vector<double> stripWidths(const std::vector<std::int64_t> &minutes, double width) {
    const std::int64_t total = std::accumulate(minutes.begin(), minutes.end(), std::int64_t{0});
    const double n = static_cast<double>(minutes.size());
    const double usable = std::max(width - 3 * (n - 1), 0.0);
    std::vector<double> out;
    for (std::int64_t m : minutes)
        out.push_back(std::max(usable * static_cast<double>(std::max<std::int64_t>(m, 0)) /
                                   static_cast<double>(std::max<std::int64_t>(total, 1)),
                               10.0));
    return out;
}

BlockAppsLine blockAppsLine(const Profile &block, const std::vector<InstalledApp> &installed) {
    BlockAppsLine line;
    const BlockMode mode = block.blockMode();
    if (!usesAppList(mode))
        return line;
    line.shown = true;
    line.open = mode == BlockMode::onlyApps;
    for (const InstalledApp &app : installed) {
        if (line.apps.size() == 8)
            break;
        if (block.macBundleIDs.contains(app.appId.toStdString()))
            line.apps.push_back(&app);
    }
    return line;
}

BlockStrip::BlockStrip(std::vector<Profile> blocks, QWidget *parent)
    : QWidget(parent), blocks_(std::move(blocks)) {
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

QSize BlockStrip::sizeHint() const {
    return QSize(300, 18);
}

void BlockStrip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<std::int64_t> minutes;
    for (const Profile &b : blocks_)
        minutes.push_back(b.focusMinutes);
    const std::vector<double> widths = stripWidths(minutes, width());
    const QFont font = textFont(TextStyle::caption2, FontWeight::bold, true);
    p.setFont(font);
    double x = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const OVPalette::Swatch sw = swatch(blocks_[i]);
        const QRectF r(x, 0, widths[i], 18);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::color(sw.fill));
        p.drawRoundedRect(r, 5, 5);
        if (minutes[i] >= 10) {
            p.setPen(Theme::color(sw.onFill));
            p.drawText(r, Qt::AlignCenter, QString::number(minutes[i]));
        }
        x += widths[i] + 3;
    }
}

PickTimelineCard::PickTimelineCard(const PickChoice &choice, bool selected,
                                   const std::vector<InstalledApp> &apps, QWidget *parent)
    : CardButton(parent), name_(QString::fromStdString(choice.spec.name)),
      fill_(Theme::color(OVPalette::swatch(choice.spec.color).fill)), selected_(selected) {
    const OVPalette::Swatch sw = OVPalette::swatch(choice.spec.color);
    const std::vector<Profile> blocks = timelineBlocks(choice.spec, *choice.pack);
    std::int64_t total = 0;
    for (const Profile &b : blocks)
        total += b.focusMinutes;

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 16);
    v->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new IconDisc(QString::fromStdString(choice.spec.symbol),
                                   Theme::color(sw.fill), Theme::color(sw.onFill), 34));
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    names->addWidget(new SetupLabel(name_, headlineFont()));
    const QString detail =
        QCoreApplication::translate("PickStep", "%1 · %2%3")
            .arg(QString::fromStdString(choice.pack->title), durationText(total),
                 choice.spec.loops ? QCoreApplication::translate("PickStep", " · repeats")
                                   : QString());
    names->addWidget(
        new SetupLabel(detail, textFont(TextStyle::caption), SetupLabel::Tone::secondary));
    header->addLayout(names, 1);
    header->addWidget(checkMark(selected, Theme::color(sw.fill)));
    v->addLayout(header);

    auto *stripHolder = new QWidget;
    stripHolder->setFixedHeight(18);
    auto *sh = new QHBoxLayout(stripHolder);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->addWidget(new BlockStrip(blocks));
    v->addWidget(stripHolder);
    if (selected) {
        // Over the strip, reaching 4 points above and below it.
        auto *head = new Playhead(this);
        head->setObjectName(QStringLiteral("playhead"));
        const auto place = [head, stripHolder] {
            head->setGeometry(stripHolder->geometry().adjusted(0, -4, 0, 4));
            head->raise();
        };
        head->setProperty("orvaneStrip", QVariant::fromValue(static_cast<QObject *>(stripHolder)));
        QMetaObject::invokeMethod(head, place, Qt::QueuedConnection);

        auto *rows = new QVBoxLayout;
        rows->setSpacing(6);
        std::set<std::string> seen;
        int i = 0;
        for (const Profile &b : blocks) {
            if (!seen.insert(b.name).second)
                continue;
            QWidget *row = blockRow(b, apps);
            staggerIn(row, i++);
            rows->addWidget(row);
        }
        v->addLayout(rows);
    }
    setAccessibleName(name_ + QStringLiteral(", ") + detail);
    setCheckable(true);
    setChecked(selected);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void PickTimelineCard::paintCard(QPainter &p, const QRectF &rect) {
    paintTintedCard(p, rect, selected_ ? fill_ : withOpacity(primaryStyle(Theme::current()), 0.25),
                    selected_);
    // The playhead follows the strip wherever the layout put it.
    if (auto *head = findChild<Playhead *>(QStringLiteral("playhead"))) {
        if (auto *strip =
                qobject_cast<QWidget *>(head->property("orvaneStrip").value<QObject *>())) {
            const QRect want = strip->geometry().adjusted(0, -4, 0, 4);
            if (head->geometry() != want) {
                head->setGeometry(want);
                head->raise();
            }
        }
    }
}

OwnCard::OwnCard(QString symbol, std::string color, QString title, QString text, QWidget *parent)
    : CardButton(parent), symbol_(std::move(symbol)), color_(std::move(color)),
      title_(std::move(title)), text_(std::move(text)) {
    setAccessibleName(title_);
    setAccessibleDescription(text_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(84);
    connect(&feedback(), &PointerFeedback::changed, this, qOverload<>(&QWidget::update));
}

void OwnCard::setText(const QString &text) {
    text_ = text;
    setAccessibleDescription(text_);
    updateGeometry();
    update();
}

QSize OwnCard::sizeHint() const {
    return QSize(300, heightForWidth(300));
}

int OwnCard::heightForWidth(int width) const {
    const double textWidth = width - 16 - 34 - 12 - 12 - 14 - 16;
    QTextLayout layout;
    const WrappedText t =
        wrapText(layout, text_, textFont(TextStyle::caption), std::max(textWidth, 40.0));
    const double h = 16 + QFontMetricsF(headlineFont()).height() + 2 + t.height + 16;
    return std::max(84, qCeil(h));
}

void OwnCard::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::current();
    const OVPalette::Swatch sw = OVPalette::swatch(color_);
    p.save();
    if (!isEnabled())
        p.setOpacity(p.opacity() * 0.55);
    paintTintedCard(p, rect, Theme::color(sw.fill), false);
    const QRectF inner = rect.adjusted(16, 16, -16, -16);
    paintIconDisc(p, QRectF(inner.left(), inner.top(), 34, 34), symbol_, Theme::color(sw.fill),
                  Theme::color(sw.onFill));
    const double left = inner.left() + 34 + 12;
    const double textWidth = inner.right() - 14 - 12 - left;
    const QFont head = headlineFont();
    p.setFont(head);
    p.setPen(primaryStyle(theme));
    const double th = QFontMetricsF(head).height();
    p.drawText(QRectF(left, inner.top(), textWidth, th), Qt::AlignLeft | Qt::AlignTop, title_);
    p.setFont(textFont(TextStyle::caption));
    p.setPen(secondaryStyle(theme));
    p.drawText(QRectF(left, inner.top() + th + 2, textWidth, inner.height() - th - 2),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
    paintSymbol(p, QPointF(inner.right() - 7, inner.top() + 17), QStringLiteral("chevron.right"),
                14, SymbolWeight::regular, secondaryStyle(theme));
    p.restore();
}

PickStep::PickStep(SetupFlow &flow, const std::vector<InstalledApp> &apps, SetupAI *ai,
                   QWidget *parent)
    : QWidget(parent), flow_(flow), apps_(apps), ai_(ai) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    v->addWidget(new StepTitle(
        QCoreApplication::translate("PickStep", "Pick your first timeline"),
        QCoreApplication::translate(
            "PickStep", "This is how it runs. The others are added too, to try later.")));
    auto *content = new QWidget;
    auto *c = new QVBoxLayout(content);
    c->setContentsMargins(2, 2, 2, 2);
    c->setSpacing(12);
    cardsLayout_ = new QVBoxLayout;
    cardsLayout_->setSpacing(12);
    c->addLayout(cardsLayout_);
    auto *own = new SetupLabel(QCoreApplication::translate("PickStep", "Or make your own"),
                               textFont(TextStyle::caption, FontWeight::semibold),
                               SetupLabel::Tone::secondary);
    own->setContentsMargins(0, 8, 0, 0);
    c->addWidget(own);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    aiCard_ =
        new OwnCard(QStringLiteral("sparkles"), "violet",
                    QCoreApplication::translate("PickStep", "Make a timeline with AI"), QString());
    aiCard_->setObjectName(QStringLiteral("aiCard"));
    ownCard_ = new OwnCard(QStringLiteral("slider.horizontal.3"), "slate",
                           QCoreApplication::translate("PickStep", "Build my own"),
                           QCoreApplication::translate(
                               "PickStep", "Pick the length, the apps and the breaks yourself."));
    ownCard_->setObjectName(QStringLiteral("ownCard"));
    row->addWidget(aiCard_, 1, Qt::AlignTop);
    row->addWidget(ownCard_, 1, Qt::AlignTop);
    c->addLayout(row);
    c->addStretch(1);
    v->addWidget(stepScrollArea(content), 1);

    connect(aiCard_, &QAbstractButton::clicked, this, [this] {
        if (ai_ && ai_->ready())
            emit aiRequested();
    });
    connect(ownCard_, &QAbstractButton::clicked, this, [this] { flow_.buildOwn(); });
    if (ai_)
        connect(ai_, &SetupAI::statusChanged, this, &PickStep::updateAI);
    connect(&flow_, &SetupFlow::changed, this, [this] {
        if (flow_.state().timeline != shownSelection_)
            rebuildCards();
    });
    rebuildCards();
    updateAI();
}

void PickStep::setApps(const std::vector<InstalledApp> &apps) {
    apps_ = apps;
    rebuildCards();
}

void PickStep::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!built_ && ai_) {
        built_ = true;
        ai_->requestProbe();
    }
}

void PickStep::updateAI() {
    const bool ready = ai_ && ai_->ready();
    aiCard_->setEnabled(ready);
    aiCard_->setText(
        ready
            ? QCoreApplication::translate(
                  "PickStep", "Tell it about your day in your own words; it lays out the blocks.")
            : QCoreApplication::translate(
                  "PickStep", "Needs a model server on this computer (Settings → Model server)."));
}

void PickStep::rebuildCards() {
    for (PickTimelineCard *card : cards_)
        delete card;
    cards_.clear();
    shownSelection_ = flow_.state().timeline;
    for (const PickChoice &choice : pickChoices(flow_.chosenPacks())) {
        const QString name = QString::fromStdString(choice.spec.name);
        auto *card = new PickTimelineCard(choice, shownSelection_ == name, apps_);
        connect(card, &QAbstractButton::clicked, this, [this, name] { flow_.setTimeline(name); });
        cardsLayout_->addWidget(card);
        cards_.push_back(card);
    }
}

} // namespace orvane::app

#include "builder/aireply.h"

#include "platform/timers.h"
#include "screens/exitsentence.h"
#include "theme/motion.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/mascotviews.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// The speech bubble: the text on a faint fill of the primary colour, as wide as its text up to
// the room it is given, growing downwards as the text types out.
class Bubble : public QWidget {
public:
    explicit Bubble(QWidget *parent) : QWidget(parent) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setText(const QString &text) {
        text_ = text;
        updateGeometry();
        update();
    }
    const QString &text() const { return text_; }

    QSize sizeHint() const override {
        const QFontMetricsF fm(font());
        const double natural = std::min(fm.horizontalAdvance(text_), 100000.0);
        const int w = static_cast<int>(std::ceil(natural)) + 2 * padX;
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override {
        const int w = static_cast<int>(std::ceil(QFontMetricsF(font()).averageCharWidth() * 8));
        return {w + 2 * padX, heightForWidth(w + 2 * padX)};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        QTextLayout layout;
        const WrappedText wrapped = wrapText(layout, text_, font(), std::max(1, width - 2 * padX));
        const double textHeight = text_.isEmpty() ? QFontMetricsF(font()).height() : wrapped.height;
        return static_cast<int>(std::ceil(textHeight)) + 2 * padY;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Theme theme = Theme::current();
        p.fillPath(continuousRoundedRect(QRectF(rect()), 14),
                   withOpacity(primaryStyle(theme), 0.07));
        QTextLayout layout;
        wrapText(layout, text_, font(), std::max(1, width() - 2 * padX));
        p.setPen(primaryStyle(theme));
        layout.draw(&p, QPointF(padX, padY));
    }
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::FontChange)
            updateGeometry();
        QWidget::changeEvent(event);
    }

private:
    static constexpr int padX = 12;
    static constexpr int padY = 8;
    QString text_;
};

} // namespace

AIReply::AIReply(const QString &text, Timers &timers, QWidget *parent)
    : QWidget(parent), text_(text), characters_(graphemes(text)), timers_(timers) {
    setAccessibleName(text_);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *mascot = new Mascot(28, this);
    mascot->setAccessibleName(QString());
    row->addWidget(mascot, 0, Qt::AlignTop);
    bubble_ = new Bubble(this);
    bubble_->setAccessibleName(text_);
    row->addWidget(bubble_, 0, Qt::AlignTop);
    // Never closer than 120 points to the trailing edge; a short reply stays at the leading one.
    row->addSpacing(120);
    row->addStretch(1);
}

AIReply::~AIReply() = default;

QString AIReply::visibleText() const {
    return static_cast<Bubble *>(bubble_)->text();
}

void AIReply::reveal(qsizetype count) {
    shown_ = std::clamp<qsizetype>(count, 0, characters_.size());
    static_cast<Bubble *>(bubble_)->setText(characters_.mid(0, shown_).join(QString()));
}

void AIReply::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (started_)
        return;
    started_ = true;
    if (Motion::reduceMotion()) {
        reveal(characters_.size());
        return;
    }
    // One wait before each character, and one for an empty reply.
    typing_ = timers_.every(typingInterval, [this] {
        reveal(shown_ + 1);
        if (shown_ >= characters_.size())
            typing_.reset();
    });
}

void AIReply::hideEvent(QHideEvent *event) {
    // Leaving the screen ends the typing: when it shows again the whole reply is there.
    if (typing_) {
        typing_.reset();
        reveal(characters_.size());
    }
    QWidget::hideEvent(event);
}

} // namespace orvane::app

#include "builder/aireply.h"

#include "builder/speechbubble.h"

#include "content/exitsentence.h"
#include "platform/ports/timers.h"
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

QColor replyFill() {
    return withOpacity(primaryStyle(Theme::current()), 0.07);
}
QColor replyText() {
    return primaryStyle(Theme::current());
}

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
    bubble_ = new SpeechBubble({&replyFill, &replyText}, this);
    bubble_->setAccessibleName(text_);
    row->addWidget(bubble_, 0, Qt::AlignTop);
    // Never closer than 120 points to the trailing edge; a short reply stays at the leading one.
    row->addSpacing(120);
    row->addStretch(1);
}

AIReply::~AIReply() = default;

QString AIReply::visibleText() const {
    return bubble_->text();
}

void AIReply::reveal(qsizetype count) {
    shown_ = std::clamp<qsizetype>(count, 0, characters_.size());
    bubble_->setText(characters_.mid(0, shown_).join(QString()));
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

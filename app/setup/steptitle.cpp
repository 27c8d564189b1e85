/*
 * Stacks a wrapping title over a wrapping subtitle and keeps the widget's accessible name equal to
 * the title.
 */
#include "setup/steptitle.h"

#include "setup/setuplabel.h"

#include <QVBoxLayout>

namespace orvane::app {

StepTitle::StepTitle(const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent), title_(new SetupLabel(title, stepTitleFont())),
      subtitle_(new SetupLabel(subtitle, textFont(TextStyle::body), SetupLabel::Tone::secondary)) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    title_->wrapping();
    subtitle_->wrapping();
    v->addWidget(title_);
    v->addWidget(subtitle_);
    setAccessibleName(title);
}

QString StepTitle::title() const {
    return title_->text();
}

void StepTitle::setTitle(const QString &title) {
    title_->setText(title);
    // The accessible name is a copy of its own, so it must be set along with the label.
    setAccessibleName(title);
}

} // namespace orvane::app

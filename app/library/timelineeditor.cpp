#include "library/timelineeditor.h"

#include "controller/sessioncontroller.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvane::app {

TimelineEditor::TimelineEditor(SessionController &session, const Routine &routine, QWidget *parent)
    : QWidget(parent), session_(session), copy_(routine) {
    auto *layout = new QVBoxLayout(this);
    auto *name = new QLabel(QString::fromStdString(copy_.name), this);
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);
    layout->addStretch();
}

} // namespace orvane::app

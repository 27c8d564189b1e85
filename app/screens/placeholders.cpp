#include "screens/placeholders.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace orvane::app {

QWidget *makeCuePlaceholder(const MoodCueInfo &info) {
    auto *w = new QWidget;
    w->setAccessibleName(info.word);
    auto *layout = new QVBoxLayout(w);
    auto *word = new QLabel(info.word, w);
    word->setTextFormat(Qt::PlainText);
    layout->addWidget(word);
    if (!info.title.isEmpty()) {
        auto *title = new QLabel(info.title, w);
        title->setTextFormat(Qt::PlainText);
        layout->addWidget(title);
    }
    return w;
}

} // namespace orvane::app

/*
 * A fixed-size widget that paints its own capsule and word and leaves the emblem to a child. Mood
 * and symbol are passed on to that child, the word stays here, and the tint goes to both.
 */
#pragma once

#include "content/mood.h"
#include "theme/paintlayer.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace orvane::app {

class MoodEmblem;

// A pill with a mood's emblem and a word, read by accessibility as the word alone. The word
// is shown exactly as given.
class MoodChip : public QWidget {
    Q_OBJECT

public:
    MoodChip(Mood mood, const QString &symbol, const QString &word, const QColor &tint, double size,
             QWidget *parent = nullptr);

    void setMood(Mood mood);
    void setSymbol(const QString &symbol);
    void setWord(const QString &word);
    void setTint(const QColor &tint);
    QString word() const { return word_; }
    MoodEmblem *emblem() const { return emblem_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont wordFont() const;
    void layOut();

    // Everything the cached picture depends on that can change while its rectangle stays the same.
    // The size is left out because it is set only at construction; a new changeable input to
    // paintChip() belongs here.
    struct Drawn {
        QString word;
        QColor tint;
        QPalette palette;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };
    void paintChip(QPainter &p) const;

    QString word_;
    QColor tint_;
    double size_;
    MoodEmblem *emblem_;
    PaintLayer<Drawn> layer_{PaintLayer<Drawn>::Where::caller};
};

} // namespace orvane::app

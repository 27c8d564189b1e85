#include "theme/symbols.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

TEST(Symbols, FontIsEmbedded) {
    EXPECT_TRUE(symbolFontAvailable());
}

TEST(Symbols, EveryKnownNameHasAGlyphInTheFont) {
    const QStringList names = knownSymbolNames();
    EXPECT_GT(names.size(), 140);
    for (const QString &name : names) {
        EXPECT_TRUE(isKnownSymbol(name));
        const QPainterPath path = symbolPath(name, 20);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        const QRectF box = path.boundingRect();
        EXPECT_LE(box.width(), 26) << name.toStdString();
        EXPECT_LE(box.height(), 26) << name.toStdString();
        EXPECT_NEAR(box.center().x(), 0, 1e-6);
        if (symbolCodepoint(name) != 0) {
            EXPECT_NE(symbolCodepoint(name), neutralSymbolCodepoint()) << name.toStdString();
        }
    }
}

TEST(Symbols, NamesTheViewsUseAreKnown) {
    // The strip's defaults, the picker's groups, the dial, the media picker and the buttons.
    for (const char *name : {"laptopcomputer",
                             "figure.walk",
                             "cup.and.saucer.fill",
                             "triangle.fill",
                             "sparkle",
                             "paintpalette.fill",
                             "checkmark",
                             "photo.on.rectangle.angled",
                             "exclamationmark.octagon",
                             "chevron.left.forwardslash.chevron.right",
                             "envelope.fill",
                             "doc.text.fill",
                             "pencil.and.outline",
                             "paintbrush.fill",
                             "chart.bar.fill",
                             "person.2.fill",
                             "phone.fill",
                             "brain.head.profile",
                             "briefcase.fill",
                             "globe",
                             "book.fill",
                             "graduationcap.fill",
                             "play.rectangle.fill",
                             "headphones",
                             "character.book.closed.fill",
                             "lightbulb.fill",
                             "mug.fill",
                             "fork.knife",
                             "leaf.fill",
                             "sun.max.fill",
                             "moon.fill",
                             "music.note",
                             "sofa.fill",
                             "gamecontroller.fill",
                             "bed.double.fill",
                             "figure.strengthtraining.traditional",
                             "figure.cooldown",
                             "figure.run",
                             "figure.yoga",
                             "figure.mind.and.body",
                             "dumbbell.fill",
                             "eye",
                             "lungs.fill",
                             "heart.fill",
                             "sparkles",
                             "flame.fill",
                             "bolt.fill",
                             "star.fill",
                             "hand.raised.fill",
                             "lock.fill",
                             "list.bullet",
                             "square.fill",
                             "circle.hexagongrid.fill",
                             "flag.fill",
                             "photo.badge.exclamationmark"})
        EXPECT_TRUE(isKnownSymbol(QString::fromLatin1(name))) << name;
}

TEST(Symbols, UnknownNamesDrawTheNeutralGlyph) {
    for (const char *name : {"no.such.symbol", "", "Figure.Walk", "figure.walk "}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_FALSE(isKnownSymbol(n)) << name;
        EXPECT_EQ(symbolCodepoint(n), neutralSymbolCodepoint());
        EXPECT_FALSE(symbolPath(n, 16).isEmpty());
    }
    EXPECT_TRUE(symbolPath(u"figure.walk", 0).isEmpty());
}

TEST(Symbols, PaintedSymbolCoversItsCentre) {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintSymbol(p, {20, 20}, u"square.fill", 20, SymbolWeight::bold, Qt::red);
    p.end();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
}

} // namespace
} // namespace orvane::app

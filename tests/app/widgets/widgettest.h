#pragma once

#include "theme/motion.h"
#include "theme/theme.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

// Widgets drawn in the dark appearance, with every animation ending at once and motion
// reduced, so a picture depends on nothing but the state it shows.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvane::app::Motion::overrideReduceMotion(true);
        orvane::app::Motion::setTestFactor(0);
        saved_ = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x0B, 0x0D, 0x12));
        dark.setColor(QPalette::WindowText, QColor(0xF4, 0xF5, 0xF7));
        QApplication::setPalette(dark);
    }
    void TearDown() override {
        QApplication::setPalette(saved_);
        orvane::app::Motion::setTestFactor(1);
        orvane::app::Motion::overrideReduceMotion(std::nullopt);
    }

    // The widget painted on the window colour at one pixel per point.
    static QImage render(QWidget &w) {
        if (!w.testAttribute(Qt::WA_Resized))
            w.resize(w.sizeHint());
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(QColor(0x0B, 0x0D, 0x12));
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static bool near(QColor a, QColor b, int tolerance = 12) {
        return std::abs(a.red() - b.red()) <= tolerance &&
               std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }

private:
    QPalette saved_;
};

// The drag items' colour button: what it leaves of the page below it.
#include "colourbutton.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(ColourButton, AnOpaqueFaceCoversThePageAndAClearOneLetsItShow)
{
    // Buttons stacked on a page: an opaque face hides what lies below, a clear face (and one
    // made clear after being opaque) shows the page and the buttons below through it.
    struct Case {
        const char* what;
        QColor topFace;
        QColor expected;
    };
    const Case cases[] = {
        {"opaque face", QColor(Qt::yellow), QColor(Qt::yellow)},
        {"clear face", QColor(0, 0, 0, 0), QColor(Qt::blue)},
        {"half-clear face", QColor(255, 255, 255, 128), QColor(127, 127, 255)},
    };
    for (const Case& c : cases) {
        QWidget page;
        page.resize(200, 100);
        page.setAutoFillBackground(true);
        QPalette colours = page.palette();
        colours.setColor(QPalette::Window, Qt::white);
        page.setPalette(colours);
        auto* below = new ColourButton(&page);
        below->setGeometry(20, 20, 100, 50);
        below->setFaceColour(Qt::blue);
        below->setFramed(false);
        auto* top = new ColourButton(&page);
        top->setGeometry(20, 20, 100, 50);
        top->setFramed(false);
        top->setFaceColour(Qt::red);
        top->setFaceColour(c.topFace);
        page.show();
        const QImage shown = page.grab().toImage();
        const QColor inside = shown.pixelColor(30, 25);
        EXPECT_NEAR(inside.red(), c.expected.red(), 2) << c.what;
        EXPECT_NEAR(inside.green(), c.expected.green(), 2) << c.what;
        EXPECT_NEAR(inside.blue(), c.expected.blue(), 2) << c.what;
        EXPECT_EQ(shown.pixelColor(150, 80), QColor(Qt::white)) << c.what;
    }
}

} // namespace

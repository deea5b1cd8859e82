// The colour window's eye dropper on a real X server: the pointer is grabbed, the next click
// anywhere (from xdotool, as from any mouse) lands in no window, and the colour of the pixel under
// it becomes the colour being edited. Runs under xvfb-run, without a window manager.
#include "editorfixture.h"

#include "colourwindow.h"
#include "desktopservices.h"
#include "tcolourwin.h"
#include "tmainform.h"
#include "x11desktop.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <vector>

namespace {

using x11test::xdotool;

// A window of one colour that keeps where the presses that reach it came, on the screen.
class ColouredWindow final : public QWidget {
public:
    std::vector<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->globalPosition().toPoint()); }
};

class EyeDropperOnX11 : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        form = std::make_unique<TMainForm>();
        window = installColourWindow(*form, platform::desktopServices());
        form->setGeometry(0, 0, 700, 500);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(x11test::showColourPatch(marker, "#3366cc", {900, 700, 60, 60}));
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    std::unique_ptr<TMainForm> form;
    TColourWin* window = nullptr;
    ColouredWindow marker;
};

TEST_F(EyeDropperOnX11, TheNextClickAnywhereGivesThePixelsColour)
{
    ASSERT_TRUE(window->EyeDropper->isEnabled()) << "Xvfb lets the pointer be grabbed";
    window->EyeDropper->click();
    ASSERT_TRUE(window->eyeDropperArmed);
    xdotool({"mousemove", "--sync", "930", "730", "click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->eyeDropperArmed; }, 30000)) << "the click is heard";
    EXPECT_EQ(window->patchColour(), 0xCC6633);
    EXPECT_EQ(window->ColourRedEdit->text(), "33");
    EXPECT_EQ(window->ColourGreenEdit->text(), "66");
    EXPECT_EQ(window->ColourBlueEdit->text(), "CC");

    // The pointer is free again: the next click, elsewhere on the window, is the window's own. The
    // X server hands the program its input in order, so by the time that click arrives the picking
    // click has arrived too, wherever it went.
    xdotool({"mousemove", "--sync", "940", "740", "click", "1"});
    const auto secondClickArrived = [this] { return !marker.presses.empty() && marker.presses.back() == QPoint(940, 740); };
    ASSERT_TRUE(QTest::qWaitFor(secondClickArrived, 30000));
    EXPECT_EQ(marker.presses, std::vector<QPoint>{QPoint(940, 740)}) << "the picking click reaches no window";
}

} // namespace

// The editor as a new author first meets it, on a real X server with a window manager (openbox,
// started here on the test's own Xvfb display).
#include "firstquestion.h"
#include "x11desktop.h"

#include <gtest/gtest.h>

namespace {

// Before, the question whether to see how to link question pages showed alone on an empty screen,
// the main window coming only after the answer: it was asked while the main window was being shown.
TEST(EditorFirstRunOnX11, TheFileTypeQuestionComesWithTheMainWindow)
{
    x11test::WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    const firstquestion::Seen seen =
        firstquestion::meet("OVE", "^Orvandel Editor$", "^Orvandel Editor 1", "Software\\Orvandel\\Editor",
                            {{"registryWarningNeeded", 1}}, "editor-first-question.png");
    ASSERT_TRUE(seen.asked);
    EXPECT_TRUE(seen.withMainWindow);
}

} // namespace

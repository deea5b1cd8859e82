// The control panel's slider: where it stands for a page and the page a drop turns to. A wrong
// step sends the candidate to a page other than the one the slider was dropped on.
#include "panelslider.h"

#include <gtest/gtest.h>

namespace {

using panelslider::Track;

// The track from 10 to 210 with a 10 pixel slider leaves 190 pixels of travel.
TEST(PanelSlider, ADropTurnsToThePageOfItsPlace)
{
    const Track track{10, 210, 10};
    struct Case {
        const char* what;
        int left, last, page;
    };
    const Case cases[] = {
        {"one page to go: the whole track is one step, before its half", 10 + 94, 1, 0},
        {"one page to go: from its half", 10 + 95, 1, 1},
        {"one page to go: at the end", 200, 1, 1},
        {"three pages: steps of 63, half a step rounds up", 10 + 32, 3, 1},
        {"three pages: just short of half a step", 10 + 30, 3, 0},
        {"beyond the end is the last page", 400, 3, 3},
        {"before the start is page 0", 0, 3, 0},
        {"a track shorter than 2 pixels a page: steps of 2", 10 + 7, 200, 4},
        {"short track, its end", 200, 200, 95},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panelslider::dropPage(track, c.left, c.last), c.page) << c.what;
}

TEST(PanelSlider, ThePageChangePlacesTheSliderOnItsPage)
{
    const Track track{10, 210, 10};
    EXPECT_EQ(panelslider::leftOn(track, 2, 3), 10 + 126) << "2 × 63.33, cut";
    EXPECT_EQ(panelslider::leftOn(track, 1, 1), 200);
    EXPECT_EQ(panelslider::leftOn(track, 5, 0), 10) << "no pages to go";
    EXPECT_EQ(panelslider::leftOn(track, -1, 3), 10) << "no page shown";
    for (int page = 0; page <= 3; ++page)
        EXPECT_EQ(panelslider::dropPage(track, panelslider::leftOn(track, page, 3), 3), page) << "dropped in place";
}

} // namespace

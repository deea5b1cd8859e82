// The time limits a test starts with, and what a resumed attempt has left of them.
#include "testtimes.h"
#include "testwindowsize.h"

#include <gtest/gtest.h>

namespace {

// The live record gives the seconds already used, qo5 for the test and qo6 for the question, and
// each comes off its own limit: 20 minutes are 1200 s, less 300 used leaves 900. The given times
// keep the full limit. TimeLimit counts whole minutes, so the huge limit stops at 35791394 * 60 =
// 2147483640 instead of overflowing, and a negative time used adds nothing to it.
TEST(TestTimes, LimitsAndResumes)
{
    const struct {
        const char* what;
        const char* settings;
        const char* liveRecord;
        // In these four values -1 stands for no limit and 0 for a limit that is used up, so the
        // two must not be mixed.
        int testLeft, questionLeft, testGiven, questionGiven;
    } rows[] = {
        {"no limits", "", "", -1, -1, -1, -1},
        {"20 minutes", "<TimeLimit>20</TimeLimit>", "", 1200, -1, 1200, -1},
        {"45 s a question", "<TimeLimitPerQ>45</TimeLimitPerQ>", "", -1, 45, -1, 45},
        {"zero and negative mean none", "<TimeLimit>0</TimeLimit><TimeLimitPerQ>-5</TimeLimitPerQ>", "", -1, -1, -1, -1},
        {"resumed after 300 s", "<TimeLimit>20</TimeLimit>", "<qo5>300</qo5>", 900, -1, 1200, -1},
        // Used up on the server's record: nothing left, so the test ends at the next tick.
        {"used up", "<TimeLimit>20</TimeLimit>", "<qo5>1500</qo5>", 0, -1, 1200, -1},
        {"no limit stays none", "", "<qo5>300</qo5><qo6>20</qo6>", -1, -1, -1, -1},
        {"question time used", "<TimeLimitPerQ>45</TimeLimitPerQ>", "<qo6>20</qo6>", -1, 25, -1, 45},
        {"question time used up", "<TimeLimitPerQ>45</TimeLimitPerQ>", "<qo6>90</qo6>", -1, 0, -1, 45},
        {"no time used yet", "<TimeLimit>20</TimeLimit>", "<qo5>-1</qo5><qo6>0</qo6>", 1200, -1, 1200, -1},
        {"huge limit", "<TimeLimit>2147483647</TimeLimit>", "<qo5>-2147483648</qo5>", 2147483640, -1, 2147483640, -1},
    };
    for (const auto& row : rows) {
        const TestTimes times = startingTimes(IndexedText(row.settings), row.liveRecord);
        EXPECT_EQ(times.testSecondsLeft, row.testLeft) << row.what;
        EXPECT_EQ(times.questionSecondsLeft, row.questionLeft) << row.what;
        EXPECT_EQ(times.testTimeGiven, row.testGiven) << row.what;
        EXPECT_EQ(times.questionTimeGiven, row.questionGiven) << row.what;
    }
}

// A page size counts when both sides are above zero, and 55 is then added to the height: 500 gives
// 555, while the largest int stays as it is instead of wrapping. With a ySize of 0 the windowSize
// preset decides, and without either the size is 800 by 600.
TEST(TestWindowSize, PageSizeOrPreset)
{
    const struct {
        const char* page;
        int width, height;
    } rows[] = {
        {"<xSize>700</xSize><ySize>500</ySize>", 700, 555},
        {"", 800, 600},
        {"<xSize>700</xSize><ySize>0</ySize><windowSize>2</windowSize>", 1024, 768},
        {"<windowSize>3</windowSize>", 640, 480},
        {"<xSize>700</xSize><ySize>2147483647</ySize>", 700, 2147483647},
    };
    for (const auto& row : rows) {
        const TestWindowSize size = testWindowSize(row.page);
        EXPECT_EQ(size.width, row.width) << row.page;
        EXPECT_EQ(size.height, row.height) << row.page;
    }
}

} // namespace

// Values held out of the control script: each marker gives its value back once, and text that
// only looks like a marker stays as it is.
#include "scriptvalues.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptValues, MarkersGiveTheirValuesBackAndNothingElseChanges)
{
    ScriptValues values;
    const std::string a = values.hold("'cats'");
    const std::string b = values.hold("");
    const std::string c = values.hold(a); // a value that holds a marker is not read again
    EXPECT_EQ(values.putBack("x = [" + a + "]; y = [" + b + "]; z = " + c + a), "x = ['cats']; y = []; z = " + a + "'cats'");
    for (const std::string& text : {std::string("\x1f"), std::string("\x1f" "9\x1f"), std::string("\x1f" "1"),
                                   std::string("\x1f" "x\x1f"), std::string("\x1f\x1f"), std::string("\x1f" "-1\x1f"),
                                   std::string("a\x1f" "0")})
        EXPECT_EQ(values.putBack(text), text);
    EXPECT_EQ(values.putBack("\x1f\x1f" "1\x1f"), "\x1f");
}

} // namespace

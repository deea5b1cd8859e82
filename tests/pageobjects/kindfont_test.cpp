// Fields, menus and drag items of both programs take their font from one rule: a wrong style
// number would show an answer bold or underlined where the author chose otherwise.
#include "kindfont.h"

#include <gtest/gtest.h>

namespace {

TEST(KindFont, StyleNumbersCombineBoldItalicAndUnderline)
{
    struct Row {
        const char* style;
        bool bold, italic, underline;
    };
    const Row rows[] = {
        {"0", false, false, false}, {"1", true, false, false}, {"2", false, true, false},
        {"3", false, false, true},  {"4", true, true, false},  {"5", true, false, true},
        {"6", false, true, true},   {"7", true, true, true},   {"8", false, false, false},
        {"x", false, false, false},
    };
    for (const Row& row : rows) {
        const QFont font = kindFont(std::string("<MenuFontStyle>") + row.style + "</MenuFontStyle>", "Menu", 10);
        EXPECT_EQ(font.bold(), row.bold) << row.style;
        EXPECT_EQ(font.italic(), row.italic) << row.style;
        EXPECT_EQ(font.underline(), row.underline) << row.style;
    }
}

TEST(KindFont, NameAndSizeWithTheirFallbacks)
{
    const QFont named = kindFont("<DragFontName>Liberation Serif</DragFontName><DragFontSize>14</DragFontSize>", "Drag", 10);
    EXPECT_EQ(named.family(), "Liberation Serif");
    EXPECT_EQ(named.pointSize(), 14);
    const QFont fallback = kindFont("<FieldFontSize>big</FieldFontSize><MenuFontName>Arial</MenuFontName>", "Field", 9);
    EXPECT_EQ(fallback.family(), "Verdana") << "another kind's name is not this kind's";
    EXPECT_EQ(fallback.pointSize(), 9);
    EXPECT_EQ(kindFont("<FieldFontSize>0</FieldFontSize>", "Field", 9).pointSize(), 1);
}

} // namespace

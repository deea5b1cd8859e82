// How a text finds its model and offsets in a test style. A wrong match gives every text of a
// styled test the wrong look.
#include "textstylemodel.h"

#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

// The model order matters: "Title" stands first and "Body" last, so falling back to Body (font C)
// can be told from falling back to the first text (font A). Offset pair 2 is complete, while
// number 3 has an x that is no number and no y at all.
const std::string style = "<ovText><textName>Title</textName><ovFontName>A</ovFontName></ovText>"
                          "<ovText><ovFontName>unnamed</ovFontName></ovText>"
                          "<ovText><textName>Question</textName><ovFontName>B</ovFontName></ovText>"
                          "<ovText><textName>Body</textName><ovFontName>C</ovFontName></ovText>"
                          "<textxoffset2>15</textxoffset2><textyoffset2>-4</textyoffset2><textxoffset3>x</textxoffset3>";

TEST(TextStyleModel, TheSubStyleIsTheFirstModelNamedWithinTheTextsName)
{
    struct Row {
        const char* textName;
        const char* subStyle;
    };
    // "Title of Question" holds two model names, and the one earlier in the style wins, not the
    // longer. "Extra" holds none and gets "Body", as does "question 1", since names compare with
    // their case.
    for (const Row& row : {Row{"Question 1", "Question"}, Row{"Extra", "Body"}, Row{"Title of Question", "Title"},
                           Row{"question 1", "Body"}, Row{"", "Body"}}) {
        EXPECT_EQ(textstyle::matchSubStyle(style, row.textName), row.subStyle) << row.textName;
    }
}

TEST(TextStyleModel, TheModelFallsBackToBodyThenToTheFirstText)
{
    EXPECT_EQ(getTag(textstyle::modelFor(style, "Question"), "ovFontName"), "B");
    // No model is called "Missing", so Body's font C comes back, not font A of the first text.
    EXPECT_EQ(getTag(textstyle::modelFor(style, "Missing"), "ovFontName"), "C");
    const std::string noBody = "<ovText><textName>Title</textName><ovFontName>A</ovFontName></ovText>"
                               "<ovText><textName>Question</textName><ovFontName>B</ovFontName></ovText>";
    EXPECT_EQ(getTag(textstyle::modelFor(noBody, "Missing"), "ovFontName"), "A");
    EXPECT_EQ(textstyle::modelFor("<ovShape>s</ovShape>", "Body"), "");
}

TEST(TextStyleModel, ModelsAfterAnEmptyOneAreNotSearched)
{
    // The empty element reads as the end of the models, so "Question" behind it is not reached.
    // The answer is then "Body", although this style has no text of that name: the name returned
    // need not exist in the style.
    const std::string broken = "<ovText><textName>Title</textName></ovText><ovText></ovText>"
                               "<ovText><textName>Question</textName><ovFontName>B</ovFontName></ovText>";
    EXPECT_EQ(textstyle::matchSubStyle(broken, "Question 1"), "Body");
}

TEST(TextStyleModel, OffsetsComeFromTheNumberedPair)
{
    struct Row {
        int adjust;
        int x;
        int y;
    };
    // Adjust 2 reads textxoffset2 and textyoffset2, giving 15 and -4. Numbers without a pair give
    // 0, and so does 3, whose x is not a number and whose y is absent.
    for (const Row& row : {Row{0, 0, 0}, Row{-2, 0, 0}, Row{1, 0, 0}, Row{2, 15, -4}, Row{3, 0, 0}}) {
        const textstyle::Offset offset = textstyle::offsetFor(style, row.adjust);
        EXPECT_EQ(offset.x, row.x) << row.adjust;
        EXPECT_EQ(offset.y, row.y) << row.adjust;
    }
}

} // namespace

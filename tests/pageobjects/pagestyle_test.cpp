// A test style taken by a page's texts without any widget: what each kind takes from the style
// its style value names, the page's colour and background from the page's style, and that taking
// a style again leaves the bytes alone. The page window takes the look each time it shows a page,
// and every time it used to move the look's tags and the blanks between them, so that a page's
// bytes changed with how often it had been shown and an undone step did not give its bytes back.
#include "pagestyle.h"

#include "questionpage.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

// A style page: a page colour and background, a text model, a shape, a feedback box, and the
// looks of fields, menus and drag items.
const std::string styleText =
    "<bgColour>clYellow</bgColour><bgFilePathAbs>/styles/Blue/back.gif</bgFilePathAbs><bgFilePathRel>Blue/back.gif</bgFilePathRel>"
    "<bgPosition>1</bgPosition><FieldFontName>Arial</FieldFontName><FieldFontSize>14</FieldFontSize>"
    "<MenuFontName>Arial</MenuFontName><DragFontName>Verdana</DragFontName>"
    "<ovText><textName>Body</textName><ovFontName>Tahoma</ovFontName><ovFontSize>12</ovFontSize></ovText>"
    "<ovText><textName>Title</textName><ovFontName>Georgia</ovFontName><ovFontSize>20</ovFontSize></ovText>"
    "<ovShape><ShapeColor>clBlue</ShapeColor><ShapePenWidth>3</ShapePenWidth></ovShape>"
    "<ovFeedback><FeedbackName>Correct</FeedbackName><FeedbackColor>clLime</FeedbackColor><FeedbackStyle>2</FeedbackStyle></ovFeedback>";

pagestyle::Styles blueStyles(const std::string& page)
{
    return {page, page == "Blue" ? styleText : std::string(),
            [](std::string_view name) { return name == "Blue" ? styleText : std::string(); }};
}

TEST(PageStyle, EachKindTakesTheLookOfTheStyleItNames)
{
    struct Row {
        const char* shows;
        std::string_view element;
        std::string props;
        const char* tag;
        const char* taken;
    };
    const Row rows[] = {
        {"a title text takes the model its name matches", "ovText", "<TextStyle>0</TextStyle><textName>Page Title</textName>", "ovFontName", "Georgia"},
        {"a text of no sub-style takes the body model", "ovText", "<TextStyle>Blue</TextStyle><textName>x</textName>", "ovFontSize", "12"},
        {"a shape takes the style's first shape", "ovShape", "<SStyle>0</SStyle><ShapeColor>clRed</ShapeColor>", "ShapeColor", "clBlue"},
        {"a field takes the style's field look", "ovField", "<FieldStyle>0</FieldStyle>", "FieldFontSize", "14"},
        {"a menu", "ovMenu", "<MenuStyle>0</MenuStyle>", "MenuFontName", "Arial"},
        {"a drag item", "ovDrag", "<DragStyle>0</DragStyle>", "DragFontName", "Verdana"},
        {"a feedback box takes its sub-style's box", "ovFeedback", "<FBStyle>0</FBStyle><FeedbackName>Correct</FeedbackName>", "FeedbackColor", "clLime"},
        {"an object of no style keeps its look", "ovShape", "<SStyle>1</SStyle><ShapeColor>clRed</ShapeColor>", "ShapeColor", "clRed"},
    };
    const pagestyle::Styles styles = blueStyles("Blue");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const std::string styleOf = getTag(row.props, row.element == "ovFeedback" ? "FBStyle"
                                                      : row.element == "ovText"   ? "TextStyle"
                                                      : row.element == "ovShape"  ? "SStyle"
                                                      : row.element == "ovField"  ? "FieldStyle"
                                                      : row.element == "ovMenu"   ? "MenuStyle"
                                                                                  : "DragStyle");
        const std::string styled = pagestyle::withLook(row.element, row.props, pagestyle::textFor(styleOf, styles));
        EXPECT_EQ(getTag(styled, row.tag), row.taken);
        EXPECT_EQ(pagestyle::withLook(row.element, styled, pagestyle::textFor(styleOf, styles)), styled)
            << "taken again, the look leaves the bytes alone";
    }
}

// A shape takes every look tag from the style's first shape: a tag that shape lacks becomes empty,
// other tags stay; a style without a shape, or with an empty one, leaves the shape as it is.
TEST(PageStyle, AShapeTakesTheFirstShapeOfTheStyle)
{
    const std::string style = "<ovText>x</ovText><ovShape><ShapeColor>clBlue</ShapeColor></ovShape>"
                              "<ovShape><ShapeColor>clRed</ShapeColor><ShapeStyle>3</ShapeStyle></ovShape>";
    const std::string props = "<ShapeLeft>4</ShapeLeft><ShapeColor>clLime</ShapeColor><ShapeStyle>2</ShapeStyle>";

    const std::string styled = pagestyle::withLook("ovShape", props, style);
    EXPECT_EQ(getTag(styled, "ShapeColor"), "clBlue");
    EXPECT_EQ(getTag(styled, "ShapeStyle"), "") << "a look tag the element lacks becomes empty";
    EXPECT_EQ(getTag(styled, "ShapeLeft"), "4");
    EXPECT_EQ(pagestyle::withLook("ovShape", props, "<ovText>x</ovText>"), props) << "no shape in the style";
    EXPECT_EQ(pagestyle::withLook("ovShape", props, "<ovShape></ovShape>"), props) << "an empty element";
}

TEST(PageStyle, APageTakesItsStyleOnceWhateverHowOftenItIsApplied)
{
    PageDocument document;
    document.settings = setTag(document.settings, "QuestionStyle", "Blue");
    document.objects.push_back({"ovText", "<TextStyle>0</TextStyle><textName>Title</textName><ovString>Hi</ovString>", {}, -1});
    document.objects.push_back({"ovText", "<TextStyle>0</TextStyle><TextIsNote>1</TextIsNote><textName>Note</textName>", {}, -1});
    document.objects.push_back({"ovShape", "<SStyle>0</SStyle><ShapeColor>clRed</ShapeColor>", {}, -1});

    pagestyle::apply(document, blueStyles("Blue"), false);
    EXPECT_EQ(getTag(document.settings, "bgColour"), "clYellow");
    EXPECT_EQ(getTag(document.background.props, "bgFilePathAbs"), "/styles/Blue/back.gif");
    EXPECT_EQ(getTag(document.objects[0].props, "ovFontName"), "Georgia");
    EXPECT_EQ(getTag(document.objects[1].props, "ovFontName"), "") << "a note hidden from view keeps its look";
    EXPECT_EQ(getTag(document.objects[2].props, "ShapeColor"), "clBlue");

    const PageDocument once = document;
    pagestyle::apply(document, blueStyles("Blue"), false);
    EXPECT_EQ(document.settings, once.settings);
    EXPECT_EQ(document.background.props, once.background.props);
    for (std::size_t i = 0; i < document.objects.size(); ++i)
        EXPECT_EQ(document.objects[i].props, once.objects[i].props) << i;

    PageDocument plain;
    const std::string settings = plain.settings;
    pagestyle::apply(plain, blueStyles("1"), true);
    EXPECT_EQ(plain.settings, settings) << "a page of no style keeps its colour";
}

} // namespace

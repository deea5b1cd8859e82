// Shapes on the web page: the pen div and the fill div inset by the pen width, their start
// visibility, their animation entry, their layer and the feedback box they may lie in.
#include "sections.h"

#include "webjobfixture.h"

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::preparedPage;

std::string shape(const std::string& tags)
{
    return "<id>S1</id><feedback>0</feedback>" + tags;
}

// The fill div lies inside the pen div by the pen width on every side, and the animation moves
// both, the fill div offset by the pen width.
TEST(Shapes, PenDivAndFillDivInsetByThePenWidth)
{
    webtest::SectionRun section;
    writeShape(section.run, section.page,
               shape("<ShapePenWidth>2</ShapePenWidth><ShapeLeft>10</ShapeLeft><ShapeTop>20</ShapeTop><ShapeWidth>100"
                     "</ShapeWidth><ShapeHeight>50</ShapeHeight><ShapePenColour>clBlack</ShapePenColour><ShapeColor>"
                     "clYellow</ShapeColor>"
                     + webtest::moveStep));
    EXPECT_EQ(section.page.pageBody,
              "<div id=\"S1p\" style=\"position: absolute; top: 20px; left: 10px; width: 100px; height: 50px; "
              "z-index: 10; background-color: #000000; visibility: visible; \">\r</div>\r"
              "<div id=\"S1\" style=\"position: absolute; top: 22px; left: 12px; width: 96px; height: 46px; "
              "z-index: 10; background-color: #ffff00; visibility: visible; \">\r</div>\r");
    EXPECT_EQ(section.page.animationList, "[[['S1p',0],['S1',2]],0,-1,[0,25,10,20,100,200,1]], ");
}

// Cases where the stored values are missing or odd: the pen div takes the stored texts as they
// are, the fill div numbers with 20 for a missing one.
TEST(Shapes, StoredValuesAsTheyCome)
{
    struct Case {
        const char* name;
        std::string tags;
        std::string body;
        std::string animation;
    };
    const Case cases[] = {
        {"no pen", "<ShapePenWidth>0</ShapePenWidth><ShapeLeft>10</ShapeLeft><ShapeTop>20</ShapeTop>" + webtest::moveStep,
         "<div id=\"S1\" style=\"position: absolute; top: 20px; left: 10px; width: 20px; height: 20px; z-index: 10; "
         "background-color: #ffffff; visibility: visible; \">\r</div>\r",
         "[[['S1',0]],0,-1,[0,25,10,20,100,200,1]], "},
        {"missing top with a pen", "<ShapePenWidth>1</ShapePenWidth><ShapeLeft>5</ShapeLeft>",
         "<div id=\"S1p\" style=\"position: absolute; top: px; left: 5px; width: px; height: px; z-index: 10; "
         "background-color: #ff0000; visibility: visible; \">\r</div>\r"
         "<div id=\"S1\" style=\"position: absolute; top: 21px; left: 6px; width: 18px; height: 18px; z-index: 10; "
         "background-color: #ffffff; visibility: visible; \">\r</div>\r",
         ""},
        {"pen wider than half the shape", "<ShapePenWidth>6</ShapePenWidth><ShapeWidth>10</ShapeWidth><ShapeHeight>8"
                                          "</ShapeHeight><ShapeLeft>0</ShapeLeft><ShapeTop>0</ShapeTop>",
         "<div id=\"S1p\" style=\"position: absolute; top: 0px; left: 0px; width: 10px; height: 8px; z-index: 10; "
         "background-color: #ff0000; visibility: visible; \">\r</div>\r"
         "<div id=\"S1\" style=\"position: absolute; top: 6px; left: 6px; width: -2px; height: -4px; z-index: 10; "
         "background-color: #ffffff; visibility: visible; \">\r</div>\r",
         ""},
    };
    for (const Case& c : cases) {
        webtest::SectionRun section;
        writeShape(section.run, section.page, shape(c.tags));
        EXPECT_EQ(section.page.pageBody, c.body) << c.name;
        EXPECT_EQ(section.page.animationList, c.animation) << c.name;
    }
}

// Sums of the largest stored numbers are written whole, not wrapped round (nor undefined).
TEST(Shapes, LargestStoredNumbersAreNotWrappedRound)
{
    webtest::SectionRun section;
    writeShape(section.run, section.page, shape("<ShapePenWidth>2147483647</ShapePenWidth><ShapeTop>2147483647</ShapeTop>"));
    EXPECT_NE(section.page.pageBody.find("top: 4294967294px; "), std::string::npos) << section.page.pageBody;
    EXPECT_NE(section.page.pageBody.find("width: -4294967274px; "), std::string::npos) << section.page.pageBody;
}

// Only the text "20" as the first step's act hides a shape, both its divs.
TEST(Shapes, FirstStepWithActTwentyStartsHidden)
{
    for (const auto& [act, visibility] : {std::pair{"20", "hidden"}, {"020", "visible"}, {"21", "visible"}, {"", "visible"}}) {
        webtest::SectionRun section;
        writeShape(section.run, section.page,
                   shape("<ShapePenWidth>1</ShapePenWidth><ovA0>" + element("act", act) + "</ovA0>"));
        const std::string body = section.page.pageBody;
        const std::string expected = std::string("visibility: ") + visibility + "; ";
        const std::size_t first = body.find(expected);
        EXPECT_NE(first, std::string::npos) << act;
        EXPECT_NE(body.find(expected, first + 1), std::string::npos) << "the fill div too, act " << act;
    }
}

// The writer's layer passes: layer 9 lies lowest (z-index 1), layer 0 on top (10); a shape on any
// other layer never reaches the page.
TEST(Shapes, LayersGiveTheZIndexAndOnlyLayersZeroToNineAreWritten)
{
    webtest::WebJobFixture web;
    web.exporter.resourceFolder.clear();
    web.setPages({}, {preparedPage("", element("ovShape", "<id>Sbottom</id><ShapeLayer>9</ShapeLayer><feedback>0</feedback>")
                                           + element("ovShape", "<id>Stop</id><ShapeLayer>0</ShapeLayer><feedback>0</feedback>")
                                           + element("ovShape", "<id>Sten</id><ShapeLayer>10</ShapeLayer><feedback>0</feedback>")
                                           + element("ovShape", "<id>Sminus</id><ShapeLayer>-1</ShapeLayer><feedback>0</feedback>"))});
    const std::string html = web.write("").html;
    const std::size_t bottom = html.find("<div id=\"Sbottom\"");
    const std::size_t top = html.find("<div id=\"Stop\"");
    ASSERT_NE(bottom, std::string::npos);
    ASSERT_NE(top, std::string::npos);
    EXPECT_LT(bottom, top);
    EXPECT_EQ(html.substr(html.find("z-index: ", bottom), 12), "z-index: 1; ");
    EXPECT_EQ(html.substr(html.find("z-index: ", top), 13), "z-index: 10; ");
    EXPECT_EQ(html.find("Sten"), std::string::npos);
    EXPECT_EQ(html.find("Sminus"), std::string::npos);
}

// A shape in a feedback box goes to that box's page, unanimated; one naming a box the page lacks
// appears nowhere.
TEST(Shapes, InAFeedbackBoxOrNowhere)
{
    webtest::SectionRun section;
    section.page.feedbackSlots[0] = {"Praise", "FB12345678901", "fb78901", "<html>"};
    writeShape(section.run, section.page, "<id>Sbox</id><feedback>Praise</feedback>" + webtest::moveStep);
    writeShape(section.run, section.page, "<id>Sbyid</id><feedback>FB12345678901</feedback>");
    writeShape(section.run, section.page, "<id>Slost</id><feedback>Nobody</feedback>" + webtest::moveStep);
    EXPECT_EQ(section.page.pageBody, "");
    EXPECT_EQ(section.page.animationList, "");
    const std::string& box = section.page.feedbackSlots[0].html;
    EXPECT_NE(box.find("<div id=\"Sbox\""), std::string::npos);
    EXPECT_NE(box.find("<div id=\"Sbyid\""), std::string::npos);
    EXPECT_EQ(box.find("Slost"), std::string::npos);
}

// An id from a page that travelled cannot leave its attribute or the animation script.
TEST(Shapes, IdStaysInsideItsAttributeAndScriptString)
{
    webtest::SectionRun section;
    writeShape(section.run, section.page,
               "<id>S\"'x</id><feedback>0</feedback><ShapePenWidth>1</ShapePenWidth><ShapeTop>1\" onclick=\"x</ShapeTop>"
                   + webtest::moveStep);
    const std::string& body = section.page.pageBody;
    EXPECT_NE(body.find("<div id=\"S&quot;&#39;xp\" style=\"position: absolute; top: 1&quot; onclick=&quot;xpx; "),
              std::string::npos)
        << body;
    EXPECT_EQ(section.page.animationList.rfind("[[['S\\\"\\'xp',0],['S\\\"\\'x',1]]", 0), 0u) << section.page.animationList;
}

} // namespace

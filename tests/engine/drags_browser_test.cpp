// Drag items of a web test built by the engine, dragged with the real mouse in a current browser:
// where a dropped item comes to rest, which target takes it, when it goes home, the page's limit
// on placed items, and the control page keeping each item's target while its page is left.
#include "browserharness.h"
#include "filebytes.h"
#include "framepointer.h"
#include "ovfile.h"
#include "paths.h"
#include "picture.h"
#include "runengineprocess.h"
#include "testenvironment.h"
#include "testlistfile.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string element(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

std::string page(const std::string& settings, const std::string& objects)
{
    return element("ovQuestion", element("qSettings", "<version>2</version><xSize>640</xSize><ySize>400</ySize>"
                                                      "<bgColour>clWhite</bgColour><QuestionStyle>0</QuestionStyle>")
                                     + element("ovBackground", "<bgFilePathAbs>0</bgFilePathAbs>") + settings + objects);
}

// A text item of 40 by 20 at home (left, 300); overlap "0" keeps it off other items.
std::string item(const std::string& id, int left, const char* overlap, const std::string& colour,
                 const std::string& targets)
{
    return element("ovDrag", "<id>" + id + "</id><DragName>" + id + "</DragName><DragLeft>" + std::to_string(left)
                                 + "</DragLeft><DragTop>300</DragTop><DragWidth>40</DragWidth><DragHeight>20</DragHeight>"
                                   "<dragFilePathAbs>0</dragFilePathAbs><DragFontSize>8</DragFontSize><DragColour>"
                                 + colour + "</DragColour><dragCanIntersect>" + overlap
                                 + "</dragCanIntersect><DragMarkIfNotSelected>0</DragMarkIfNotSelected><targets>"
                                 + targets + "</targets>");
}

// Two targets of 100 by 40 side by side: slot 2 at 200, 100 (the first in the list, number 0)
// and slot 5 at 100, 100 (number 1).
const std::string sideBySide = " 2,Right,1,200,100,100,40;5,Left,2,100,100,100,40;";

// A picture item of 40 by 20 at home (20, 300) with its mouse-over and pressed pictures in folder.
std::string pictureItem(const std::string& folder)
{
    return element("ovDrag", "<id>P1</id><DragLeft>20</DragLeft><DragTop>300</DragTop><DragWidth>40</DragWidth>"
                             "<DragHeight>20</DragHeight><dragFilePathAbs>" + folder + "p0.gif</dragFilePathAbs>"
                             "<dragOverFilePathAbs>" + folder + "p1.gif</dragOverFilePathAbs><dragDownFilePathAbs>"
                             + folder + "p2.gif</dragDownFilePathAbs><dragCanIntersect>0</dragCanIntersect><targets>"
                             + sideBySide + "</targets>");
}

using webtest::Point;

class DragsInBrowser : public testing::Test {
protected:
    // Question A: items D1 and D3 may not overlap others, D2 may; B takes one placed item of E1 and
    // E2; C has a picture item of three layers, each a picture of one colour.
    static void SetUpTestSuite()
    {
        files = new QTemporaryDir;
        const std::string folder = files->path().toStdString() + "/";
        const std::uint8_t shades[] = {60, 120, 180};
        for (int n = 0; n < 3; ++n) {
            picture::Image image{40, 20, {}};
            for (int i = 0; i < 40 * 20; ++i)
                image.rgba.insert(image.rgba.end(), {shades[n], 0, 0, 255});
            ASSERT_TRUE(filebytes::write(folder + "p" + std::to_string(n) + ".gif", picture::encodeGif(image).bytes).ok);
        }
        const std::vector<std::pair<std::string, std::string>> pages = {
            {"A.ovq", page("", item("D1", 20, "0", "clYellow", sideBySide) + item("D2", 80, "1", "clAqua", sideBySide)
                                   + item("D3", 140, "0", "clLime", sideBySide))},
            {"B.ovq", page("<numSelections>1</numSelections>", item("E1", 20, "1", "clYellow", sideBySide)
                                                                   + item("E2", 80, "1", "clAqua", sideBySide))},
            {"C.ovq", page("", pictureItem(folder))},
        };
        testlistfile::List list;
        for (const auto& [name, pageText] : pages) {
            ASSERT_TRUE(saveOvFile(pageText, folder + name));
            list.references.push_back(testlistfile::newReference(folder + name));
        }
        list.settingsText = "<TestName>Drags</TestName><CreateChoice>1</CreateChoice><popUpWindow>0</popUpWindow>"
                            "<PresentInRandomOrder>0</PresentInRandomOrder><TestStyle>Clear</TestStyle>";
        ASSERT_TRUE(testlistfile::save(list, folder + "Drags.ovl", ""));
        const std::string site = folder + "site";
        const std::string printed = webtest::runEngine(folder + "Drags.ovl", site, folder + "user/");
        ASSERT_TRUE(paths::isExistingFile(site + "/Drags.htm")) << printed;
    }
    static void TearDownTestSuite() { delete files; }

    void SetUp() override
    {
        browser = &testenv::browser(files->path().toStdString() + "/site", 800, 560);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("Drags.htm"))) << browser->error();
        ASSERT_TRUE(browser->click("#ovStart")) << browser->error();
        ASSERT_TRUE(browser->waitFor("location.pathname.endsWith('/frame.htm')")) << browser->error();
        // Without pre-test pages the test starts at once.
        ASSERT_TRUE(shows("q0.htm")) << browser->error();
    }

    // Whether the question frame comes to show that page with its items set up by the control page.
    bool shows(const std::string& file)
    {
        return browser->waitFor(webtest::questionPageLoaded(file) + " && "
                                "window.frames.question.document.getElementById('cover').style.visibility == 'hidden'");
    }

    Point at(const std::string& key) { return webtest::dragItemAt(*browser, key); }
    std::string placed(const std::string& key)
    {
        return browser->evaluate("return window.frames.question.ovDragPlaced('" + key + "');");
    }

    void drag(const std::string& key, Point to) { webtest::dragItem(*browser, key, to); }
    Point frameCorner() { return webtest::questionFrameCorner(*browser); }

    void pressBar(const std::string& button)
    {
        const QJsonArray point =
            json("var f = window.frames.control; var r = f.frameElement.getBoundingClientRect(); var e = "
                 "f.document.querySelector('#" + button + "div0 img').getBoundingClientRect();"
                 " return [Math.round(r.left + e.left + e.width / 2), Math.round(r.top + e.top + e.height / 2)];");
        ASSERT_TRUE(browser->moveMouse(point.at(0).toInt(), point.at(1).toInt())) << browser->error();
        ASSERT_TRUE(browser->pressMouse()) << browser->error();
    }

    QJsonArray json(const std::string& script) { return webtest::jsonArray(*browser, script); }

    static QTemporaryDir* files;
    testenv::BrowserHarness* browser = nullptr;
};

QTemporaryDir* DragsInBrowser::files = nullptr;

const Point onLeft{130, 110}; // a 40 by 20 item centred on the target at 100, 100
const Point onRight{230, 110};

TEST_F(DragsInBrowser, DroppedItemsComeToRestByTheExamProgramsRules)
{
    EXPECT_EQ(at("D10"), (Point{20, 300}));
    EXPECT_EQ(placed("D10"), "-1");

    browser->evaluate("for (const id of ['D10tick', 'D10cross', 'D21tick'])"
                      " window.frames.question.document.getElementById(id).style.visibility = 'visible'; return 0;");
    drag("D10", {90, 95}); // partly over the left target only
    EXPECT_EQ(at("D10"), onLeft);
    EXPECT_EQ(browser->evaluate("return ['D10tick', 'D10cross', 'D21tick'].map(id => "
                                "window.frames.question.document.getElementById(id).style.visibility);"),
              "[\"hidden\",\"hidden\",\"visible\"]")
        << "a press hides the item's own tick and cross";
    EXPECT_EQ(placed("D10"), "1") << "the target's position in the list, not its slot";

    drag("D32", {95, 100}); // D1 lies there already and D3 may not overlap it
    EXPECT_EQ(at("D32"), (Point{140, 300}));
    EXPECT_EQ(placed("D32"), "-1");

    drag("D21", {120, 105}); // D2 may overlap
    EXPECT_EQ(at("D21"), onLeft);
    EXPECT_EQ(placed("D21"), "1");

    drag("D32", {180, 110}); // over both targets, edge to edge: the first in the list takes it
    EXPECT_EQ(at("D32"), onRight);
    EXPECT_EQ(placed("D32"), "0");

    drag("D21", {400, 250}); // off every target
    EXPECT_EQ(at("D21"), (Point{80, 300}));
    EXPECT_EQ(placed("D21"), "-1");

    const std::string png = files->path().toStdString() + "/drags.png";
    ASSERT_TRUE(browser->saveScreenshot(png));
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/drags.png", filebytes::read(png).value_or(""));
    const QImage shot(QString::fromStdString(png));
    const Point frame = frameCorner();
    // Left of each caption, inside the button's border.
    const auto colourAt = [&](Point item) {
        return shot.pixelColor(frame.x + item.x + 5, frame.y + item.y + 10);
    };
    EXPECT_EQ(colourAt(onLeft), QColor(Qt::yellow)) << "D1 on the left target";
    EXPECT_EQ(colourAt(onRight), QColor(Qt::green)) << "D3 on the right target";
    EXPECT_EQ(colourAt({80, 300}), QColor(Qt::cyan)) << "D2 at home";
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

TEST_F(DragsInBrowser, PlacedItemsSurviveLeavingThePageAndKeepItsLimit)
{
    drag("D10", {100, 100});
    drag("D32", {210, 100});
    pressBar("forward");
    ASSERT_TRUE(shows("q1.htm"));

    // B takes one placed item: placing the second sends the first home.
    drag("E10", {100, 100});
    EXPECT_EQ(at("E10"), onLeft);
    drag("E21", {200, 100});
    EXPECT_EQ(at("E21"), onRight);
    EXPECT_EQ(at("E10"), (Point{20, 300}));
    EXPECT_EQ(placed("E10"), "-1");

    pressBar("back");
    ASSERT_TRUE(shows("q0.htm"));
    EXPECT_EQ(at("D10"), onLeft);
    EXPECT_EQ(at("D21"), (Point{80, 300}));
    EXPECT_EQ(at("D32"), onRight);
    EXPECT_EQ(placed("D32"), "0");
    pressBar("forward");
    ASSERT_TRUE(shows("q1.htm"));
    EXPECT_EQ(at("E10"), (Point{20, 300}));
    EXPECT_EQ(at("E21"), onRight);
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// The picture's mouse-over and pressed layers travel with it and are hidden once it is let go.
TEST_F(DragsInBrowser, APictureItemMovesWithItsLayers)
{
    pressBar("forward");
    ASSERT_TRUE(shows("q1.htm"));
    pressBar("forward");
    ASSERT_TRUE(shows("q2.htm"));
    drag("P10", {90, 95});
    EXPECT_EQ(placed("P10"), "1");
    const QJsonArray layers = json("var d = window.frames.question.document; return ['0div', '1div', '2div'].map(n =>"
                                   " { var s = d.getElementById('P10' + n).style; return [parseInt(s.left), "
                                   "parseInt(s.top), s.visibility]; });");
    EXPECT_EQ(QJsonDocument(layers).toJson(QJsonDocument::Compact).toStdString(),
              "[[130,110,\"visible\"],[130,110,\"hidden\"],[130,110,\"hidden\"]]");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace

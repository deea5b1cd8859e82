// The contents pages of a course: the nested list of the web tests below a contents page and the
// control pages it rewrites, and the contents menu and text objects of a course of banks. A fault
// here lists a folder that is no test, loses a test or its place in the folders, leaves a test's
// close button leading nowhere, corrupts a control page, names a bank the exam program cannot find
// again, or hangs on a tree that loops.
#include "coursetestpages.h"
#include "ovexport.h"

#include "filebytes.h"
#include "paths.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* generator = "<meta name=\"generator\" content=\"Orvandel Engine 1.2\">";

// The start page of one of our web tests titled title.
std::string startPage(const std::string& title)
{
    return "<html><head>" + std::string(generator) + "<title>" + title + "</title></head><body></body></html>";
}

// Our control pages' close controls: the pop-up test's button and, in a script string, the link
// back of any other test.
constexpr const char* popUpClose = "<input type=\"button\" style=\"width:150px;\" value=\"Close\" onClick=\"parent.window.close();\">";
constexpr const char* returnLink = "'<a href=\"#\" id=\"ovReturn\">' + ovHtml('Return') + '</a>'";

class CoursePages : public testing::Test {
protected:
    CoursePages()
    {
        exporter.course.messageText = [](int number) {
            const std::map<int, std::string> texts{{1093, "Close"}, {1139, "Back to the contents"}, {1140, "Return"}};
            return texts.at(number);
        };
        exporter.course.stepProgress = [this] { ++steps; };
    }

    std::string folder() const { return dir.path().toStdString() + "/"; }

    void write(const std::string& path, const std::string& bytes)
    {
        fs::create_directories(fs::path(folder() + path).parent_path());
        ASSERT_TRUE(filebytes::write(folder() + path, bytes).ok) << path;
    }
    std::string read(const std::string& path) const { return filebytes::read(folder() + path).value_or("(none)"); }

    // A web test of ours in the folder path, with its control page.
    void webTest(const std::string& path, const std::string& title, const std::string& control = returnLink)
    {
        write(path + "/index.html", startPage(title));
        write(path + "/control.htm", control);
    }

    // The back control that a test in a folder depth levels below the contents page gets.
    static std::string back(int depth, const std::string& page = "index.html")
    {
        std::string up;
        for (int i = 0; i < depth; ++i)
            up += "../";
        return coursetest::backControl({"Close", "Back to the contents", "Return"}, up + page);
    }

    QTemporaryDir dir;
    ovExport exporter;
    int steps = 0;
};

// The list follows the folders in name order: a folder's heading and list one tab deeper, a folder
// that is itself a test after its sub-folders' tests, folders without a test (or with another
// program's index.html) passed over but searched, hidden folders (a killed run's half-made test in
// its work folder) passed over. Names and titles from the tree stay text.
TEST_F(CoursePages, TheListFollowsTheFoldersInNameOrder)
{
    webTest("Maths", "Maths tests");
    webTest("Maths/Algebra", "Algebra");
    webTest("Maths/.Algebra.orvandel-Ab12Cd/new/Algebra", "Algebra");
    webTest(".Hidden", "Hidden");
    webTest("Maths/Geometry", "Geometry &amp; shapes");
    write("Notes/index.html", "<html><head><title>Not ours</title></head></html>");
    webTest("Notes/Deep/Unit 1 & <2>", "<b>Bold</b> title");
    write("Other/readme.txt", "nothing here");
    webTest("History", "");

    EXPECT_EQ(exporter.listCourseTests(folder(), "\\", "\t\t"),
              "\t\t<ul>\r\n"
              "\t\t\t<li><a href=\"History/index.html\">History</a>\r\n"
              "\t\t\t<br><br><b>Maths</b>\r\n"
              "\t\t\t<ul>\r\n"
              "\t\t\t\t<li><a href=\"Maths/Algebra/index.html\">Algebra</a>\r\n"
              "\t\t\t\t<li><a href=\"Maths/Geometry/index.html\">Geometry &amp; shapes</a>\r\n"
              "\t\t\t</ul><br>\r\n"
              "\t\t\t<li><a href=\"Maths/index.html\">Maths tests</a>\r\n"
              "\t\t\t<br><br><b>Notes</b>\r\n"
              "\t\t\t<ul>\r\n"
              "\t\t\t\t<br><br><b>Deep</b>\r\n"
              "\t\t\t\t<ul>\r\n"
              "\t\t\t\t\t<li><a href=\"Notes/Deep/Unit%201%20%26%20%3C2%3E/index.html\">&lt;b&gt;Bold&lt;/b&gt; title</a>\r\n"
              "\t\t\t\t</ul><br>\r\n"
              "\t\t\t</ul><br>\r\n"
              "\t\t</ul><br>\r\n");
    // A step for every folder and every test: 8 folders, 5 tests.
    EXPECT_EQ(steps, 13);
}

// The contents page of the examples: a test in Maths is listed as Maths/index.html, two tabs
// deep; a tree without tests gives no list, with the built-in page and with a given one; the
// built-in page is titled with the folder's name as text.
TEST_F(CoursePages, TheContentsPageTakesTheListIntoItsTemplate)
{
    const std::string course = folder() + "Course & <co>/";
    fs::create_directories(course + "Empty/Deeper");
    const std::string page = course + "contents.html";

    // A template gets a document type and, in its head, the folder's name as its title.
    ASSERT_TRUE(exporter.writeCoursePage(page, "<p>Before</p>Content List Here<p>After</p>").ok);
    EXPECT_EQ(filebytes::read(page), "<!DOCTYPE html>\r\n<p>Before</p><p>After</p>");
    ASSERT_TRUE(exporter.writeCoursePage(page, "<html><head><meta charset=\"x\"></head>Content List Here</html>").ok);
    EXPECT_EQ(filebytes::read(page),
              "<!DOCTYPE html>\r\n<html><head><title>Course &amp; &lt;co&gt;</title><meta charset=\"x\"></head></html>");
    ASSERT_TRUE(exporter.writeCoursePage(page, "<!DOCTYPE html><title>Own</title>").ok);
    EXPECT_EQ(filebytes::read(page), "<!DOCTYPE html><title>Own</title>");
    ASSERT_TRUE(exporter.writeCoursePage(page, "").ok);
    const std::string empty = filebytes::read(page).value_or("");
    EXPECT_NE(empty.find("<title>Course &amp; &lt;co&gt;</title>"), std::string::npos) << empty;
    EXPECT_NE(empty.find("<h1>Course &amp; &lt;co&gt;</h1>\n\n</body>"), std::string::npos) << empty;
    EXPECT_EQ(empty.find("[ovM"), std::string::npos) << empty;

    webTest("Course & <co>/Maths", "Algebra");
    ASSERT_TRUE(exporter.writeCoursePage(page, "<div>Content List Here</div>").ok);
    EXPECT_EQ(filebytes::read(page), "<!DOCTYPE html>\r\n<div>\t\t<ul>\r\n\t\t\t<li><a href=\"Maths/index.html\">Algebra</a>\r\n"
                                     "\t\t</ul><br>\r\n</div>");
    EXPECT_EQ(read("Course & <co>/Maths/control.htm"), "'" + back(1, "contents.html") + "'");

    // A page that cannot be written says so.
    EXPECT_FALSE(exporter.writeCoursePage(folder() + "missing/contents.html", "x").ok);
}

// Every close or return control of a listed test leads back to the contents page, from however
// deep the test lies; a page already rewritten, or holding none, stays as it is, and a test
// without a control page gets none.
TEST_F(CoursePages, ControlPagesOfListedTestsLeadBackToTheContentsPage)
{
    const std::string older = "<input type=\"button\" style=\"width=150px\" value=\"Close\" onClick=\"parent.window.close();\">"
                              "<input type=\"button\" style=\"width=150px\" value=\"Return\" "
                              "onClick=\"parent.history.back(); parent.history.back();\">";
    const struct {
        const char* folder;
        std::string control;
        std::string rewritten;
    } rows[] = {
        {"Link", std::string("var buttons = ") + returnLink + ";", "var buttons = '" + back(1) + "';"},
        {"A/B/PopUp", std::string("var closing = '<br>") + popUpClose + "';", "var closing = '<br>" + back(3) + "';"},
        {"Older", older + older, back(1) + back(1) + back(1) + back(1)},
        {"Other text", "<input type=\"button\" value=\"Close\" onClick=\"window.close();\">",
         "<input type=\"button\" value=\"Close\" onClick=\"window.close();\">"},
    };
    for (const auto& row : rows)
        webTest(row.folder, "Test", row.control);
    write("Bare/index.html", startPage("No control page"));
    write("NotATest/control.htm", returnLink);

    exporter.listCourseTests(folder(), "\\", "\t\t");
    for (const auto& row : rows)
        EXPECT_EQ(read(std::string(row.folder) + "/control.htm"), row.rewritten) << row.folder;
    EXPECT_FALSE(fs::exists(folder() + "Bare/control.htm"));
    EXPECT_EQ(read("NotATest/control.htm"), returnLink);

    // Again: nothing changes, not even the files' times.
    const auto written = fs::last_write_time(folder() + "Link/control.htm");
    const std::string list = exporter.listCourseTests(folder(), "\\", "\t\t");
    for (const auto& row : rows)
        EXPECT_EQ(read(std::string(row.folder) + "/control.htm"), row.rewritten) << row.folder;
    EXPECT_EQ(fs::last_write_time(folder() + "Link/control.htm"), written);
    EXPECT_NE(list.find("Bare/index.html\">No control page</a>"), std::string::npos) << list;
}

// The back control holds no quote or backslash, so it can stand inside a script string, whatever
// the caption; the caption shows as written.
TEST_F(CoursePages, TheBackControlFitsIntoScriptStrings)
{
    const std::string control = coursetest::backControl({"", "It's \"back\" \\ <home>", ""}, "../../contents%20page.html");
    EXPECT_EQ(control.find('\''), std::string::npos) << control;
    EXPECT_EQ(control.find('\\'), std::string::npos) << control;
    EXPECT_EQ(control.find("<home>"), std::string::npos) << control;
    EXPECT_NE(control.find("top.location.href=&quot;../../contents%20page.html&quot;"), std::string::npos) << control;
}

// The menu of the examples: Part-A with Unit 1 and the folder Extra, the empty folder Part B, the
// bank Final; other files left out, ".OVB" in any case taken. Each text object lies the template's
// height plus 6 below the one before; a folder's lies 20 pixels left of its banks'.
TEST_F(CoursePages, TheMenuAndTextObjectsFollowTheFolders)
{
    write("Part-A/Unit 1.ovb", "bank");
    write("Part-A/.Extra.orvandel-Ab12Cd/Half.ovb", "a killed run's");
    write("Part-A/Extra/Quiz.OVB", "bank");
    write("Part-A/notes.txt", "not a bank");
    fs::create_directories(folder() + "Part B");
    write("Final.ovb", "bank");
    write("a<b>.ovb", "a name no record can hold");
    const std::string templateText = "<textTop>40</textTop><textLeft>30</textLeft><textHeight>14</textHeight>"
                                     "<ovString>Template</ovString><id>T0</id><TextFont>Arial</TextFont>";
    std::string texts = "left over", menu = "<mItem>before</mItem>";
    int top = 40;
    exporter.writeMenuItems(folder(), "\\", texts, menu, top, templateText, 0);

    EXPECT_EQ(menu, "<mItem>before</mItem>"
                    "<mItem><nme>ovslashFinalovdotovb</nme><dsplynme>Final</dsplynme></mItem>"
                    "<mItem><nme>ovslashPartovspaceBovslash</nme><dsplynme>Part B</dsplynme><folder>1</folder></mItem>"
                    "<mItem>end</mItem>"
                    "<mItem><nme>ovslashPartovdashAovslash</nme><dsplynme>Part-A</dsplynme><folder>1</folder></mItem>"
                    "<mItem><nme>ovslashPartovdashAovslashExtraovslash</nme><dsplynme>Extra</dsplynme><folder>1</folder></mItem>"
                    "<mItem><nme>ovslashPartovdashAovslashExtraovslashQuizovdotOVB</nme><dsplynme>Quiz</dsplynme></mItem>"
                    "<mItem>end</mItem>"
                    "<mItem><nme>ovslashPartovdashAovslashUnitovspace1ovdotovb</nme><dsplynme>Unit 1</dsplynme></mItem>"
                    "<mItem>end</mItem>");

    struct Object {
        int top, left;
        std::string caption, link;
    };
    const std::vector<Object> expected{
        {40, 30, "> Final", "\\Final.ovb"},
        {60, 30, "Part B", ""},
        {80, 30, "Part-A", ""},
        {100, 50, "Extra", ""},
        {120, 70, "> Quiz", "\\Part-A\\Extra\\Quiz.OVB"},
        {140, 50, "> Unit 1", "\\Part-A\\Unit 1.ovb"},
    };
    std::vector<Object> made;
    std::set<std::string> ids;
    std::size_t at = 0;
    while (const std::optional<std::string_view> object = nextElement(texts, "ovText", at)) {
        made.push_back({getTagInt(*object, "textTop", -1), getTagInt(*object, "textLeft", -1), getTag(*object, "ovString"),
                        getTag(*object, "TextLink")});
        EXPECT_EQ(getTag(*object, "TextFont"), "Arial");
        const std::string id = getTag(*object, "id");
        EXPECT_TRUE(id.starts_with("T") && id.size() > 2) << id;
        ids.insert(id);
    }
    ASSERT_EQ(made.size(), expected.size()) << texts;
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].top, expected[i].top) << i;
        EXPECT_EQ(made[i].left, expected[i].left) << i;
        EXPECT_EQ(made[i].caption, expected[i].caption) << i;
        EXPECT_EQ(made[i].link, expected[i].link) << i;
    }
    EXPECT_EQ(ids.size(), made.size()) << "every object has an id of its own";
    EXPECT_EQ(top, 160);
    EXPECT_EQ(texts.find("left over"), std::string::npos);

    // Without sizes in the template: left 0, height 20.
    std::string plainTexts, plainMenu;
    int plainTop = 0;
    exporter.writeMenuItems(folder(), "/Part-A/Extra/", plainTexts, plainMenu, plainTop, "<ovString>x</ovString>", 20);
    EXPECT_EQ(plainMenu, "<mItem><nme>ovslashPartovdashAovslashExtraovslash</nme><dsplynme>Extra</dsplynme><folder>1</folder></mItem>"
                         "<mItem><nme>ovslashPartovdashAovslashExtraovslashQuizovdotOVB</nme><dsplynme>Quiz</dsplynme></mItem>"
                         "<mItem>end</mItem>");
    EXPECT_EQ(plainTop, 52);
    std::size_t first = 0;
    const auto folderObject = nextElement(plainTexts, "ovText", first);
    ASSERT_TRUE(folderObject);
    EXPECT_EQ(getTagInt(*folderObject, "textLeft", -1), 0);
    EXPECT_EQ(getTagInt(*nextElement(plainTexts, "ovText", first), "textTop", -1), 26);
}

// Damaged and hostile trees: truncated, binary and mutated start and control pages, a 5 MB
// control page, a generator line without its end, a loop of folder links, a link to a device
// named index.html, a pipe named control.htm and 30 levels of folders give a list, or none,
// without a crash or a hang.
TEST_F(CoursePages, DamagedTreesGiveAListOrNone)
{
    const std::string page = startPage("Whole");
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7919) % 256);
    std::string large(5 * 1024 * 1024, 'x');
    large.replace(1000, std::string_view(popUpClose).size(), popUpClose);
    large.replace(large.size() - 200, std::string_view(returnLink).size(), returnLink);

    const struct {
        const char* folder;
        std::string start, control;
    } rows[] = {
        {"t1 truncated start", page.substr(0, page.find("</title>") + 4), returnLink},
        {"t2 generator cut", "<meta name=\"generator\" content=\"Orvandel", returnLink},
        {"t3 binary", std::string(generator) + binary, binary},
        {"t4 large control", page, large},
        {"t5 truncated control", page, std::string(returnLink).substr(0, 30)},
        {"t6 mutated", "<TITLE>Upper</TITLE>" + std::string(generator) + "<title>second</title>", "<input"},
        {"t7 nul bytes", std::string(generator) + std::string("<title>a\0b</title>", 18), std::string("\0\0\0", 3)},
    };
    for (const auto& row : rows) {
        write(std::string(row.folder) + "/index.html", row.start);
        write(std::string(row.folder) + "/control.htm", row.control);
    }
    std::string deep = "deep";
    for (int i = 0; i < 30; ++i)
        deep += "/level" + std::to_string(i);
    webTest(deep, "Deepest");
    fs::create_directories(folder() + "loop/inner");
    fs::create_directory_symlink(folder() + "loop", folder() + "loop/inner/back");
    fs::create_directory_symlink(folder(), folder() + "loop/top");
    fs::create_directories(folder() + "device");
    fs::create_symlink("/dev/zero", folder() + "device/index.html");
    write("pipe/index.html", startPage("Pipe"));
    ASSERT_EQ(mkfifo((folder() + "pipe/control.htm").c_str(), 0600), 0);

    const std::string list = exporter.listCourseTests(folder(), "\\", "\t\t");
    for (const char* listed : {"t1%20truncated%20start/index.html\">t1 truncated start<",
                               "t2%20generator%20cut/index.html\">t2 generator cut<", "t3%20binary/index.html\"",
                               "t4%20large%20control/index.html\">Whole<", "t6%20mutated/index.html\">Upper<",
                               "level29/index.html\">Deepest<", "pipe/index.html\">Pipe<"})
        EXPECT_NE(list.find(listed), std::string::npos) << listed << "\n" << list.substr(0, 3000);
    EXPECT_EQ(list.find("device"), std::string::npos);
    EXPECT_EQ(list.find("loop"), std::string::npos);
    const std::string rewritten = read("t4 large control/control.htm");
    EXPECT_EQ(rewritten.size(), large.size() - std::string_view(popUpClose).size() - std::string_view(returnLink).size()
                                    + back(1).size() * 2 + 2);
    EXPECT_EQ(read("t5 truncated control/control.htm"), std::string(returnLink).substr(0, 30));

    std::string texts, menu;
    int top = 0;
    exporter.writeMenuItems(folder(), "\\", texts, menu, top, "", 0);
    EXPECT_NE(menu.find("<dsplynme>inner</dsplynme>"), std::string::npos) << menu.substr(0, 2000);
    EXPECT_EQ(menu.find("ovslashinnerovslashback"), std::string::npos) << "a link to a folder is not entered";
    EXPECT_EQ(menu.find("ovslashloopovslashtop"), std::string::npos) << "a link to a folder is not entered";
}

} // namespace

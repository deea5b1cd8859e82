// Answer fields and drop-down menus in a current browser, driven by real key and mouse input: what
// each entry type lets through (no quotes in a text), Enter moving on, paste and drop refused, and
// a press on a menu hiding its tick and cross. A stub control page lifts the cover as the real one does.
#include "questionpagewriter.h"

#include "browserharness.h"
#include "questionpageframes.h"
#include "webjobfixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using webtest::element;

const std::string coverLiftingControlPage = std::string("<html><head><script>function ovstart() { ")
    + webtest::uncoverQuestionPage
    + " }</script></head><body onload=\"parent.question.location.replace('q0.htm');\"></body></html>";

// WebDriver's keys.
const std::string enterKey = "\xEE\x80\x87";   // U+E007
const std::string controlKey = "\xEE\x80\x89"; // U+E009
const std::string releaseKeys = "\xEE\x80\x80"; // U+E000: lets go of the modifier keys

std::string browserField(int top, int editType, const std::string& name)
{
    return element("ovField", "<id>F</id><FieldName>" + name + "</FieldName><FieldLeft>20</FieldLeft><FieldTop>"
                                  + std::to_string(top) + "</FieldTop><FieldWidth>160</FieldWidth><FieldHeight>"
                                  + (editType == 4 ? "70" : "24") + "</FieldHeight><FieldFontSize>11</FieldFontSize>"
                                  "<FieldFontName>Liberation Sans</FieldFontName><FieldEditType>"
                                  + std::to_string(editType) + "</FieldEditType><FieldFontStyle>" + std::to_string(editType)
                                  + "</FieldFontStyle><FieldBackColour>$00E0FFFF</FieldBackColour>");
}

std::string browserMenu(int top, const std::string& list)
{
    return element("ovMenu", "<id>M</id><MenuLeft>300</MenuLeft><MenuTop>" + std::to_string(top)
                                 + "</MenuTop><MenuWidth>140</MenuWidth><MenuHeight>24</MenuHeight><MenuFontSize>11"
                                   "</MenuFontSize><MenuFontName>Liberation Sans</MenuFontName><MenuFontColour>clNavy"
                                   "</MenuFontColour><mItems>" + list + "</mItems>");
}

class FieldsAndMenusInBrowser : public testing::Test {
protected:
    // Fields F0 to F4 of the entry types 0 to 4 down the left, menus M0 and M1 on the right.
    void SetUp() override
    {
        const std::string objects = browserField(20, 0, "Text") + browserField(60, 1, "Word") + browserField(100, 2, "Decimal")
            + browserField(140, 3, "Whole") + browserField(180, 4, "Lines")
            + browserMenu(20, "<mi0>Red</mi0><mt0>1</mt0><mi1>Blue</mi1><mt1>0</mt1>")
            + browserMenu(60, "<mi0>Nile</mi0><mi2>  </mi2><mi5>Rhine & Main</mi5>");
        web.setPages({}, {webtest::preparedPage("<bgColour>clWhite</bgColour>", objects)});
        ASSERT_TRUE(web.write().unwritten.empty());
        const std::string folder = web.resourceFolder();
        webtest::writeFrames(folder, coverLiftingControlPage);
        ASSERT_NO_FATAL_FAILURE(webtest::writeSigns(folder));
        browser = &testenv::browser(folder, 640, 480);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("frame.htm"))) << browser->error();
        ASSERT_TRUE(browser->enterFrame("question")) << browser->error();
        ASSERT_TRUE(browser->waitFor("document.readyState === 'complete' && "
                                     "document.getElementById('cover').style.visibility == 'hidden'"))
            << browser->error();
        browser->evaluate("window.stillHere = true; return 0;");
    }

    std::string value(const std::string& name)
    {
        return browser->evaluate("return document.forms.screen.elements['" + name + "'].value;");
    }
    std::string focused() { return browser->evaluate("return document.activeElement.name;"); }
    void type(const std::string& name, const std::string& keys)
    {
        ASSERT_TRUE(browser->type("[name=" + name + "]", keys)) << browser->error();
    }

    webtest::WebJobFixture web;
    testenv::BrowserHarness* browser = nullptr;
};

TEST_F(FieldsAndMenusInBrowser, EachEntryTypeTakesItsKeys)
{
    const struct {
        const char* name;
        const char* keys;
        const char* taken;
    } cases[] = {
        {"F0", "Ab \"c'.1-", "\"Ab c.1-\""},
        {"F1", "one 'word\"", "\"oneword\""},
        {"F2", "-1..5-e.", "\"-1.5\""},
        {"F3", "-12.a5-", "\"-125\""},
        {"F4", "two \"words'", "\"two words\""},
    };
    for (const auto& c : cases) {
        type(c.name, c.keys);
        EXPECT_EQ(value(c.name), c.taken) << c.name;
        EXPECT_EQ(browser->evaluate("return document.forms.screen.elements['" + std::string(c.name) + "'].readOnly;"),
                  "false")
            << c.name;
    }
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// Enter moves on like Tab and sends no form; in a number field the key filter after it does not
// see it, so the field stays writable. In the text area Enter is a line break.
TEST_F(FieldsAndMenusInBrowser, EnterMovesToTheNextControl)
{
    type("F0", "x" + enterKey);
    EXPECT_EQ(focused(), "\"F1\"");
    type("F3", "5" + enterKey);
    EXPECT_EQ(focused(), "\"F4\"");
    type("F3", "7");
    EXPECT_EQ(value("F3"), "\"57\"") << "the whole-number field still takes digits";
    type("F4", "a" + enterKey + "b" + enterKey);
    EXPECT_EQ(value("F4"), "\"a\\nb\\n\"");
    EXPECT_EQ(focused(), "\"F4\"");
    type("F2", enterKey);
    EXPECT_EQ(focused(), "\"F3\"");
    EXPECT_EQ(value("F0"), "\"x\"");
    EXPECT_EQ(browser->evaluate("return window.stillHere === true;"), "true") << "the form was not sent";
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// Text copied from the page itself (a plain input added for the test, which takes the paste)
// pasted with Ctrl+V: no field takes it.
TEST_F(FieldsAndMenusInBrowser, PasteIntoAFieldChangesNothing)
{
    browser->evaluate("var plain = document.createElement('input'); plain.name = 'plain'; plain.value = 'copied';"
                      " document.forms.screen.appendChild(plain); return 0;");
    browser->evaluate("var plain = document.forms.screen.elements['plain']; plain.focus(); plain.select(); return 0;");
    type("plain", controlKey + "c" + releaseKeys);
    browser->evaluate("document.forms.screen.elements['plain'].value = ''; return 0;");
    type("plain", controlKey + "v" + releaseKeys);
    ASSERT_EQ(value("plain"), "\"copied\"") << "the browser pastes into a plain input";
    for (const char* name : {"F0", "F2", "F4"}) {
        type(name, "1" + controlKey + "v" + releaseKeys);
        EXPECT_EQ(value(name), "\"1\"") << name;
    }
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

TEST_F(FieldsAndMenusInBrowser, PressingAMenuHidesItsTickAndCross)
{
    browser->evaluate("for (const id of ['M0tick', 'M0cross', 'M1tick', 'F0tick'])"
                      " document.getElementById(id).style.visibility = 'visible'; return 0;");
    // A point inside the list, in the window's pixels.
    const auto at = [this](const std::string& side, int inside) {
        return std::stoi(browser->evaluate("return Math.round(document.forms.screen.elements['M0'].getBoundingClientRect()."
                                           + side + " + window.frameElement.getBoundingClientRect()." + side + ") + "
                                           + std::to_string(inside) + ";"));
    };
    const int x = at("left", 20), y = at("top", 8);
    ASSERT_TRUE(browser->leaveFrames());
    ASSERT_TRUE(browser->moveMouse(x, y)) << browser->error();
    ASSERT_TRUE(browser->pressMouse()) << browser->error();
    ASSERT_TRUE(browser->enterFrame("question"));
    EXPECT_TRUE(browser->waitFor("document.getElementById('M0tick').style.visibility == 'hidden' && "
                                 "document.getElementById('M0cross').style.visibility == 'hidden'"));
    EXPECT_EQ(browser->evaluate("return ['M1tick', 'F0tick'].map(id => document.getElementById(id).style.visibility);"),
              "[\"visible\",\"visible\"]")
        << "the other elements keep theirs";
    EXPECT_EQ(browser->evaluate("return Array.from(document.forms.screen.elements['M1'].options).map(o => o.text);"),
              "[\"\",\"Nile\",\"Rhine & Main\"]");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// Each field in its place and font on its own background colour, the menus with a choice made.
TEST_F(FieldsAndMenusInBrowser, PageLooksRight)
{
    type("F0", "Paris");
    type("F2", "3.25");
    type("F4", "first" + enterKey + "second");
    type("M0", "Blue");
    EXPECT_EQ(browser->evaluate("return document.forms.screen.elements['M0'].selectedIndex;"), "2");
    const int top = std::stoi(browser->evaluate("return Math.round(window.frameElement.getBoundingClientRect().top);"));
    ASSERT_TRUE(browser->leaveFrames());
    const std::string path = web.outputFolder() + "fields-and-menus.png";
    ASSERT_TRUE(browser->saveScreenshot(path));
    webtest::keepScreenshot(path, "fields-and-menus.png");
    const QImage page(QString::fromStdString(path));
    for (const int fieldTop : {20, 60, 100, 140, 180})
        EXPECT_EQ(page.pixelColor(160, top + fieldTop + 12), QColor(255, 255, 224)) << "the field at " << fieldTop;
    EXPECT_EQ(page.pixelColor(250, top + 72), QColor(Qt::white)) << "nothing between the fields and the menus";
}

} // namespace

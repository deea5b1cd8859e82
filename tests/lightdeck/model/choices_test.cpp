// The choice commands on a page text without a window: a choice and its answers copied, moved and
// deleted by their names, whole choices added and removed, and the page's number of selections.
#include "choiceobjects.h"
#include "fixedclock.h"
#include "fixedrandom.h"
#include "mainformmodel.h"
#include "tagtext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace choiceobjects;

// A model editing page 0 of set 0 with this page text and choice count.
class ChoiceObjects : public testing::Test {
protected:
    void SetUp() override
    {
        clock.time = {2026, 12, 15, 10, 20, 30, 0};
        platform::setClock(&clock);
        model.currentSet = model.pageSet = 0;
        model.currentQuestion = 0;
    }
    void TearDown() override { platform::setClock(nullptr); }

    void edit(const std::string& text, int choices)
    {
        model.pageText = text;
        model.choiceCount = choices;
        model.pageModified[0][0] = 0;
    }

    int changes() const { return model.pageModified[0][0]; }

    // The value of tag in the first object of kind named name; "(none)" without such an object.
    std::string valueOf(std::string_view kind, std::string_view nameTag, std::string_view name, std::string_view tag) const
    {
        std::string page = model.pageText;
        std::string content;
        while (cutNextTag(page, kind, content))
            if (getTagView(content, nameTag) == name)
                return getTag(content, tag);
        return "(none)";
    }

    MainFormModel model;
    FixedClock clock;
    testenv::FixedRandom random{[](std::uint32_t) { return 4711u; }};
};

std::string choiceRow(int n, int top)
{
    const std::string number = std::to_string(n);
    const std::string at = std::to_string(top);
    return "<ovText><id>T" + number + "</id><textName>Choice " + number + "</textName><textTop>" + at +
           "</textTop></ovText> <ovButton><id>B" + number + "</id><ButtonName>Button " + number +
           "</ButtonName><buttonTop>" + at + "</buttonTop><buttonResultsText>[Choice " + number +
           "]</buttonResultsText></ovButton> ";
}

std::string pageOfChoices(int count)
{
    std::string page = "<qSettings><version>2</version></qSettings> <ovText><id>T0</id><textName>Title</textName></ovText> ";
    for (int n = 1; n <= count; ++n)
        page += choiceRow(n, 100 + 60 * (n - 1));
    return page + "<ovPicture><id>P1</id></ovPicture>";
}

// A sixth choice is copied 60 below the fifth, then all six move up 30: the choices stay 60
// apart. The copies get new ids from the fixed clock and random source, and the button's copy
// the results text of the new choice and the marks of a wrong answer. The page text is golden: which objects move behind the
// rest, and in which order, is what the editor and a later save see.
TEST_F(ChoiceObjects, AddingASixthChoiceGivesTheGoldenPageText)
{
    edit(pageOfChoices(5), 5);
    addChoice(model);
    EXPECT_EQ(model.pageText,
              "<qSettings><version>2</version></qSettings><ovPicture><id>P1</id></ovPicture>"
              "<ovText><id>T0</id><textName>Title</textName></ovText>"
              "<ovText><textTop>70</textTop> <id>T1</id><textName>Choice 1</textName></ovText>"
              "<ovButton><buttonTop>70</buttonTop> <id>B1</id><ButtonName>Button 1</ButtonName>"
              "<buttonResultsText>[Choice 1]</buttonResultsText></ovButton>"
              "<ovText><textTop>130</textTop> <id>T2</id><textName>Choice 2</textName></ovText>"
              "<ovButton><buttonTop>130</buttonTop> <id>B2</id><ButtonName>Button 2</ButtonName>"
              "<buttonResultsText>[Choice 2]</buttonResultsText></ovButton>"
              "<ovText><textTop>190</textTop> <id>T3</id><textName>Choice 3</textName></ovText>"
              "<ovButton><buttonTop>190</buttonTop> <id>B3</id><ButtonName>Button 3</ButtonName>"
              "<buttonResultsText>[Choice 3]</buttonResultsText></ovButton>"
              "<ovText><textTop>250</textTop> <id>T4</id><textName>Choice 4</textName></ovText>"
              "<ovButton><buttonTop>250</buttonTop> <id>B4</id><ButtonName>Button 4</ButtonName>"
              "<buttonResultsText>[Choice 4]</buttonResultsText></ovButton>"
              "<ovText><textTop>310</textTop> <id>T5</id><textName>Choice 5</textName></ovText>"
              "<ovButton><buttonTop>310</buttonTop> <id>B5</id><ButtonName>Button 5</ButtonName>"
              "<buttonResultsText>[Choice 5]</buttonResultsText></ovButton>"
              "<ovText><textTop>370</textTop> <textName>Choice 6</textName> <id>T0eXXSxtwoC3</id></ovText>"
              "<ovButton><buttonTop>370</buttonTop> <buttonMarkIfNotSelected>0</buttonMarkIfNotSelected> "
              "<buttonMarkIfSelected>0</buttonMarkIfSelected> <buttonResultsText>[Choice 6]</buttonResultsText> "
              "<ButtonName>Button 6</ButtonName> <id>B0eXXSxtwoC3</id></ovButton>");
    for (int n = 1; n <= 6; ++n) {
        const std::string top = std::to_string(70 + 60 * (n - 1));
        EXPECT_EQ(valueOf("ovText", "textName", "Choice " + std::to_string(n), "textTop"), top) << n;
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button " + std::to_string(n), "buttonTop"), top) << n;
    }
    EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 6", "buttonResultsText"), "[Choice 6]");
    EXPECT_EQ(changes(), 4 + 4 * 6) << "each of the page-text operations counts one change";
}

// "Add a choice" copied the last choice's marks, so that a page whose marks were never set kept
// every answer right: an added select button is wrong, and an added true-or-false statement is on
// the other side than the one before it.
TEST_F(ChoiceObjects, AnAddedChoiceNeverCopiesTheMarksOfTheLast)
{
    const struct {
        const char* shows;
        std::string marks;          // of Button 1
        std::string selected, notSelected, ifTrue, ifFalse, ifNone; // of Button 2; "" untouched
    } rows[] = {
        {"a right select button", "<buttonMarkIfSelected>1</buttonMarkIfSelected>", "0", "0", "", "", ""},
        {"a wrong one", "<buttonMarkIfSelected>0</buttonMarkIfSelected><buttonMarkIfNotSelected>2</buttonMarkIfNotSelected>",
         "0", "0", "", "", ""},
        {"a true statement", "<buttonType>1</buttonType><buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected>", "", "", "0",
         "1", "0"},
        {"a false statement",
         "<buttonType>1</buttonType><buttonMarkIfTrueSelected>0</buttonMarkIfTrueSelected>"
         "<buttonMarkIfFalseSelected>1</buttonMarkIfFalseSelected>",
         "", "", "1", "0", "0"},
    };
    for (const auto& row : rows) {
        edit("<ovText><id>T1</id><textName>Choice 1</textName></ovText><ovButton><id>B1</id><ButtonName>Button 1</ButtonName>" +
                 row.marks + "</ovButton>",
             1);
        addChoice(model);
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 2", "buttonMarkIfSelected"), row.selected) << row.shows;
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 2", "buttonMarkIfNotSelected"), row.notSelected) << row.shows;
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 2", "buttonMarkIfTrueSelected"), row.ifTrue) << row.shows;
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 2", "buttonMarkIfFalseSelected"), row.ifFalse) << row.shows;
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 2", "buttonMarkIfNoTFSelection"), row.ifNone) << row.shows;
        EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 1", "buttonMarkIfSelected"), getTag(row.marks, "buttonMarkIfSelected"))
            << row.shows << ": the choice before keeps its marks";
    }
}

// The last choice goes with its answer; the others move down 30.
TEST_F(ChoiceObjects, RemovingTheLastChoiceMovesTheOthersDown)
{
    edit(pageOfChoices(3), 3);
    removeLastChoice(model);
    EXPECT_EQ(model.pageText.find("Choice 3"), std::string::npos);
    EXPECT_EQ(model.pageText.find("Button 3"), std::string::npos);
    EXPECT_EQ(valueOf("ovText", "textName", "Choice 1", "textTop"), "130");
    EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 2", "buttonTop"), "190");
    EXPECT_NE(model.pageText.find("<ovPicture><id>P1</id></ovPicture>"), std::string::npos);
    EXPECT_EQ(changes(), 4 + 4 * 2);

    edit(pageOfChoices(1), 1);
    removeLastChoice(model);
    EXPECT_EQ(model.pageText.find("Choice"), std::string::npos);
    EXPECT_EQ(model.pageText.find("Button"), std::string::npos);
}

// The copy of an answer takes the results text of the new choice in the first results tag it
// holds; a text, or an answer without one, gets none.
TEST_F(ChoiceObjects, ACopiedAnswerGetsTheResultsTextOfTheNewChoice)
{
    edit("<ovButton><ButtonName>Button 4</ButtonName><buttonResultsText>old</buttonResultsText></ovButton>"
         "<ovMenu><MenuName>Menu 4</MenuName><MenuResultsText>-empty45646-</MenuResultsText></ovMenu>"
         "<ovField><FieldName>Field 4</FieldName></ovField>"
         "<ovText><textName>Choice 4</textName></ovText>",
         4);
    for (const Kind& kind : choiceKinds)
        addChoiceObjects(model, kind.element, kind.nameTag, 60, kind.idPrefix, kind.positionTag, nameOf(kind, 5),
                         nameOf(kind, 4));
    EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 5", "buttonResultsText"), "[Choice 5]");
    EXPECT_EQ(valueOf("ovButton", "ButtonName", "Button 4", "buttonResultsText"), "old");
    EXPECT_EQ(valueOf("ovMenu", "MenuName", "Menu 5", "MenuResultsText"), "[Choice 5]");
    EXPECT_EQ(model.pageText.find("<FieldResultsText>"), std::string::npos);
    EXPECT_EQ(model.pageText.find("TextResultsText"), std::string::npos);
    EXPECT_EQ(valueOf("ovField", "FieldName", "Field 5", "FieldTop"), "60") << "a missing position counts as 0";
    EXPECT_EQ(valueOf("ovField", "FieldName", "Field 5", "id").substr(0, 1), "F");
    EXPECT_EQ(valueOf("ovField", "FieldName", "Field 5", "id").size(), 12u);
}

// A position is read as a number within what a widget can have before it moves: nothing
// overflows, and what is not a 32-bit number counts as 0.
TEST_F(ChoiceObjects, APositionMovesFromItsNumberWithinTheWidgetLimits)
{
    const struct {
        const char* stored;
        const char* shifted;
    } cases[] = {
        {"100", "130"},   {"-20", "10"}, {"2147483647", "16777245"}, {"-2147483648", "-16777185"},
        {"99999999999", "30"}, {"abc", "30"}, {"", "30"},
    };
    for (const auto& c : cases) {
        edit(std::string("<ovText><textName>Choice 1</textName><textTop>") + c.stored + "</textTop></ovText>", 1);
        shiftObjects(model, "ovText", "textName", 30, "textTop", "Choice 1");
        EXPECT_EQ(valueOf("ovText", "textName", "Choice 1", "textTop"), c.shifted) << c.stored;
    }
}

// Only the first hundred objects of a kind are looked at: an object behind them is neither
// moved, deleted nor copied, though the hundred move behind it. Every operation counts its change,
// also when it finds nothing.
TEST_F(ChoiceObjects, TheOperationsLookAtAHundredObjectsAndAlwaysCountAChange)
{
    std::string others;
    for (int i = 0; i < 100; ++i)
        others += "<ovText><textName>Other</textName></ovText>";
    const std::string choice = "<ovText><textName>Choice 1</textName><textTop>5</textTop></ovText>";
    const std::function<void()> operations[] = {
        [this] { shiftObjects(model, "ovText", "textName", 30, "textTop", "Choice 1"); },
        [this] { removeObjectByName(model, "ovText", "textName", "Choice 1"); },
        [this] { addChoiceObjects(model, "ovText", "textName", 60, "T", "textTop", "Choice 2", "Choice 1"); },
    };
    for (const auto& operation : operations) {
        edit(others + choice, 1);
        operation();
        EXPECT_EQ(model.pageText, choice + others);
        EXPECT_EQ(changes(), 1);
    }

    edit("<ovText><textName>Choice 1</textName></ovText>", 1);
    shiftObjects(model, "ovMenu", "MenuName", 30, "MenuTop", "Menu 1");
    removeObjectByName(model, "ovField", "FieldName", "Field 1");
    EXPECT_EQ(model.pageText, "<ovText><textName>Choice 1</textName></ovText>");
    EXPECT_EQ(changes(), 2);
}

// The chosen entry's index is stored in the page settings, which then stand first; one change.
TEST_F(ChoiceObjects, TheNumberOfSelectionsIsStoredInThePageSettings)
{
    edit("<ovText><id>T1</id></ovText> <qSettings><version>2</version><numSelections>0</numSelections></qSettings>", 1);
    setNumSelections(model, 2);
    EXPECT_EQ(model.pageText,
              "<qSettings><numSelections>2</numSelections> <version>2</version></qSettings> <ovText><id>T1</id></ovText>");
    EXPECT_EQ(changes(), 1);
}

} // namespace

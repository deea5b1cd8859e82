// The page exports on small fixture pages: feedback grouping, the definition's removals,
// replacements and renamings, the well-formed result; the text export's paragraphs and the
// answer lines of buttons, fields and menus; the definition file read back as written.
#include "exportdefinition.h"
#include "pagetextexport.h"
#include "pagexmlexport.h"
#include "textoperations.h"

#include <gtest/gtest.h>

namespace {

// Runs the two page exports and the definition file's reader and writer on pages built as strings
// in memory, so no file is opened. The page() function wraps objects in a question, while text(),
// selectButton() and trueFalseButton() build the objects, and rows of input and expected output go
// through one loop per table. XML results are compared twice where possible: once through
// compact(), which strips the layout, and once byte for byte. The text export's results are
// compared whole, line breaks included, with the labels taken from the shared words. The constant
// below is also the declaration expected when a character set name is refused.
const char* const declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";

// The document without its declaration and layout, to compare structure in one readable line.
std::string compact(const std::string& xml)
{
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // stand in a function that returns a string. After a mismatch the function goes on, and substr
    // throws if the document is shorter than the declaration.
    EXPECT_TRUE(xml.starts_with(declaration)) << xml;
    // The string_view supplies the declaration's length without its closing NUL. Tabs and line
    // breaks go from inside element texts too, so a row about those characters has to be checked
    // through its layout instead. Blanks stay, so one left over between two elements fails the
    // comparison.
    return replaceAll(replaceAll(xml.substr(std::string_view(declaration).size()), "\t", ""), "\r\n", "");
}

// Puts the objects behind a minimal settings element, with a blank on either side. No expected
// result contains those blanks, so the rows also check that text between elements is dropped.
std::string page(std::string_view objects)
{
    return "<ovQuestion><qSettings><xSize>640</xSize></qSettings> " + std::string(objects) + " </ovQuestion>";
}

// Filled by position, so the order must follow the struct's fields. The first entry is not a
// label: a choice whose text equals it is exported as empty.
const pageexport::TextExportWords words{"Type your text here", "Menu", "Button", "True/false button", "Answer field",
                                        "correct when selected", "correct when not selected", "true", "false",
                                        "no choice is correct"};

// The structure in expected is checked for every row. The two rows whose layout is "" end with an
// element that has no content, and only their structure is fixed.
struct XmlCase {
    const char* what;
    std::string page;
    exportdefinition::Definition definition;
    std::string expected; // the shaped tag text
    // For a page that was well-formed XML as it stood (no empty element): the document's lines
    // after the declaration, laid out as its exports always were; "" for another page.
    std::string layout;
};

TEST(PageXmlExport, ShapesThePageByFeedbackBoxesAndDefinition)
{
    // A definition's braces hold removeTags, replacePhrases and questionTags, in that order. In
    // the first row the boxes keep their page order, FB1 then FB2, although FB2's text comes first
    // on the page. Inside FB1 the shape precedes the picture, the reverse of the page, and the
    // button moves ahead of T3. Without a box nothing is regrouped. For "-Approval" the first
    // match is ApprovalAnn, so that element goes from both texts while ApprovalBob stays. Removing
    // qSettings takes xSize with it, and replacing a phrase by "" leaves an empty ovString pair
    // standing.
    const XmlCase cases[] = {
        {"each box holds its own members; objects of no box come before the boxes",
         page("<ovText><textName>T1</textName><feedback>FB2</feedback></ovText>\r\n"
              "<ovText><textName>T2</textName><feedback>FB1</feedback></ovText>\r\n"
              "<ovText><textName>T3</textName><feedback>0</feedback></ovText>\r\n"
              "<ovPicture><feedback>FB1</feedback></ovPicture>\r\n"
              "<ovShape><feedback>FB1</feedback></ovShape>\r\n"
              "<ovFeedback><id>FB1</id></ovFeedback>\r\n<ovFeedback><id>FB2</id></ovFeedback>\r\n"
              "<ovButton><ButtonName>Button 1</ButtonName></ovButton>"),
         {},
         "<ovQuestion><qSettings><xSize>640</xSize></qSettings><ovButton><ButtonName>Button 1</ButtonName></ovButton>"
         "<ovText><textName>T3</textName><feedback>0</feedback></ovText>"
         "<ovFeedback><id>FB1</id><Feedback-Contents>"
         "<ovText><textName>T2</textName><feedback>FB1</feedback></ovText>"
         "<ovShape><feedback>FB1</feedback></ovShape><ovPicture><feedback>FB1</feedback></ovPicture>"
         "</Feedback-Contents></ovFeedback>"
         "<ovFeedback><id>FB2</id><Feedback-Contents>"
         "<ovText><textName>T1</textName><feedback>FB2</feedback></ovText>"
         "</Feedback-Contents></ovFeedback></ovQuestion>",
         "<ovQuestion>\r\n\t<qSettings>\r\n\t\t<xSize>640</xSize>\r\n\t</qSettings>\r\n"
         "\t<ovButton>\r\n\t\t<ButtonName>Button 1</ButtonName>\r\n\t</ovButton>\r\n"
         "\t<ovText>\r\n\t\t<textName>T3</textName>\r\n\t\t<feedback>0</feedback>\r\n\t</ovText>\r\n"
         "\t<ovFeedback>\r\n\t\t<id>FB1</id>\r\n\t\t<Feedback-Contents>\r\n"
         "\t\t\t<ovText>\r\n\t\t\t\t<textName>T2</textName>\r\n\t\t\t\t<feedback>FB1</feedback>\r\n\t\t\t</ovText>\r\n"
         "\t\t\t<ovShape>\r\n\t\t\t\t<feedback>FB1</feedback>\r\n\t\t\t</ovShape>\r\n"
         "\t\t\t<ovPicture>\r\n\t\t\t\t<feedback>FB1</feedback>\r\n\t\t\t</ovPicture>\r\n"
         "\t\t</Feedback-Contents>\r\n\t</ovFeedback>\r\n"
         "\t<ovFeedback>\r\n\t\t<id>FB2</id>\r\n\t\t<Feedback-Contents>\r\n"
         "\t\t\t<ovText>\r\n\t\t\t\t<textName>T1</textName>\r\n\t\t\t\t<feedback>FB2</feedback>\r\n\t\t\t</ovText>\r\n"
         "\t\t</Feedback-Contents>\r\n\t</ovFeedback>\r\n</ovQuestion>\r\n"},
        {"without boxes the objects keep their page order",
         page("<ovText><textName>T1</textName></ovText><ovShape><ShapeLeft>1</ShapeLeft></ovShape>"
              "<ovText><textName>T2</textName></ovText>"),
         {},
         "<ovQuestion><qSettings><xSize>640</xSize></qSettings><ovText><textName>T1</textName></ovText>"
         "<ovShape><ShapeLeft>1</ShapeLeft></ovShape><ovText><textName>T2</textName></ovText></ovQuestion>",
         "<ovQuestion>\r\n\t<qSettings>\r\n\t\t<xSize>640</xSize>\r\n\t</qSettings>\r\n"
         "\t<ovText>\r\n\t\t<textName>T1</textName>\r\n\t</ovText>\r\n"
         "\t<ovShape>\r\n\t\t<ShapeLeft>1</ShapeLeft>\r\n\t</ovShape>\r\n"
         "\t<ovText>\r\n\t\t<textName>T2</textName>\r\n\t</ovText>\r\n</ovQuestion>\r\n"},
        {"a \"-\" entry removes every element named like the first match, and no other",
         page("<ovText><textName>T</textName><ApprovalAnn>20110305</ApprovalAnn><ApprovalBob>1</ApprovalBob></ovText>"
              "<ovText><textName>U</textName><ApprovalAnn>20120101</ApprovalAnn></ovText>"),
         {{"-Approval"}, {}, {}},
         "<ovQuestion><qSettings><xSize>640</xSize></qSettings><ovText><textName>T</textName>"
         "<ApprovalBob>1</ApprovalBob></ovText><ovText><textName>U</textName></ovText></ovQuestion>",
         "<ovQuestion>\r\n\t<qSettings>\r\n\t\t<xSize>640</xSize>\r\n\t</qSettings>\r\n"
         "\t<ovText>\r\n\t\t<textName>T</textName>\r\n\t\t<ApprovalBob>1</ApprovalBob>\r\n\t</ovText>\r\n"
         "\t<ovText>\r\n\t\t<textName>U</textName>\r\n\t</ovText>\r\n</ovQuestion>\r\n"},
        {"removal by name, phrase replacement and renaming, in that order",
         page("<ovText><textName>T</textName><ovString>-empty45646-</ovString><textLeft>5</textLeft></ovText>"
              "<ovText><textLeft>9</textLeft><ovString>Hi</ovString></ovText>"),
         {{"textLeft", "qSettings"}, {{"-empty45646-", ""}}, {{"ovText", "Text"}, {"ovQuestion", "Question"}}},
         "<Question><Text><textName>T</textName><ovString></ovString></Text><Text><ovString>Hi</ovString></Text>"
         "</Question>",
         ""},
        {"an empty element does not stop the removal of its name",
         page("<ovText><note>a</note></ovText><ovText><note></note></ovText><ovText><note>c</note></ovText>"),
         {{"note"}, {}, {}},
         "<ovQuestion><qSettings><xSize>640</xSize></qSettings><ovText></ovText><ovText></ovText>"
         "<ovText></ovText></ovQuestion>",
         ""},
    };
    for (const auto& c : cases) {
        // The same character set as in the declaration constant, which compact() relies on to cut
        // the right length.
        const std::string xml = pageexport::xmlDocument(c.page, c.definition, "ISO-8859-1");
        EXPECT_EQ(compact(xml), c.expected) << c.what;
        // What was well formed before keeps its layout byte for byte.
        if (!c.layout.empty()) {
            // This catches what compact() hides: one tab for each level of nesting, CRLF after
            // each line and a line break at the very end.
            EXPECT_EQ(xml, declaration + c.layout) << c.what;
        }
    }
}

TEST(PageXmlExport, DeclaresTheLanguagesCharacterSet)
{
    // An empty object list leaves only the settings, which is enough because just the head of the
    // document is looked at.
    const std::string xml = pageexport::xmlDocument(page(""), {}, "windows-1251");
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<ovQuestion>\r\n")) << xml;
    // A name that is none cannot break the declaration.
    EXPECT_TRUE(pageexport::xmlDocument(page(""), {}, "x\"?><y").starts_with(declaration));
    // An empty name falls back to ISO-8859-1 like the malformed one above it, whose quote would
    // otherwise end the attribute early. The constant runs through the closing marker and its line
    // break, so no part of a refused name could slip in unnoticed.
    EXPECT_TRUE(pageexport::xmlDocument(page(""), {}, "").starts_with(declaration));
}

// Definition files and pages cut short or changed byte by byte (markers broken, NULs, stray
// "<" and ">") go through both exports without a fault the sanitizers would see.
TEST(PageXmlExport, SurvivesTruncatedAndMutatedInput)
{
    // Built by write() so that the cuts fall inside real markers. It fills all three lists and has
    // both kinds of removal entry, the plain name and the "-" prefix.
    const std::string definition = exportdefinition::write(
        {{"textLeft", "-Approval", "ovpsswrd"}, {{"-empty45646-", ""}}, {{"ovQuestion", "Question"}, {"ovText", "Text"}}});
    // Even unchanged, this page is not well-formed XML: it has a bare "&" and "<" in a text and a
    // blank inside an element name. The exports therefore meet awkward input at each step, not
    // only where a byte was altered.
    const std::string fixture =
        page("<ovText><textName>Choice 1</textName><ovString>A & B < C</ovString><feedback>FB1</feedback></ovText>"
             "<ovFeedback><id>FB1</id></ovFeedback><ovButton><ButtonName>Button 1</ButtonName><buttonType>1"
             "</buttonType></ovButton><ovField><FieldName>Field 2</FieldName><fAnswers><fa0>x</fa0><ft0>1</ft0>"
             "</fAnswers></ovField><ApprovalAnne Marie>1</ApprovalAnne Marie>");
    // Takes one pair of inputs through both exports. The text export's result is dropped, since
    // finishing is all that is asked of it.
    const auto run = [](const std::string& definitionText, const std::string& pageText) {
        // A damaged definition may read as none, and then there is nothing to export with. The
        // text export needs no definition and runs regardless.
        if (const auto read = exportdefinition::read(definitionText)) {
            EXPECT_TRUE(pageexport::xmlDocument(pageText, *read, "ISO-8859-1").starts_with(declaration));
        }
        pageexport::plainText(pageText, words);
    };
    // With "<=" the last round uses the complete definition, and the first uses an empty one. Only
    // one input is cut at a time, so the other still leads the code deep into its work.
    for (std::size_t length = 0; length <= definition.size(); ++length)
        run(definition.substr(0, length), fixture);
    // Length 0 is an empty page, for which the XML export must still return at least the
    // declaration.
    for (std::size_t length = 0; length <= fixture.size(); ++length)
        run(definition, fixture.substr(0, length));
    // Two runs for each byte of the page, one with a stray opening bracket and one with a stray
    // closing one.
    for (std::size_t at = 0; at < fixture.size(); ++at)
        for (char c : {'<', '>'}) {
            std::string mutatedPage = fixture;
            mutatedPage[at] = c;
            std::string mutatedDefinition = definition;
            // The remainder keeps the index inside the definition when the page is the longer
            // text. Page and definition are damaged in the same run, unlike in the loops above.
            mutatedDefinition[at % definition.size()] = c;
            run(mutatedDefinition, mutatedPage);
        }
}

TEST(ExportDefinition, ReadsWhatItWrites)
{
    // The pair with an empty replacement matters most here: it means "delete this phrase" and must
    // not be lost on the way through the file.
    const exportdefinition::Definition definition{
        {"ovpsswrd", "-Approval"}, {{"-empty45646-", ""}, {"a", "b"}}, {{"ovQuestion", "Question"}}};
    const auto read = exportdefinition::read(exportdefinition::write(definition));
    // ASSERT, because reading through an empty optional below would be undefined. The size checks
    // further down guard the indexing in the same way.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->removeTags, definition.removeTags);
    ASSERT_EQ(read->replacePhrases.size(), 2u);
    EXPECT_EQ(read->replacePhrases[0].from, "-empty45646-");
    EXPECT_EQ(read->replacePhrases[1].to, "b");
    ASSERT_EQ(read->questionTags.size(), 1u);
    EXPECT_EQ(read->questionTags[0].to, "Question");
}

TEST(ExportDefinition, WithoutRemovalsThereIsNone)
{
    // The removal list decides whether there is a definition at all. Replacements alone do not
    // make one, and an empty RemoveTags element counts the same as none.
    for (const char* text : {"", "<ReplacePhrases><tag><t>a</t><n>b</n></tag></ReplacePhrases>",
                             "<RemoveTags></RemoveTags><QuestionTags></QuestionTags>"})
        EXPECT_FALSE(exportdefinition::read(text)) << text;
}

TEST(ExportDefinition, ReadsAtMost2000EntriesAList)
{
    std::string text = "<RemoveTags>";
    // Writes t0 to t2099, 100 entries more than the limit.
    for (int i = 0; i < 2100; ++i)
        text += "<tag>t" + std::to_string(i) + "</tag>";
    text += "</RemoveTags>";
    const auto read = exportdefinition::read(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->removeTags.size(), 2000u);
    // Entry number 2000 is t1999 because counting starts at 0. The surplus is cut from the end,
    // and the list is still accepted rather than refused.
    EXPECT_EQ(read->removeTags.back(), "t1999");
}


// Name and string go in unescaped, so markup passed here becomes part of the page.
std::string text(std::string_view name, std::string_view string)
{
    return "<ovText><textName>" + std::string(name) + "</textName><ovString>" + std::string(string)
         + "</ovString></ovText>\r\n";
}

// A button of type 0 with its two marks. The tests use "1", "0" for correct when selected and "0",
// "1" for correct when not selected.
std::string selectButton(std::string_view name, std::string_view ifSelected, std::string_view ifNot)
{
    return "<ovButton><ButtonName>" + std::string(name) + "</ButtonName><buttonType>0</buttonType>"
         + "<buttonMarkIfSelected>" + std::string(ifSelected) + "</buttonMarkIfSelected><buttonMarkIfNotSelected>"
         + std::string(ifNot) + "</buttonMarkIfNotSelected></ovButton>\r\n";
}

// A button of type 1 with three marks, of which the greatest decides the words in the answer line.
std::string trueFalseButton(std::string_view name, std::string_view ifTrue, std::string_view ifFalse,
                            std::string_view ifNone)
{
    return "<ovButton><ButtonName>" + std::string(name) + "</ButtonName><buttonType>1</buttonType>"
         + "<buttonMarkIfTrueSelected>" + std::string(ifTrue) + "</buttonMarkIfTrueSelected>"
         + "<buttonMarkIfFalseSelected>" + std::string(ifFalse) + "</buttonMarkIfFalseSelected>"
         + "<buttonMarkIfNoTFSelection>" + std::string(ifNone) + "</buttonMarkIfNoTFSelection></ovButton>\r\n";
}

TEST(PageTextExport, WritesTitleChoicesWithTheirAnswersThenTheOtherTexts)
{
    // The note stands first in the page but follows the choices; buttons stand before the texts.
    const std::string fixture = page(text("Note", "Think twice.") + selectButton("Button 2", "0", "1")
                                     + selectButton("Button 1", "1", "0") + text("Title", "Which is a planet?")
                                     + text("Choice 1", "Mars") + text("Choice 2", "The Moon"));
    // Buttons pair with choices by number, not by position: Button 2 comes first on the page, yet
    // its marks 0 and 1 appear under Choice 2. Each entry here has three line breaks in all. An
    // answer line, indented by one blank, goes in after the first of them.
    EXPECT_EQ(pageexport::plainText(fixture, words),
              "Title: Which is a planet?\r\n\r\n\r\n"
              "Choice 1: Mars\r\n Button (correct when selected)\r\n\r\n"
              "Choice 2: The Moon\r\n Button (correct when not selected)\r\n\r\n"
              "Note: Think twice.\r\n\r\n\r\n");
}

// One row of the table below; page() wraps the objects before the export sees them.
struct AnswerCase {
    const char* what;
    std::string objects;
    std::string expected;
};

TEST(PageTextExport, DescribesEachAnswerKind)
{
    // The marks 0.5, 10 and 9.99 tell numbers from text: compared as text, "9.99" would beat "10"
    // and the answer would be no choice. In the field, fa1 is empty, so it is left out together
    // with its mark, and reading goes on to fa2. Menu items with mark 0 are listed all the same.
    // In the last row the field stands before the button on the page and still loses.
    const AnswerCase cases[] = {
        {"a choice still holding the new text's words exports as empty",
         text("Choice 1", "Type your text here"), "Choice 1: \r\n\r\n\r\n"},
        {"true/false: equal true and false marks read as true",
         text("Choice 1", "Sky is blue") + trueFalseButton("Button 1", "1", "1", "0"),
         "Choice 1: Sky is blue\r\n True/false button (true)\r\n\r\n"},
        {"true/false: false greatest, marks compared as numbers",
         text("Choice 1", "x") + trueFalseButton("Button 1", "0.5", "10", "9.99"),
         "Choice 1: x\r\n True/false button (false)\r\n\r\n"},
        {"true/false: no choice greatest",
         text("Choice 1", "x") + trueFalseButton("Button 1", "-1", "0", "2"),
         "Choice 1: x\r\n True/false button (no choice is correct)\r\n\r\n"},
        {"answer field: its non-empty answers with marks",
         text("Choice 1", "Capital of France?")
             + "<ovField><FieldName>Field 1</FieldName><fAnswers><fa0>Paris</fa0><ft0>1</ft0><fa1></fa1><ft1>0</ft1>"
               "<fa2>paris</fa2><ft2>0.5</ft2></fAnswers></ovField>",
         "Choice 1: Capital of France?\r\n Answer field (Paris, 1; paris, 0.5)\r\n\r\n"},
        {"menu: its items with marks",
         text("Choice 1", "Pick") + "<ovMenu><MenuName>Menu 1</MenuName><mItems><mi0>Red</mi0><mt0>0</mt0>"
                                    "<mi1>Green</mi1><mt1>1</mt1></mItems></ovMenu>",
         "Choice 1: Pick\r\n Menu (Red, 0; Green, 1)\r\n\r\n"},
        {"a button of the same number wins over a field of it",
         text("Choice 1", "x") + "<ovField><FieldName>Field 1</FieldName></ovField>" + selectButton("Button 1", "1", "0"),
         "Choice 1: x\r\n Button (correct when selected)\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageexport::plainText(page(c.objects), words), c.expected) << c.what;
}

TEST(PageTextExport, DescribeTakesOutWhatItFoundAndPutsBackWhatItPassed)
{
    // Text A stands before the wanted choice and Button 1 before the wanted button, so the search
    // has to pass over an object of either kind.
    std::string fixture = page(text("A", "a") + text("Choice 2", "two") + selectButton("Button 1", "1", "0")
                               + selectButton("Button 2", "1", "0"));
    // A name that is not found gives an empty string, and the page must stay usable for the next
    // call.
    EXPECT_EQ(pageexport::describeNamedText(fixture, "Missing", words), "");
    EXPECT_EQ(pageexport::describeNamedText(fixture, "Choice 2", words),
              "Choice 2: two\r\n Button (correct when selected)\r\n\r\n");
    // The call changes the page it is given: the described text and its button are both gone
    // afterwards, so a later pass cannot export them again.
    EXPECT_EQ(fixture.find("Choice 2"), std::string::npos);
    EXPECT_EQ(fixture.find("Button 2"), std::string::npos);
    // What was passed over on the way must still be there, the text here and the button below.
    EXPECT_NE(fixture.find("<textName>A</textName>"), std::string::npos);
    EXPECT_NE(fixture.find("Button 1"), std::string::npos);
}

} // namespace

// Answer fields on the web page: the control of each entry type with its key handling, the
// count-down display, the tick and cross, and the entries of the per-test lists from which the
// control page marks the test, with the accepted answers read as the exam program reads them.
#include "sections.h"

#include "browserharness.h"
#include "filebytes.h"
#include "webjobfixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using webtest::element;
using webtest::signDivs;

// The id given here is not yet the name on the page: the writer adds the field's number among the
// page's fields, counted from 0, so a lone F3 becomes F30.
std::string fieldBlock(const std::string& id, const std::string& tags)
{
    return element("ovField", "<id>" + id + "</id>" + tags);
}

// A field at left 100, top 50, 120 by 24 in 10 point Arial.
const std::string placedField = "<FieldLeft>100</FieldLeft><FieldTop>50</FieldTop><FieldWidth>120</FieldWidth>"
                           "<FieldHeight>24</FieldHeight><FieldFontSize>10</FieldFontSize><FieldFontName>Arial"
                           "</FieldFontName>";

// Writes the fields of one page as soon as it is built, so a test only reads the results. Pass 1
// stands for a question page and pass 0 for a pre-test page; the two fill different lists.
struct FieldsRun : webtest::SectionRun {
    explicit FieldsRun(const std::string& pageText, int pass = 1, bool survey = false)
    {
        // The survey mode, the pass and the page text have to be in place before writeFields,
        // which runs once, here in the constructor.
        web.exporter.surveyMode = survey;
        page.pass = pass;
        page.pageText = pageText;
        writeFields(run, page);
    }
    const std::string& body() const { return page.pageBody; }
    const TestLists& lists() const { return web.lists; }
};

// A key pressed in the field hides the tick and cross that belong to the earlier answer. The names
// carry the key F30, so this text fits only a page whose first field has the id F3.
const std::string hideSigns = "document.getElementById('F30tick').style.visibility = 'hidden'; "
                              "document.getElementById('F30cross').style.visibility = 'hidden'; ";
// Enter (key code 13) moves to the next control of the form that is neither disabled nor hidden,
// and its own effect is cancelled. On the last control nothing gets the focus. Without a form the
// list is empty, the index starts at -1 + 1 = 0 and the loop ends at once.
const std::string enterMovesOn =
    "if (event.keyCode == 13) { event.preventDefault(); var c = this.form ? this.form.elements : [], "
    "i = Array.prototype.indexOf.call(c, this) + 1; while (i < c.length && (c[i].disabled || c[i].type == 'hidden')) "
    "i++; if (i < c.length) c[i].focus(); return false; } ";
// Starts with the quote that closes the onkeydown attribute, so it must directly follow the last
// piece of key handling. Selecting text is allowed while the field has the focus and refused again
// when it loses it; paste and drop are refused throughout.
const std::string focusAndPaste = "\" onfocus=\"document.onselectstart='';\" onblur=\"document.onselectstart="
                                  "new Function('return false');\" onpaste=\"return false;\" ondrop=\"return false;\" ";
// Character codes 34 and 39 are the double and the single quote.
const std::string quotesRefused = "onkeypress=\"return event.charCode != 34 && event.charCode != 39;\" ";
// The key filters make the field read-only to keep a refused key out, and this onkeyup lifts it
// again; without it one wrong key would lock the field. The value stays empty even for a field
// with an initial value, which goes to the list of user answers instead.
const std::string inputEnd = "onkeyup=\"this.readOnly = false;\" type=\"text\" value=\"\">\r";
// The div's id has one 0 more than the control's name F30. Its place and size are those of
// placedField.
const std::string fieldDiv = "<div id=\"F300div\" style=\"position: absolute; top: 50px; left: 100px; width: 120px; "
                             "height: 24px; z-index: 20; visibility: visible; \">\r";

// Follows one fully described question field into the page and the lists. Font style 5 comes out
// as bold and underlined, and the initial value loses its outer blanks, its doubled blank and its
// double quotes on the way to the list.
TEST(Fields, QuestionFieldHasItsControlAnswersMarksAndSigns)
{
    FieldsRun written(fieldBlock("F3", placedField + "<FieldName>Capital</FieldName><FieldResultsText>City</FieldResultsText>"
                                           "<FieldInitialValue>  it's  \"here\" </FieldInitialValue><FieldFontStyle>5"
                                           "</FieldFontStyle><FieldFontColour>clRed</FieldFontColour><FieldBorder>0"
                                           "</FieldBorder><FieldEditType>0</FieldEditType><FieldMarkIfIncorrect>0"
                                           "</FieldMarkIfIncorrect><FieldMarkIfNotSelected>0</FieldMarkIfNotSelected>"
                                           "<fAnswers><fa0>Paris</fa0><ft0>1.00</ft0><fa1>paris</fa1><ft1>0.50</ft1>"
                                           "</fAnswers>"));
    // The signs stand at the field's lower right: top 50 + 24 - 20 = 54 and left 100 + 120 - 10 =
    // 210.
    EXPECT_EQ(written.body(),
              fieldDiv + "<input maxlength=\"300\" name=\"F30\" style=\"width:120px; font-size: 10pt; font-weight: bold; "
                         "text-decoration: underline; font-family: Arial, sans-serif; color: #ff0000; background: #ffffff; "
                         "border: 0px solid; \" onkeydown=\"" + hideSigns + enterMovesOn + focusAndPaste + quotesRefused + inputEnd
                  + "</div>\r" + signDivs("F30", 54, 210));
    const TestLists& lists = written.lists();
    EXPECT_EQ(lists.qElementsListG, "'F30', ");
    EXPECT_EQ(lists.userQAnswersG, "'it\\'s here',");
    EXPECT_EQ(lists.correctAnswersG, "[\"Paris\",\"paris\"],");
    // A row of marks starts with the mark for a wrong answer and the mark for no answer; the marks
    // of the accepted answers follow in slot order. The control page therefore finds the mark of
    // answer slot n at place n + 2.
    EXPECT_EQ(lists.qMarksListG, "[0,0,1.00,0.50],");
    EXPECT_EQ(lists.qElementNamesG, "\"Capital\",");
    EXPECT_EQ(lists.qElementTargetNamesG, "0, ");
    EXPECT_EQ(lists.qTypesListG, "3, ");
    EXPECT_EQ(lists.elementresultstextRow, "elementresultstext\tCity\t");
    EXPECT_EQ(lists.qelementtypesRow, "qelementtypes\t3\t");
    EXPECT_EQ(lists.resultsSpecRecords, "<erText>City</erText><qType>3</qType>");
    EXPECT_EQ(written.page.markedElementCount, 1);
    // A question page leaves the pre-test's list alone; the next test checks the opposite case.
    EXPECT_TRUE(lists.pElementsListG.empty());
}

// A pre-test field asks for something such as a name, so its accepted answers are ignored and it
// does not count as a marked element.
TEST(Fields, PreTestFieldCollectsADetailWithoutMarking)
{
    FieldsRun written(fieldBlock("F3", placedField + "<FieldName>Your \"name\"\\</FieldName><FieldResultsText>Name \"in\"\\\r\nfull"
                                           "</FieldResultsText><FieldInitialValue>-empty45646-</FieldInitialValue>"
                                           "<FieldBorder>0</FieldBorder><fAnswers><fa0>x</fa0><ft0>1</ft0></fAnswers>"),
                      0);
    // Unlike on a question page, the input has no maxlength, its key handling does not touch a
    // tick or cross, and no sign divs follow it.
    EXPECT_EQ(written.body(), fieldDiv + "<input name=\"F30\" style=\"width:120px; font-size: 10pt; font-family: Arial, sans-serif; "
                                         "color: #000000; background: #ffffff; border: 0px; \" onkeydown=\""
                                  + enterMovesOn + focusAndPaste + quotesRefused + inputEnd + "</div>\r");
    const TestLists& lists = written.lists();
    EXPECT_EQ(lists.pElementsListG, "'F30', ");
    EXPECT_EQ(lists.pUserAnswersG, "'',");
    EXPECT_EQ(lists.pElementNamesG, "\"Your name\",");
    // The results text keeps its line break here, written as an escape because a script string
    // cannot span lines, and its double quotes become single ones. The prtext row and the results
    // record below hold the line break itself.
    EXPECT_EQ(lists.pElementResultsTextG, "\"Name \\'in\\'\\r\\nfull\",");
    EXPECT_EQ(lists.prtextRow, "prtext\tName 'in'\r\nfull\t");
    EXPECT_EQ(lists.resultsSpecRecords, "<erText>Name 'in'\r\nfull</erText>");
    EXPECT_EQ(lists.pElementTargetNamesG, "0, ");
    EXPECT_EQ(lists.pTypesListG, "3, ");
    EXPECT_EQ(written.page.markedElementCount, 0);
    // The block does carry an accepted answer with a mark, so empty lists show that the pass
    // decides and not the lack of answers.
    for (const std::string* list : {&lists.qElementsListG, &lists.correctAnswersG, &lists.qMarksListG, &lists.userQAnswersG})
        EXPECT_TRUE(list->empty()) << *list;
}

// The entry type decides the type code, the control, Enter and the key filter.
TEST(Fields, EntryTypes)
{
    // The list and the key code are both wrapped in commas so that whole numbers are compared:
    // without them key 10 would be found inside 100. A key not in the list is cancelled and makes
    // the field read-only until it is released.
    const std::string whole = "\tif ((',8,9,37,39,47,48,49,50,51,52,53,54,55,56,57,96,97,98,99,100,101,102,103,104,105,"
                              "109,189,').search(',' + event.keyCode + ',') < 0) { event.returnValue = false; "
                              "this.readOnly = true; } ";
    // The same list as for whole numbers with 110 and 190 added, the two keys for the decimal
    // point.
    const std::string decimal = "\tif ((',8,9,37,39,47,48,49,50,51,52,53,54,55,56,57,96,97,98,99,100,101,102,103,104,105,"
                                "109,110,190,189,').search(',' + event.keyCode + ',') < 0) { event.returnValue = false; "
                                "this.readOnly = true; } ";
    const std::string noBlanks = "if (event.keyCode == 32) {event.returnValue = false; this.readOnly = true; }";
    // The key list alone would let 1.2.3 through; this refuses a point once the value holds one.
    const std::string onePoint = "if ((event.keyCode == 110 || event.keyCode == 190) && this.value.indexOf('.') >= 0) "
                                 "{ event.returnValue = false; this.readOnly = true; } ";
    // A minus is taken only with the caret at the very start and only if the value has none yet.
    // In 12 with the caret after the 1 it is refused by position, in -5 with the caret in front by
    // the minus already there.
    const std::string minusInFront = "if ((event.keyCode == 109 || event.keyCode == 189) && (this.selectionStart > 0 || "
                                     "this.value.indexOf('-') >= 0)) { event.returnValue = false; this.readOnly = true; } ";
    const std::string decimalNumber = decimal + onePoint + minusInFront;
    const std::string wholeNumber = whole + minusInFront;
    // The type code is the entry type plus 3, so FieldEditType 2 gives 5. FieldEditType wins over
    // editRestriction unless it is missing or negative; editRestriction 1, 2 and 3 then stand for
    // entry types 2, 3 and 4, and 0 for plain text.
    struct Case {
        std::string tags;
        const char* type;
        std::string filter;
        std::string quotes; // texts refuse quotes
    };
    // The last row reaches past a 32-bit int: 2147483647 + 3 has to come out as 2147483650 and not
    // wrap to a negative number. Types above 4 get a plain input without a key filter and without
    // the refusal of quotes.
    const Case cases[] = {
        {"", "3", "", quotesRefused},
        {"<FieldEditType>0</FieldEditType><editRestriction>2</editRestriction>", "3", "", quotesRefused},
        {"<FieldEditType>1</FieldEditType>", "4", noBlanks, quotesRefused},
        {"<FieldEditType>2</FieldEditType>", "5", decimalNumber, ""},
        {"<FieldEditType>3</FieldEditType>", "6", wholeNumber, ""},
        {"<editRestriction>1</editRestriction>", "5", decimalNumber, ""},
        {"<FieldEditType>-1</FieldEditType><editRestriction>2</editRestriction>", "6", wholeNumber, ""},
        {"<editRestriction>0</editRestriction>", "3", "", quotesRefused},
        {"<FieldEditType>9</FieldEditType>", "12", "", ""},
        {"<FieldEditType>2147483647</FieldEditType>", "2147483650", "", ""},
    };
    for (const Case& c : cases) {
        FieldsRun written(fieldBlock("F3", placedField + c.tags));
        EXPECT_EQ(written.lists().qTypesListG, std::string(c.type) + ", ") << c.tags;
        EXPECT_NE(written.body().find("<input maxlength=\"300\" name=\"F30\" style=\"width:120px; font-size"),
                  std::string::npos)
            << c.tags;
        // Searching for the joined text also fixes the order: hiding the signs, then Enter, then
        // the filter, with nothing in between.
        EXPECT_NE(written.body().find("onkeydown=\"" + hideSigns + enterMovesOn + c.filter + focusAndPaste + c.quotes + inputEnd),
                  std::string::npos)
            << c.tags;
    }

    // A multi-line field: a text area of its height where Enter stays a line break.
    for (const auto& [tags, height] : {std::pair<std::string, const char*>{"<FieldEditType>4</FieldEditType>", "24"},
                                       {"<editRestriction>3</editRestriction>", "24"},
                                       {"<FieldEditType>4</FieldEditType><FieldHeight>x</FieldHeight>", "21"}}) {
        // The case's tags stand before placedField, so in the third case the height x comes ahead
        // of the valid 24. The expected 21 shows that the first tag counts and that an unreadable
        // height falls back to 21.
        FieldsRun written(fieldBlock("F3", tags + placedField));
        EXPECT_NE(written.body().find("<textarea cols=\"40\" rows=\"4\" name=\"F30\" style=\"width:120px; height:"
                                      + std::string(height) + "px; font-size: 10pt; "),
                  std::string::npos)
            << tags;
        // The piece that moves on with Enter is absent here, since it would cancel the line break.
        EXPECT_NE(written.body().find("onkeydown=\"" + hideSigns + focusAndPaste + quotesRefused + "></textarea>\r</div>\r"),
                  std::string::npos)
            << tags;
        EXPECT_EQ(written.lists().qTypesListG, "7, ");
    }
}

// The accepted answers and their marks, from fAnswers or the older answer tags.
TEST(Fields, AnswerTable)
{
    // The marks for a wrong answer (-1) and for no answer (0), shared by most cases so that their
    // rows of marks start with -1,0 and differ only in what follows.
    const std::string lost = "<FieldMarkIfIncorrect>-1</FieldMarkIfIncorrect><FieldMarkIfNotSelected>0"
                             "</FieldMarkIfNotSelected>";
    // Slots without an answer are filled to keep answers and marks in step. With answers in slots
    // 2 and 150, slots 3 to 149 give 147 empty texts and 147 zeros. The older tags count from 1,
    // so FieldAnswer20 lands in slot 19 and FieldAnswer0 is ignored. With useRange the first two
    // older answers become one answer, 10-20, with one mark.
    struct Case {
        const char* name;
        std::string tags;
        std::string answers;
        std::string marks;
    };
    // One entry per slot up to the last one used, so that the control page marks by slot.
    const Case cases[] = {
        {"decimal mark", lost + "<fAnswers><fa0>12</fa0><ft0>1.5</ft0></fAnswers>", "[\"12\"],", "[-1,0,1.5],"},
        {"line break", lost + "<fAnswers><fa0>two\r\nlines</fa0><ft0>1</ft0></fAnswers>", "[\"two lines\"],", "[-1,0,1],"},
        {"slot 150 after a gap", lost + "<fAnswers><fa2>a</fa2><ft2>1</ft2><fa150>b</fa150><ft150>2</ft150></fAnswers>",
         "[\"\",\"\",\"a\"," + webtest::repeated("\"\",", 147) + "\"b\"],", "[-1,0,0,0,1," + webtest::repeated("0,", 147) + "2],"},
        {"marks cleaned", lost + "<fAnswers><fa0>a</fa0><fa1>b</fa1><ft1>x2]y</ft1><fa2>c</fa2><ft2>1.2.3</ft2>"
                                 "<fa3>d</fa3><ft3>007</ft3></fAnswers>",
         "[\"a\",\"b\",\"c\",\"d\"],", "[-1,0,0,2,0,7],"},
        {"a mark without an answer", lost + "<fAnswers><ft0>5</ft0><fa1>a</fa1><ft1>1</ft1></fAnswers>", "[\"\",\"a\"],",
         "[-1,0,5,1],"},
        {"no answers", lost, "[],", "[-1,0],"},
        {"marks without answers missing", "", "[],", "[,],"},
        {"both marks without an answer missing", "<fAnswers><fa0>a</fa0><ft0>1</ft0></fAnswers>", "[\"a\"],", "[,,1],"},
        {"missing mark if incorrect", "<FieldMarkIfNotSelected>0</FieldMarkIfNotSelected><fAnswers><fa0>a</fa0>"
                                      "<ft0>1</ft0></fAnswers>",
         "[\"a\"],", "[,0,1],"},
        {"older answers", lost + "<FieldAnswer1>red</FieldAnswer1><FieldAnswer2>-empty45646-</FieldAnswer2><FieldAnswer3>"
                                 "blue</FieldAnswer3><FieldAnswer20>last</FieldAnswer20><FieldAnswer0>none</FieldAnswer0>"
                                 "<FieldMarkIfCorrect>2</FieldMarkIfCorrect>",
         "[\"red\",\"\",\"blue\"," + webtest::repeated("\"\",", 16) + "\"last\"],", "[-1,0,2,0,2," + webtest::repeated("0,", 16) + "2],"},
        {"older decimal mark", lost + "<FieldAnswer1>red</FieldAnswer1><FieldMarkIfCorrect>1.5</FieldMarkIfCorrect>",
         "[\"red\"],", "[-1,0,1.5],"},
        {"older answer without a mark", lost + "<FieldAnswer1>red</FieldAnswer1>", "[\"red\"],", "[-1,0,0],"},
        {"older range", lost + "<useRange>1</useRange><FieldAnswer1>10</FieldAnswer1><FieldAnswer2>20</FieldAnswer2>"
                               "<FieldAnswer3>30</FieldAnswer3><FieldMarkIfCorrect>2</FieldMarkIfCorrect>",
         "[\"10-20\"],", "[-1,0,2],"},
        {"fAnswers before older answers", lost + "<fAnswers><fa0>new</fa0><ft0>1</ft0></fAnswers><FieldAnswer1>old"
                                                 "</FieldAnswer1><FieldMarkIfCorrect>2</FieldMarkIfCorrect>",
         "[\"new\"],", "[-1,0,1],"},
        {"an emptied list keeps the older answers out", lost + "<fAnswers> </fAnswers><FieldAnswer1>old</FieldAnswer1>",
         "[],", "[-1,0],"},
        {"marks read as numbers", "<FieldMarkIfIncorrect>1];alert(1)//</FieldMarkIfIncorrect><FieldMarkIfNotSelected>"
                                  "-0.5</FieldMarkIfNotSelected>",
         "[],", "[11,-0.5],"},
    };
    // Marks land in the script without quotes, so they must be numbers: x2]y is reduced to 2, 007
    // to 7, and 1.2.3, which is still no number, to 0. A missing mark for a wrong or a missing
    // answer leaves its place empty, while a missing mark of an accepted answer becomes 0.
    for (const Case& c : cases) {
        FieldsRun written(fieldBlock("F3", c.tags));
        EXPECT_EQ(written.lists().correctAnswersG, c.answers) << c.name;
        EXPECT_EQ(written.lists().qMarksListG, c.marks) << c.name;
    }
}

// The name ovCountDown turns a question field into a read-only display, whatever its entry type:
// even type 4 gives no text area. Nobody answers it, so neither its accepted answers nor its name
// reach the lists.
TEST(Fields, CountDownOnAQuestionPageIsADisplayOnly)
{
    for (const char* type : {"0", "2", "4"}) {
        FieldsRun written(fieldBlock("F3", placedField + "<FieldName>ovCountDown</FieldName><FieldEditType>" + type
                                          + "</FieldEditType><fAnswers><fa0>x</fa0><ft0>1</ft0></fAnswers>"));
        EXPECT_EQ(written.body(), fieldDiv + "<input maxlength=\"300\" name=\"ovCountDown\" style=\"width:120px; "
                                             "font-size: 10pt; font-family: Arial, sans-serif; color: #000000; background: #ffffff; "
                                             "\" readonly >\r</div>\r")
            << type;
        const TestLists& lists = written.lists();
        for (const std::string* list : {&lists.qElementsListG, &lists.qTypesListG, &lists.userQAnswersG,
                                        &lists.correctAnswersG, &lists.qMarksListG, &lists.qElementNamesG,
                                        &lists.qElementTargetNamesG, &lists.resultsSpecRecords})
            EXPECT_TRUE(list->empty()) << *list;
        // This row begins with its own name and a tab from the start, so the bare name is its
        // untouched state and it cannot be checked for emptiness like the lists above.
        EXPECT_EQ(lists.qelementtypesRow, "qelementtypes\t");
        EXPECT_EQ(written.page.markedElementCount, 0);
    }

    // The next field still counts the count-down among the page's fields.
    FieldsRun two(fieldBlock("F3", "<FieldName>ovCountDown</FieldName>") + fieldBlock("F4", "<FieldName>ovCountdown</FieldName>"));
    // The key is the id F4 plus the number 1, as the count-down took number 0. The second name has
    // a small d, so it is an ordinary, marked field: the name is compared with its exact case.
    EXPECT_EQ(two.lists().qElementsListG, "'F41', ");
    EXPECT_EQ(two.page.markedElementCount, 1);

    // On a pre-test page the name has no special meaning; the field keeps its key, can be edited
    // and is listed under that name.
    FieldsRun preTest(fieldBlock("F3", placedField + "<FieldName>ovCountDown</FieldName>"), 0);
    EXPECT_NE(preTest.body().find("<input name=\"F30\" "), std::string::npos);
    EXPECT_NE(preTest.body().find(inputEnd), std::string::npos);
    EXPECT_EQ(preTest.lists().pElementNamesG, "\"ovCountDown\",");
}

TEST(Fields, SignsFollowThePageAndTheSurvey)
{
    // The sign files are tags of the page, outside the field's block. The folder is dropped and
    // the blank becomes an underscore, as in ok_mark.gif; a value of 0 means the standard cross.
    FieldsRun own(fieldBlock("F3", placedField) + "<tickFileAbs>C:\\pics\\ok mark.gif</tickFileAbs><crossFileAbs>0</crossFileAbs>");
    EXPECT_TRUE(own.body().ends_with(signDivs("F30", 54, 210, "ok_mark.gif", "cross.gif"))) << own.body();

    // With no readable place or size, zeros go into the same sums: 0 + 0 - 20 = -20 for the top
    // and 0 + 0 - 10 = -10 for the left. An empty file name gives the standard tick.
    FieldsRun unplaced(fieldBlock("F3", "<FieldTop>x</FieldTop>") + "<tickFileAbs></tickFileAbs>");
    EXPECT_TRUE(unplaced.body().ends_with(signDivs("F30", -20, -10))) << unplaced.body();

    // A survey writes no signs, so the key handling must not mention them either: looking up a
    // missing element gives null, and the script error would stop the handler before it reached
    // Enter.
    FieldsRun survey(fieldBlock("F3", placedField + "<fAnswers><fa0>x</fa0><ft0>1</ft0></fAnswers>"), 1, true);
    EXPECT_EQ(survey.body().find("tick"), std::string::npos);
    EXPECT_EQ(survey.body().find("cross"), std::string::npos);
    EXPECT_NE(survey.body().find("onkeydown=\"" + enterMovesOn + focusAndPaste), std::string::npos);
    EXPECT_EQ(survey.lists().qElementsListG, "'F30', ") << "a survey still lists its fields";
    EXPECT_EQ(survey.lists().correctAnswersG, "[\"x\"],");
}

// Names, results texts, initial values and ids as they reach the lists and the page.
TEST(Fields, TextsAreCleanedWhereTheyLand)
{
    // The same kind of text is cleaned differently by destination: the name and the initial value
    // are written as script strings, the results text as a field of a row parted by tabs.
    struct Case {
        std::string tags;
        const char *listedName, *listedInitial, *resultsRow;
    };
    // The -empty45646- mark empties the initial value and the results text but stays as it is in a
    // name. A name loses its double quotes and backslashes, while an initial value keeps its
    // backslash in escaped form. In the results row a tab inside the text is dropped, since it
    // would start a new column, and a line break becomes a blank.
    const Case cases[] = {
        {"<FieldName>-empty45646-</FieldName><FieldResultsText>-empty45646-</FieldResultsText><FieldInitialValue>"
         "-empty45646-</FieldInitialValue>",
         "\"-empty45646-\",", "'',", "elementresultstext\t\t"},
        {"<FieldName>Say \"hi\" \\now</FieldName><FieldResultsText>He said \"no\"\r\nthen\tleft\\</FieldResultsText>",
         "\"Say hi now\",", "'',", "elementresultstext\tHe said 'no' thenleft\t"},
        {"<FieldName>a'b</script></FieldName><FieldResultsText><b>&</FieldResultsText><FieldInitialValue>\\'</script>"
         "</FieldInitialValue>",
         "\"a\\'b<\\/script>\",", "'\\\\\\'<\\/script>',", "elementresultstext\t&lt;b&gt;&amp;\t"},
    };
    for (const Case& c : cases) {
        FieldsRun written(fieldBlock("F3", c.tags));
        EXPECT_EQ(written.lists().qElementNamesG, c.listedName) << c.tags;
        EXPECT_EQ(written.lists().userQAnswersG, c.listedInitial) << c.tags;
        EXPECT_EQ(written.lists().elementresultstextRow, c.resultsRow) << c.tags;
    }

    // An id inside an event attribute is read twice, first as HTML and then as script, so it is
    // escaped for the script first and for HTML after that. In the list, which is script alone,
    // the same id has just the script's escapes.
    FieldsRun hostile(fieldBlock("F\"'<x", "<FieldTop>1\"><script></FieldTop><FieldFontName>a\";x</FieldFontName>"));
    EXPECT_EQ(hostile.body().find("<script"), std::string::npos) << hostile.body();
    EXPECT_NE(hostile.body().find("name=\"F&quot;&#39;&lt;x0\""), std::string::npos) << hostile.body();
    EXPECT_NE(hostile.body().find("getElementById('F\\&quot;\\&#39;&lt;x0tick')"), std::string::npos) << hostile.body();
    EXPECT_NE(hostile.body().find("font-family: a&quot;;x, sans-serif; "), std::string::npos) << hostile.body();
    EXPECT_EQ(hostile.lists().qElementsListG, "'F\\\"\\'<x0', ");
}

// The number in a key counts fields and skips menus and buttons: F9 is the fourth block but the
// second field, hence F91.
TEST(Fields, KeysCountFieldsOnlyAndAPageTakesOneHundred)
{
    FieldsRun two(element("ovMenu", "<id>M1</id>") + fieldBlock("F1", "") + element("ovButton", "<id>B1</id>") + fieldBlock("F9", ""));
    EXPECT_EQ(two.lists().qElementsListG, "'F10', 'F91', ");
    EXPECT_NE(two.page.pageText.find("<id>M1</id>"), std::string::npos) << "other blocks stay for their sections";

    std::string many;
    // The x parts the id from the number that follows it, so that a search for F100x cannot hit
    // the key of another field. Numbers run from 0 to 99, which makes F99x the last field written.
    for (int n = 0; n < 101; ++n)
        many += fieldBlock("F" + std::to_string(n) + "x", "");
    FieldsRun full(many);
    EXPECT_NE(full.lists().qElementsListG.find("'F99x99', "), std::string::npos);
    EXPECT_EQ(full.lists().qElementsListG.find("F100x"), std::string::npos);
    EXPECT_EQ(full.body().find("F100x"), std::string::npos);
    EXPECT_EQ(full.page.markedElementCount, 100);
}

// The blocks a control script needs to parse, and one that hands back the accepted answers (the
// renaming of the script's identifiers renames the list inside it too).
class AnswerTemplates : public webtest::FakeTemplates {
public:
    // Gives script blocks of its own for a few names and leaves the others to FakeTemplates;
    // blocks of a kind other than j are empty here.
    std::string scriptBlock(char kind, std::string_view name) override
    {
        if (kind != 'j')
            return "";
        if (name == "1a")
            return "function zzkeep() { return correctAnswersG; }\r\n";
        // The braces have to balance across the blocks and the writer's own text, or node would
        // refuse the script for a reason unrelated to the answers.
        if (name == "10a" || name == "17a") // parts that the writer closes
            return "function part" + std::string(name) + "() {\r\n";
        if (name == "14a") // a function the writer opens
            return "}\r\n";
        return FakeTemplates::scriptBlock(kind, name);
    }
};

// An accepted answer with quotes, a backslash, "</script>" and a line break leaves the control
// script whole: node parses it, and in the browser the list holds the answer as stored (its line
// break a blank).
TEST(Fields, AcceptedAnswersCannotBreakTheControlScript)
{
    // The stored text gathers what could end a script string or the script element itself: both
    // kinds of quotes, a backslash, a closing script tag, a comment opener and a line break.
    const std::string stored = "It's \"x\" \\ </script><!-- \r\nend";
    webtest::WebJobFixture web;
    AnswerTemplates templates;
    web.job.templates = &templates;
    // The second answer is a lone backslash, which would escape its own closing quote if it were
    // written as it is.
    web.setPages({}, {webtest::preparedPage("", fieldBlock("F1", "<fAnswers><fa0>" + stored + "</fa0><ft0>1</ft0>"
                                                                  "<fa1>\\</fa1><ft1>2</ft1></fAnswers>"))});
    ASSERT_TRUE(web.write().unwritten.empty());

    const std::string page = filebytes::read(web.resourceFolder() + "control.htm").value_or("");
    const std::string open = "<script type=\"text/javascript\">\r";
    const std::size_t start = page.find(open) + open.size();
    const std::size_t end = page.find("</script>\r</head>");
    ASSERT_LT(start, end) << page;
    // The first closing tag after the start must be the one before the end of the head. One copied
    // unchanged from the answer would be found earlier and cut the script there.
    EXPECT_EQ(page.find("</script>", start), end) << "nothing closes the script early";
    // Node reads script and not HTML, so the part between the tags goes into a file of its own.
    // With --check it is parsed without being run, so no browser objects are needed.
    const std::string script = web.outputFolder() + "control.js";
    ASSERT_TRUE(filebytes::write(script, page.substr(start, end - start)).ok);
    QProcess node;
    node.start("node", {"--check", QString::fromStdString(script)});
    ASSERT_TRUE(node.waitForFinished(30000)) << "node is installed by scripts/install-deps.sh";
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();

    testenv::BrowserHarness& browser = testenv::browser(web.resourceFolder());
    ASSERT_TRUE(browser.ready()) << browser.error();
    browser.load(browser.url("control.htm"));
    // The lists nest as pages, then fields, then accepted answers, which gives the three brackets.
    // The two blanks before end are the stored blank and the one that replaces the line break.
    EXPECT_EQ(browser.evaluate("return zzkeep();"), "[[[\"It's \\\"x\\\" \\\\ </script><!--  end\",\"\\\\\"]]]");
}

// Fields and menus go on the pages of a web test only; on a pre-test page the menus come first.
TEST(FieldsAndMenus, WrittenInTheirOrderOnThePagesOfAWebTestOnly)
{
    // Both pages get the same text with the menu in front, so the field coming first on the
    // question page is due to the writer and not to the order of the blocks. Menus and fields are
    // numbered apart, so each starts at 0: M10 and F10.
    const std::string objects = element("ovMenu", "<id>M1</id><mItems><mi0>a</mi0></mItems>") + fieldBlock("F1", "");
    webtest::WebJobFixture web;
    web.setPages({webtest::preparedPage("", objects)}, {webtest::preparedPage("", objects)});
    ASSERT_TRUE(web.write().unwritten.empty());
    const std::string preTest = filebytes::read(web.resourceFolder() + "p0.htm").value_or("");
    const std::string question = filebytes::read(web.resourceFolder() + "q0.htm").value_or("");
    EXPECT_LT(preTest.find("<select name=\"M10\""), preTest.find("<input name=\"F10\""));
    EXPECT_LT(question.find("<input maxlength=\"300\" name=\"F10\""), question.find("<select name=\"M10\""));
    EXPECT_EQ(web.lists.pElementsListG, "['M10', 'F10'], ");
    EXPECT_EQ(web.lists.qElementsListG, "['F10', 'M10'], ");

    // Without a resource folder the test is written as a single page, handed back as html.
    web.exporter.resourceFolder.clear();
    const std::string single = web.write().html;
    EXPECT_NE(single.find("</html>"), std::string::npos);
    for (const char* markup : {"<input", "<select", "<textarea", "F10", "M10"})
        EXPECT_EQ(single.find(markup), std::string::npos) << markup;
    // The first write put both keys, which end in 10, into this list. Their absence shows that
    // write() starts the lists afresh as well as leaving the fields out.
    EXPECT_EQ(web.lists.qElementsListG.find("10"), std::string::npos) << web.lists.qElementsListG;
}

} // namespace

// Writes the page templates of the program folder through the suite's file envelope: those of
// the "Templates" folder, the pages File New starts from, those of "SimpleTemplates/
// Conversion", the pages old simple sets are converted into, those of "TemplatesSimple", the
// pages the simple set editor's new questions start from, "Settings/Contents.ovq", the page the
// engine makes a course's contents from, and "Examples/Simple", the simple set editor's example
// set (its pages made from the simple templates):
//   maketemplates <program folder>
// A template is one entry of the tables below: its folder, name, page settings and objects, each
// object made from its kind's default property text with the values that differ. Only kinds
// that exist can stand in a template. Each page is written as the editor saves it, so that
// opening one as a template gives nothing to write back.
#include "answerlist.h"
#include "dragtargets.h"
#include "editorpagefile.h"
#include "fieldentry.h"
#include "menumarking.h"
#include "newlistsettings.h"
#include "ovbackground.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovfile.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "questionpage.h"
#include "tagtext.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<const char*, std::string>>;

struct TemplateObject {
    const char* kind;
    std::string props;
};

struct PageTemplate {
    const char* folder; // in the program folder
    std::string name;
    Values settings;    // changed from a new page's
    std::vector<TemplateObject> objects;
};

std::string withValues(std::string props, const Values& values)
{
    for (const auto& [tag, value] : values)
        props = setTag(props, tag, value);
    return props;
}

TemplateObject shape(const char* id, const char* name, const Values& values)
{
    return {"ovShape", withValues(ovShape::defaultProps(), values) + "<id>" + id + "</id><ShapeName>" + name + "</ShapeName>"};
}

// Where the longest texts end on the page.
constexpr int rightEdge = 600;

// A text from left to right whose height follows its words (the default height -1).
TemplateObject text(const std::string& id, const std::string& name, const std::string& shown, int left, int top,
                    int right)
{
    return {"ovText", withValues(ovText::defaultProps("0", shown), {{"textLeft", std::to_string(left)},
                                                                     {"textTop", std::to_string(top)},
                                                                     {"textWidth", std::to_string(right - left)}}) +
                          "<id>" + id + "</id><textName>" + name + "</textName>"};
}

TemplateObject button(const std::string& id, const std::string& name, const Values& values)
{
    return {"ovButton", withValues(ovButton::defaultProps(), values) + "<id>" + id + "</id><ButtonName>" + name + "</ButtonName>"};
}

// A select button at the start of answer row k (from 0), right when selected or not.
TemplateObject choice(int k, bool right)
{
    static const char* const ids[] = {"B00000000001", "B00000000002", "B00000000003", "B00000000004"};
    static const char* const names[] = {"Choice A", "Choice B", "Choice C", "Choice D"};
    return button(ids[k], names[k], {{"buttonLeft", "30"}, {"buttonTop", std::to_string(90 + 60 * k)},
                                     {"buttonMarkIfSelected", right ? "1" : "0"}});
}

TemplateObject answerText(int k)
{
    static const char* const ids[] = {"T00000000002", "T00000000003", "T00000000004", "T00000000005"};
    static const char* const names[] = {"Answer A", "Answer B", "Answer C", "Answer D"};
    return text(ids[k], names[k], names[k], 70, 92 + 60 * k, rightEdge);
}

// An answer field without answers yet, stored as the field itself stores an empty list.
TemplateObject field(const std::string& id, const std::string& name, const Values& values)
{
    const std::string noAnswers = marking::writeAnswerList({}, marking::fieldListTags);
    Values all = values;
    all.emplace_back("fAnswers", noAnswers);
    return {"ovField", withValues(ovField::defaultProps(), all) + "<id>" + id + "</id><FieldName>" + name + "</FieldName>"};
}

// Row k (from 0) of a drag-and-drop page: its place is a labelled box on the right, the target
// of the item at the row's start, which scores a mark there.
constexpr int placeLeft = 380;
constexpr int rowTop(int k)
{
    return 90 + 60 * k;
}

TemplateObject dragItem(int k)
{
    static const char* const ids[] = {"D00000000001", "D00000000002"};
    static const char* const names[] = {"Item 1", "Item 2"};
    static const char* const places[] = {"Place 1", "Place 2"};
    marking::DragTargets targets;
    targets.names[0] = places[k];
    targets.marks[0] = "1";
    targets.rects[0] = {placeLeft, rowTop(k) - 5, 110, 40};
    return {"ovDrag", withValues(ovDrag::defaultProps(), {{"DragLeft", "30"}, {"DragTop", std::to_string(rowTop(k))},
                                                          {"targets", marking::writeTargets(targets)}}) +
                          "<id>" + ids[k] + "</id><DragName>" + names[k] + "</DragName>"};
}

TemplateObject placeText(int k)
{
    static const char* const ids[] = {"T00000000002", "T00000000003"};
    static const char* const names[] = {"Place 1", "Place 2"};
    return text(ids[k], names[k], names[k], 300, rowTop(k) + 2, placeLeft - 10);
}

TemplateObject placeBox(int k)
{
    static const char* const ids[] = {"S00000000001", "S00000000002"};
    static const char* const names[] = {"Place box 1", "Place box 2"};
    return shape(ids[k], names[k],
                 {{"ShapeLeft", std::to_string(placeLeft)}, {"ShapeTop", std::to_string(rowTop(k) - 5)},
                  {"ShapeWidth", "110"}, {"ShapeHeight", "40"}, {"ShapePenColour", "clGray"},
                  {"ShapeTransparent", "1"}, {"SStyle", "1"}});
}

constexpr const char* pageTemplates = "Templates";
constexpr const char* questionTemplates = "Templates/Questions";
constexpr const char* conversionTemplates = "SimpleTemplates/Conversion";
constexpr const char* engineSettings = "Settings";

const std::vector<PageTemplate> templates = {
    {pageTemplates, "Blank page with frame", {},
     // The frame is an outline: it ends 10 pixels above the exam window's control panel.
     {shape("S00000000001", "Frame",
            {{"ShapeLeft", "10"}, {"ShapeTop", "10"}, {"ShapeWidth", "620"}, {"ShapeHeight", "388"},
             {"ShapeShape", "1"}, {"ShapePenWidth", "2"}, {"ShapePenColour", "clNavy"}, {"ShapeStyle", "1"},
             {"ShapeTransparent", "1"}, {"ShapeLayer", "9"}, {"SStyle", "1"}}),
      shape("S00000000002", "Title bar",
            {{"ShapeLeft", "10"}, {"ShapeTop", "10"}, {"ShapeWidth", "620"}, {"ShapeHeight", "50"},
             {"ShapeShape", "1"}, {"ShapePenWidth", "0"}, {"ShapeColor", "clNavy"}, {"ShapeLayer", "8"},
             {"SStyle", "1"}})}},
    {questionTemplates, "Multiple choice", {{"numSelections", "1"}},
     {text("T00000000001", "Question", "Type the question here, and an answer beside each button.", 20, 20,
           rightEdge),
      choice(0, true), answerText(0), choice(1, false), answerText(1), choice(2, false), answerText(2),
      choice(3, false), answerText(3)}},
    {questionTemplates, "True or false", {},
     {text("T00000000001", "Statement", "Type a statement here: the left half of the button says it is true, "
                                        "the right half that it is false.",
           20, 20, rightEdge),
      button("B00000000001", "True or false", {{"buttonLeft", "30"}, {"buttonTop", "90"}, {"buttonType", "1"}})}},
    {questionTemplates, "Text entry", {},
     {text("T00000000001", "Question", "Type the question here, and the answers it accepts in the field's list.", 20,
           20, rightEdge),
      text("T00000000002", "Answer label", "Answer:", 30, 92, 95),
      field("F00000000001", "Answer", {{"FieldLeft", "100"}, {"FieldTop", "90"}, {"FieldWidth", "300"}})}},
    {questionTemplates, "Drag and drop", {},
     {text("T00000000001", "Question", "Type the question here: each item is dragged onto its place.", 20, 20,
           rightEdge),
      placeBox(0), placeText(0), dragItem(0), placeBox(1), placeText(1), dragItem(1)}},
};

// The conversion's templates. The converter finds their objects by name: the start page's texts
// "TestName" and "ExaminerName"; on a question page the text "Title", and for each answer row k
// the text "Choice k" with the button "Button k" or the field "Answer k" (the English editor's
// text 383: other languages need templates of their own).
std::string idOf(char prefix, int n)
{
    std::string digits = std::to_string(n);
    return prefix + std::string(11 - digits.size(), '0') + digits;
}

TemplateObject styled(TemplateObject object, const Values& values)
{
    object.props = withValues(std::move(object.props), values);
    return object;
}

TemplateObject titleText()
{
    return styled(text(idOf('T', 1), "Title", "Title", 20, 20, rightEdge), {{"ovFontSize", "12"}, {"ovBold", "1"}});
}

constexpr int conversionRowTop(int k)
{
    return 90 + 70 * (k - 1);
}

TemplateObject choiceText(int k, int left, int right)
{
    const std::string name = "Choice " + std::to_string(k);
    return text(idOf('T', k + 1), name, name, left, conversionRowTop(k) + 4, right);
}

PageTemplate startTemplate()
{
    return {conversionTemplates, "pretest", {{"isPreTest", "1"}},
            {styled(text(idOf('T', 1), "TestName", "Test name", 40, 140, rightEdge), {{"ovFontSize", "20"}, {"ovBold", "1"}}),
             styled(text(idOf('T', 2), "ExaminerName", "Examiner name", 40, 210, rightEdge), {{"ovFontSize", "12"}})}};
}

// The objects of answer row k (from 1), in a column that ends at right.
using Row = std::function<std::vector<TemplateObject>(int k, int right)>;

// Row k of an "mc" template: a select button with the choice beside it. Only the first choice is
// right, so that a page whose marks were never set does not score every answer.
std::vector<TemplateObject> choiceRow(int k, int right)
{
    return {button(idOf('B', k), "Button " + std::to_string(k),
                   {{"buttonLeft", "30"}, {"buttonTop", std::to_string(conversionRowTop(k))},
                    {"buttonMarkIfSelected", k == 1 ? "1" : "0"}}),
            choiceText(k, 70, right)};
}

// Row k of a "tf" template: a statement with its true-or-false button at the end. The statements
// are true and false by turns, so that neither answering everything true nor everything false
// scores a page whose marks were never set.
std::vector<TemplateObject> trueFalseRow(int k, int right)
{
    const bool isTrue = k % 2 == 1;
    const int buttonLeft = right - 140;
    return {choiceText(k, 30, buttonLeft - 20),
            button(idOf('B', k), "Button " + std::to_string(k),
                   {{"buttonLeft", std::to_string(buttonLeft)}, {"buttonTop", std::to_string(conversionRowTop(k))},
                    {"buttonType", "1"}, {"buttonMarkIfTrueSelected", isTrue ? "1" : "0"},
                    {"buttonMarkIfFalseSelected", isTrue ? "0" : "1"}})};
}

// Row k of a "tx" template: a prompt with its answer field at the end.
std::vector<TemplateObject> entryRow(int k, int right)
{
    return {choiceText(k, 30, right - 270),
            field(idOf('F', k), "Answer " + std::to_string(k),
                  {{"FieldLeft", std::to_string(right - 250)}, {"FieldTop", std::to_string(conversionRowTop(k))},
                   {"FieldWidth", "250"}})};
}

// The template kind followed by items: the title, then items rows.
PageTemplate questionTemplate(const std::string& kind, int items, const Values& settings, const Row& row)
{
    PageTemplate page{conversionTemplates, kind + std::to_string(items), settings, {titleText()}};
    for (int k = 1; k <= items; ++k)
        for (TemplateObject& object : row(k, rightEdge))
            page.objects.push_back(std::move(object));
    return page;
}

std::vector<PageTemplate> conversionTemplateTable()
{
    std::vector<PageTemplate> pages = {startTemplate()};
    for (int items = 2; items <= 4; ++items)
        pages.push_back(questionTemplate("mc", items, {{"numSelections", "1"}}, choiceRow));
    for (int items = 1; items <= 4; ++items) {
        pages.push_back(questionTemplate("tf", items, {}, trueFalseRow));
        pages.push_back(questionTemplate("tx", items, {}, entryRow));
    }
    return pages;
}

// The simple set editor's templates. It edits a page by the names of its objects: the text
// "Title" is the question, for each answer row k the text "Choice k" with the button "Button k",
// the menu "Menu k" or the field "Field k" beside it, and a field "Essay" a free answer. A
// template's name starts with a number and a blank, which new pages leave out of their names.
constexpr const char* simpleTemplates = "TemplatesSimple";
constexpr const char* pictureTemplates = "TemplatesSimple/Pictures";

TemplateObject questionTitle(const std::string& shown)
{
    return styled(text(idOf('T', 1), "Title", shown, 20, 20, rightEdge), {{"ovFontSize", "12"}, {"ovBold", "1"}});
}

// Row k of a simple template: a prompt with its field at the end.
std::vector<TemplateObject> fieldRow(int k, int right)
{
    return {choiceText(k, 30, right - 270),
            field(idOf('F', k), "Field " + std::to_string(k),
                  {{"FieldLeft", std::to_string(right - 250)}, {"FieldTop", std::to_string(conversionRowTop(k))},
                   {"FieldWidth", "250"}})};
}

// Row k of a simple template: a prompt with a drop-down menu at the end whose first item is right.
std::vector<TemplateObject> menuRow(int k, int right)
{
    marking::AnswerSlots items;
    for (int item = 0; item < 3; ++item) {
        items.texts[static_cast<std::size_t>(item)] = "Answer " + std::to_string(item + 1);
        items.marks[static_cast<std::size_t>(item)] = item == 0 ? "1" : "0";
    }
    return {choiceText(k, 30, right - 270),
            {"ovMenu", withValues(ovMenu::defaultProps(),
                                  {{"MenuLeft", std::to_string(right - 250)}, {"MenuTop", std::to_string(conversionRowTop(k))},
                                   {"MenuWidth", "200"}, {"mItems", marking::writeAnswerList(items, marking::menuListTags)}}) +
                           "<id>" + idOf('M', k) + "</id><MenuName>Menu " + std::to_string(k) + "</MenuName>"}};
}

PageTemplate simpleTemplate(const char* folder, const std::string& name, const std::string& title, int rows,
                            const Values& settings, const Row& row, int right = rightEdge)
{
    PageTemplate page{folder, name, settings, {questionTitle(title)}};
    for (int k = 1; k <= rows; ++k)
        for (TemplateObject& object : row(k, right))
            page.objects.push_back(std::move(object));
    return page;
}

// A picture variant: the picture, not chosen yet, at the right of the rows, which end before it.
constexpr int pictureLeft = 420;

PageTemplate withPicture(PageTemplate page)
{
    page.objects.push_back({"ovPicture", withValues(ovPicture::defaultProps("0"),
                                                    {{"PictureLeft", std::to_string(pictureLeft)},
                                                     {"PictureTop", "90"}, {"PictureWidth", "200"},
                                                     {"PictureHeight", "200"}})
                                             + "<id>" + idOf('P', 1) + "</id><PictureName>Picture</PictureName>"});
    return page;
}

std::vector<PageTemplate> simpleTemplateTable()
{
    const Values oneChoice = {{"numSelections", "1"}};
    PageTemplate essay{simpleTemplates, "05 Essay", {}, {questionTitle("Type the question here; the answer is written in the box.")}};
    essay.objects.push_back(field(idOf('F', 1), "Essay",
                                  {{"FieldLeft", "30"}, {"FieldTop", "90"}, {"FieldWidth", "570"}, {"FieldHeight", "200"},
                                   {"FieldEditType", std::to_string(marking::fieldKeywords)}}));
    return {
        simpleTemplate(simpleTemplates, "Blank Question", "Type the question here.", 0, {}, {}),
        simpleTemplate(simpleTemplates, "01 Multiple choice", "Type the question here, and a choice beside each button.",
                       4, oneChoice, choiceRow),
        simpleTemplate(simpleTemplates, "02 True or false",
                       "Type a statement in each row: its button says whether it is true or false.", 3, {}, trueFalseRow),
        simpleTemplate(simpleTemplates, "03 Text answer", "Type the question here, and the answers each field accepts.",
                       3, {}, fieldRow),
        simpleTemplate(simpleTemplates, "04 Drop-down", "Type the question here, and the items of each menu.", 3, {},
                       menuRow),
        essay,
        simpleTemplate("TemplatesSimple/More", "01 Two choices", "Type the question here, and the two choices.", 2,
                       oneChoice, choiceRow),
        withPicture(simpleTemplate(pictureTemplates, "01 Picture and choices",
                                   "Type the question about the picture here, and a choice beside each button.", 4,
                                   oneChoice, choiceRow, pictureLeft - 20)),
        withPicture(simpleTemplate(pictureTemplates, "02 Picture and true or false",
                                   "Type a statement about the picture in each row: its button says whether it is "
                                   "true or false.",
                                   3, {}, trueFalseRow, pictureLeft - 20)),
        withPicture(simpleTemplate(pictureTemplates, "03 Picture and text answers",
                                   "Type the question about the picture here, and the answers each field accepts.", 3,
                                   {}, fieldRow, pictureLeft - 20)),
        withPicture(simpleTemplate(pictureTemplates, "04 Picture and drop-downs",
                                   "Type the question about the picture here, and the items of each menu.", 3, {},
                                   menuRow, pictureLeft - 20)),
    };
}

// The example set: a few pages made from the simple templates, filled in, and the set naming them
// by their file names alone, so that a copy of the folder opens wherever it lies.
constexpr const char* exampleFolder = "Examples/Simple";

// The object of page named name (a text, button, field or menu name) gets value as tag.
void setObjectValue(PageTemplate& page, const std::string& name, const char* tag, const std::string& value)
{
    for (TemplateObject& object : page.objects)
        if (object.props.find(">" + name + "</") != std::string::npos)
            object.props = setTag(object.props, tag, value);
}

PageTemplate examplePage(PageTemplate page, const std::string& name, const std::string& question,
                         const std::vector<std::string>& rows)
{
    page.folder = exampleFolder;
    page.name = name;
    setObjectValue(page, "Title", "ovString", question);
    for (std::size_t k = 0; k < rows.size(); ++k)
        setObjectValue(page, "Choice " + std::to_string(k + 1), "ovString", rows[k]);
    return page;
}

std::vector<PageTemplate> exampleTable()
{
    const std::vector<PageTemplate> simple = simpleTemplateTable();
    PageTemplate capital = examplePage(simple[1], "Capital", "Which city is the capital of Norway?",
                                       {"Bergen", "Oslo", "Trondheim", "Stavanger"});
    // Only Oslo is right.
    for (int k = 1; k <= 4; ++k)
        setObjectValue(capital, "Button " + std::to_string(k), "buttonMarkIfSelected", k == 2 ? "1" : "0");

    PageTemplate planets = examplePage(simple[2], "Planets", "Which of these statements are true?",
                                       {"Mars is further from the sun than the earth.", "The moon is a planet.",
                                        "Jupiter is the largest planet."});
    // Each statement gets its own answer.
    for (const auto& [button, isTrue] : {std::pair{"Button 1", true}, {"Button 2", false}, {"Button 3", true}}) {
        setObjectValue(planets, button, "buttonMarkIfTrueSelected", isTrue ? "1" : "0");
        setObjectValue(planets, button, "buttonMarkIfFalseSelected", isTrue ? "0" : "1");
    }

    PageTemplate colours = examplePage(simple[3], "Colours", "Type the colour of each of these.",
                                       {"Snow", "Grass", "A clear sky"});
    const char* answers[] = {"white", "green", "blue"};
    for (int k = 0; k < 3; ++k) {
        marking::AnswerSlots accepted;
        accepted.texts[0] = answers[k];
        accepted.marks[0] = "1";
        setObjectValue(colours, "Field " + std::to_string(k + 1), "fAnswers",
                       marking::writeAnswerList(accepted, marking::fieldListTags));
    }
    return {capital, planets, colours};
}

// The set's file text: a new simple set's built-in settings, named, with a reference per page.
std::string exampleSetText(const std::vector<PageTemplate>& pages)
{
    std::string references;
    for (const PageTemplate& page : pages)
        references += "<ovQuestionRef><ovFileRel>" + page.name + ".ovq</ovFileRel></ovQuestionRef>";
    std::string settings = newlistsettings::builtIn({"ld3", "2", "0", " "});
    settings = setTag(settings, "TestName", "Example set");
    settings = setTag(settings, "questionFiles", references);
    return "<ovTestList>" + settings + "</ovTestList>";
}

// The contents page: a title, a line for the reader and the text the engine looks for to put the
// list of tests in its place, from its own top down, one line of its fixed height apart. That text
// is the engine's English text 1171: contents in other languages need a page of their own.
PageTemplate contentsTemplate()
{
    return {engineSettings, "Contents", {},
            {styled(text(idOf('T', 1), "Title", "Contents", 40, 30, rightEdge), {{"ovFontSize", "20"}, {"ovBold", "1"}}),
             styled(text(idOf('T', 2), "Introduction", "Choose a test from the list below.", 40, 80, rightEdge),
                    {{"ovFontSize", "12"}}),
             styled(text(idOf('T', 3), "List of tests", "List of tests here", 60, 130, rightEdge),
                    {{"textHeight", "20"}})}};
}

std::string pageTextOf(const PageTemplate& page)
{
    std::string elements = questionpage::element("ovBackground", ovBackground::defaultProps());
    for (const TemplateObject& object : page.objects)
        elements += questionpage::element(object.kind, object.props);
    return questionpage::pageText(withValues(questionpage::newPageSettings, page.settings), elements);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: maketemplates <program folder>\n";
        return 2;
    }
    std::vector<PageTemplate> all = templates;
    for (PageTemplate& page : conversionTemplateTable())
        all.push_back(std::move(page));
    for (PageTemplate& page : simpleTemplateTable())
        all.push_back(std::move(page));
    all.push_back(contentsTemplate());
    const std::vector<PageTemplate> examples = exampleTable();
    all.insert(all.end(), examples.begin(), examples.end());
    for (const PageTemplate& page : all) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / page.folder;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / (page.name + ".ovq")).string();
        const std::optional<std::string> present =
            editorpagefile::inPresentFormat(pageTextOf(page), file, [](std::string_view) { return std::string(); });
        if (!present || !saveOvFile(*present, file)) {
            std::cerr << "maketemplates: cannot write " << file << "\n";
            return 1;
        }
    }
    const std::string set = (std::filesystem::path(argv[1]) / exampleFolder / "Simple.ovl").string();
    if (!saveOvFile(exampleSetText(examples), set)) {
        std::cerr << "maketemplates: cannot write " << set << "\n";
        return 1;
    }
    return 0;
}

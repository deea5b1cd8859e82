// A set laid out for printing without a window: the line of each text object with the answer its
// answer object marks, the walk through a page's title, choices and other texts, protected
// pages, and the walk through a set's references.
#include "lightdeckfolders.h"
#include "setfiles.h"

#include "filebytes.h"
#include "mainformmodel.h"
#include "pagepasswords.h"
#include "setprinting.h"
#include "tagtext.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using setprinting::Line;
using setprinting::LineRole;

setprinting::LanguageTexts printTexts()
{
    setprinting::LanguageTexts texts;
    const std::pair<int, const char*> given[] = {
        {26, "Type here"}, {27, "Right"},   {28, "Wrong"},   {29, "True"},      {30, "False"},     {31, "None"},
        {46, "Question"},  {80, "Select"},  {81, "TF"},      {82, "Answers"},   {83, "Items"},     {126, "Protected"},
    };
    for (const auto& [n, text] : given)
        texts[n] = text;
    return texts;
}

// A line as text, its bold runs between asterisks; an empty line as "".
std::string shown(const Line& line)
{
    std::string text;
    for (const setprinting::Run& run : line.runs)
        text += run.bold ? "*" + run.text + "*" : run.text;
    return text;
}

// The lines of a page after its heading.
std::vector<std::string> printedBody(const std::string& page, bool opens = true)
{
    std::vector<Line> lines;
    setprinting::pageLines(page, 1, "p", [opens](std::string_view) { return opens; }, printTexts(), lines);
    std::vector<std::string> body;
    for (std::size_t i = 2; i < lines.size(); ++i)
        body.push_back(shown(lines[i]));
    return body;
}

std::string text(const std::string& name, const std::string& value)
{
    return "<ovText><id>T</id><textName>" + name + "</textName><ovString>" + value + "</ovString></ovText>";
}

std::string selectButton(const std::string& name, const std::string& ifSelected, const std::string& ifNot)
{
    return "<ovButton><ButtonName>" + name + "</ButtonName><buttonMarkIfSelected>" + ifSelected +
           "</buttonMarkIfSelected><buttonMarkIfNotSelected>" + ifNot + "</buttonMarkIfNotSelected></ovButton>";
}

std::string trueFalseButton(const std::string& name, const std::string& ifTrue, const std::string& ifFalse,
                            const std::string& ifNone)
{
    return "<ovButton><ButtonName>" + name + "</ButtonName><buttonType>1</buttonType><buttonMarkIfTrueSelected>" + ifTrue +
           "</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>" + ifFalse +
           "</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>" + ifNone + "</buttonMarkIfNoTFSelection></ovButton>";
}

// Each row a page and the lines it prints under its heading. The answer lists are stored highest
// slot first, as the objects write them, and with a gap, so a reader that stops at the first
// empty slot or keeps the stored order shows.
TEST(SetPrintingTest, APagePrintsItsTitleChoicesAndTexts)
{
    struct Row {
        const char* shows;
        std::string page;
        std::vector<std::string> printed;
    };
    const Row rows[] = {
        {"a select button right when selected", text("Title", "Capital?") + text("Choice 1", "Paris") + selectButton("Button 1", "1", "0"),
         {"*Title: *Capital?", "*Choice 1: *Paris* Select (Right)*"}},
        {"a select button whose marks tie is wrong", text("Choice 1", "Rome") + selectButton("Button 1", "0.5", "0.50"),
         {"*Choice 1: *Rome* Select (Wrong)*"}},
        {"a true/false button with three equal marks", text("Choice 1", "Sky") + trueFalseButton("Button 1", "1", "1", "1"),
         {"*Choice 1: *Sky* TF (True)*"}},
        {"false best", text("Choice 1", "Sea") + trueFalseButton("Button 1", "0", "2", "1"), {"*Choice 1: *Sea* TF (False)*"}},
        {"no selection best", text("Choice 1", "Air") + trueFalseButton("Button 1", "0", "-1", "0.01"),
         {"*Choice 1: *Air* TF (None)*"}},
        {"a field's answers", text("Choice 1", "Pet") +
             "<ovField><FieldName>Field 1</FieldName><fAnswers><ft5>0.5</ft5> <fa5>kitten</fa5> <ft0>1</ft0> <fa0>cat</fa0> "
             "</fAnswers></ovField>",
         {"*Choice 1: *Pet* Answers (cat, 1; kitten, 0.5)*"}},
        {"a field without answers", text("Choice 1", "Pet") + "<ovField><FieldName>Field 1</FieldName></ovField>",
         {"*Choice 1: *Pet* Answers ()*"}},
        {"a menu's items", text("Choice 1", "Colour") +
             "<ovMenu><MenuName>Menu 1</MenuName><mItems><mt1>0</mt1> <mi1>blue</mi1> <mt0>1</mt0> <mi0>red</mi0> "
             "</mItems></ovMenu>",
         {"*Choice 1: *Colour* Items (red, 1; blue, 0)*"}},
        {"a button before a field of the same number", text("Choice 1", "Both") +
             "<ovField><FieldName>Field 1</FieldName></ovField>" + selectButton("Button 1", "1", "0"),
         {"*Choice 1: *Both* Select (Right)*"}},
        {"an answer of another number is not this choice's", text("Choice 1", "Lone") + selectButton("Button 2", "1", "0"),
         {"*Choice 1: *Lone"}},
        {"an empty name prints the body alone", text("-empty45646-", "Read this.") + text("Title", "Type here"),
         {"*Title: *", "Read this."}},
        {"a page without a title", text("Choice 1", "A") + text("Choice 2", "B") + text("Note", "N"),
         {"*Choice 1: *A", "*Choice 2: *B", "*Note: *N"}},
        // Intro stands before the title, Choice 3 after a gap: both print among the other texts
        // in page order, Choice 3 with its answer.
        {"a choice after a gap", text("Intro", "I") + text("Title", "T") + text("Choice 1", "A") + selectButton("Button 1", "1", "0") +
             text("Choice 3", "C") + selectButton("Button 3", "0", "1") + text("Note", "N"),
         {"*Title: *T", "*Choice 1: *A* Select (Right)*", "*Intro: *I", "*Choice 3: *C* Select (Wrong)*", "*Note: *N"}},
        {"the display marks are taken out", "<ovText><dsplyed>1</dsplyed> <textName>Title</textName><ovString>Shown "
                                            "<dsplyed>1</dsplyed>too</ovString></ovText>",
         {"*Title: *Shown too"}},
        {"a page with nothing to print", "<qSettings><version>2</version></qSettings>", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(printedBody(row.page), row.printed);
    }
}

// Only the text and its answer object leave the working text; the objects around them keep their
// places, so the remaining texts still print in page order.
TEST(SetPrintingTest, TheMatchedObjectsLeaveTheWorkingTextAndTheRestStays)
{
    std::string working = text("Intro", "I") + "<ovPicture>p</ovPicture>" + text("Choice 2", "B") +
                          selectButton("Button 1", "1", "0") + text("Choice 1", "A") + selectButton("Button 2", "0", "1") +
                          text("Outro", "O");
    std::vector<Line> lines;
    ASSERT_TRUE(setprinting::questionPrintText(working, "Choice 2", printTexts(), lines));
    EXPECT_EQ(working, text("Intro", "I") + "<ovPicture>p</ovPicture>" + selectButton("Button 1", "1", "0") +
                           text("Choice 1", "A") + text("Outro", "O"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].indented);
    EXPECT_EQ(lines[0].role, LineRole::body);

    const std::string before = working;
    EXPECT_FALSE(setprinting::questionPrintText(working, "Choice 2", printTexts(), lines));
    EXPECT_EQ(working, before);
    EXPECT_EQ(lines.size(), 1u) << "a name not found adds no line";
}

// The heading carries the page's number and name; a protected page that its password does not
// open prints the protection line in place of its texts.
TEST(SetPrintingTest, AProtectedPagePrintsItsHeadingAndTheProtectionLine)
{
    const std::string page = "<qSettings><ovpsswrd>secret</ovpsswrd></qSettings>" + text("Title", "Hidden");
    std::vector<std::string> asked;
    for (const bool opens : {false, true}) {
        std::vector<Line> lines;
        setprinting::pageLines(
            page, 7, "seven",
            [&](std::string_view stored) {
                asked.emplace_back(stored);
                return opens;
            },
            printTexts(), lines);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(shown(lines[0]), "");
        EXPECT_EQ(shown(lines[1]), "*Question 7: seven*");
        EXPECT_EQ(lines[1].role, LineRole::heading);
        EXPECT_EQ(shown(lines[2]), opens ? "*Title: *Hidden" : "*Protected*");
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"secret", "secret"}));
}

class SetPrintingModelTest : public LightdeckFolders {
protected:
    void SetUp() override
    {
        LightdeckFolders::SetUp();
        model.pagePasswords = pagepasswords::Remembered(pagepasswords::fewestRounds);
        model.messageText = printTexts();
    }

    std::string inDocuments(const std::string& name) const { return documents.path().toStdString() + "/" + name; }

    // The set "s" of these pages (name and file text; a text of "-" is not written), current.
    void makeSet(const std::vector<std::pair<std::string, std::string>>& pages, const std::string& settings)
    {
        fs::create_directories(inDocuments("s"));
        model.currentSet = 0;
        model.setPaths[0] = inDocuments("s/s.ovl");
        model.setSettings[0] = settings;
        for (const auto& [name, page] : pages) {
            if (page != "-") {
                ASSERT_TRUE(saveOvFile(page, inDocuments("s/" + name)));
            }
            addReference(name);
        }
    }

    // A reference after the last one (an empty one ends the set).
    void addReference(const std::string& name)
    {
        std::vector<std::string>& references = model.pageRefs[0];
        *std::find(references.begin(), references.end(), "") = setfiles::reference("/elsewhere/" + name, name);
    }

    std::vector<std::string> printedLines(std::vector<int>* progress = nullptr)
    {
        std::vector<std::string> printed;
        for (const Line& line : setprinting::setLines(model, [progress](int q) {
                 if (progress)
                     progress->push_back(q);
             }))
            printed.push_back(shown(line));
        return printed;
    }

    MainFormModel model;
};

// Three pages whose second file is missing print the headings 1 and 3 under the stored names
// ("0" prints as 0); the references that found their page are brought up to date, the missing
// one stays as it was; a page the envelope cannot open prints its heading alone; the reference
// after an empty one is not part of the set.
TEST_F(SetPrintingModelTest, TheSetPrintsItsHeaderAndEveryPageFound)
{
    makeSet({{"one.ovq", "<ovQuestion>" + text("Title", "First") + "</ovQuestion>"},
             {"two.ovq", "-"},
             {"three.ovq", "<ovQuestion>" + text("Title", "Third") + "</ovQuestion>"}},
            "<TestName>0</TestName><ExaminerName>0</ExaminerName>");
    ASSERT_TRUE(filebytes::write(inDocuments("s/four.ovq"), "ov2!!this is no envelope!!").ok);
    addReference("four.ovq");
    model.pageRefs[0][5] = setfiles::reference("/elsewhere/one.ovq", "one.ovq");

    std::vector<int> progress;
    EXPECT_EQ(printedLines(&progress),
              (std::vector<std::string>{"*0*", "*0*", "", "", "*Question 1: one*", "*Title: *First", "",
                                        "*Question 3: three*", "*Title: *Third", "", "*Question 4: four*"}));
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(setprinting::pageCount(model), 4);
    EXPECT_EQ(model.pageRefs[0][0], setfiles::resolved(inDocuments("s/one.ovq"), "one.ovq"));
    EXPECT_EQ(model.pageRefs[0][1], setfiles::reference("/elsewhere/two.ovq", "two.ovq"));
}

// A page protected by a password prints in full only when the remembered digests or a password
// typed in this run open it, whether it keeps a digest or, as older pages do, the plain password.
TEST_F(SetPrintingModelTest, AProtectedPagePrintsOnceItsPasswordIsKnown)
{
    pagepasswords::Remembered other(pagepasswords::fewestRounds);
    const std::string digest = other.pageValue("Secret");
    for (const std::string& stored : {digest, std::string("Secret")}) {
        SCOPED_TRACE(stored);
        model.pagePasswords = pagepasswords::Remembered(pagepasswords::fewestRounds);
        std::fill(model.pageRefs[0].begin(), model.pageRefs[0].end(), std::string());
        makeSet({{"locked.ovq", "<ovQuestion><qSettings><ovpsswrd>" + stored + "</ovpsswrd></qSettings>" +
                                    text("Title", "Hidden") + "</ovQuestion>"}},
                "<TestName>T</TestName>");
        EXPECT_EQ(printedLines().back(), "*Protected*");
        model.rememberedPasswords = "<p>secret</p>";
        EXPECT_EQ(printedLines().back(), "*Title: *Hidden") << "typed in this run";
        model.rememberedPasswords.clear();
        model.pagePasswords.remember("Secret");
        EXPECT_EQ(printedLines().back(), stored == digest ? "*Protected*" : "*Title: *Hidden")
            << "a digest of another salt opens only once its password was typed";
        model.pagePasswords.rememberOpening(stored, "Secret");
        EXPECT_EQ(printedLines().back(), "*Title: *Hidden") << "remembered";
    }
}

} // namespace

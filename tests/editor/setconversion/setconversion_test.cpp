// Converting old simple sets: the pages and the list made from a set and the shipped templates,
// the working store's rules on templates of the test's own, and every stop with what it leaves.
#include "conversionpages.h"
#include "envelope.h"
#include "ovfile.h"
#include "setconversion.h"
#include "tagescape.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using conversionpages::Kind;

// The side of a test: language text n reads "T<n>" but for the names the pages are made of;
// every question is answered from answers (Yes when none are left).
class RecordingSide final : public setconversion::ConversionSide {
public:
    // A number without an entry in texts comes back as its own label, 385 as "T385", so an
    // expected message shows which text the converter asked for.
    std::string text(int n) const override
    {
        const auto found = texts.find(n);
        return found != texts.end() ? found->second : "T" + std::to_string(n);
    }
    // The question is recorded before it is answered, so refused questions count in asked too.
    // yesIsDefault is only recorded: with answers empty the reply is Yes even where No is the
    // default.
    bool askYesNo(const std::string& question, bool yesIsDefault) override
    {
        asked.push_back({question, yesIsDefault});
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void tell(const std::string& message) override { told.push_back(message); }
    void initProgress(int position, int maximum) override
    {
        // All progress calls go into one list, so a test can compare their order across the
        // different kinds of call.
        progress.push_back("init " + std::to_string(position) + " " + std::to_string(maximum));
    }
    void showProgress(int position, const std::string& caption, const std::string& label) override
    {
        progress.push_back("show " + std::to_string(position) + " " + caption + " " + label);
    }
    void setProgressCount(int position) override { progress.push_back("count " + std::to_string(position)); }
    void hideProgress() override { progress.push_back("hide"); }
    // The settings a converted list starts from. TestName and allowCheating are there to be
    // replaced by the set's values, while version is given by no set here and so must survive.
    std::string newListSettings() override { return "<version>2</version><TestName>0</TestName><allowCheating>0</allowCheating>"; }
    void openConvertedList(const std::string& path) override { opened.push_back(path); }

    struct Question {
        std::string text;
        bool yesIsDefault;
    };
    // Text 2 becomes part of the page file names, as in "Question 1.ovq". A test may change an
    // entry before converting to steer those names.
    std::map<int, std::string> texts{{2, "Question"}, {383, "Answer"}};
    // Used up from the front, one per question, so {true, false} accepts the first question and
    // refuses the second.
    std::deque<bool> answers;
    std::vector<Question> asked;
    std::vector<std::string> told, progress, opened;
};

// The body of one record without its numbered tag, which setText adds. Whatever is passed as more
// follows the type and the title.
std::string record(int qType, const std::string& more = "")
{
    return "<qType>" + std::to_string(qType) + "</qType><Title>Title of " + std::to_string(qType) + "</Title>" + more;
}

// The text of a whole set, not yet in its file envelope. The record numbers come from the pairs
// and not from their position, so a test can leave a gap, as with 1, 2, 4.
std::string setText(const std::vector<std::pair<int, std::string>>& records, const std::string& settings = "")
{
    std::string questions;
    for (const auto& [n, body] : records)
        questions += "<question" + std::to_string(n) + ">" + body + "</question" + std::to_string(n) + ">";
    return "<ovLightdeck>" + settings + "<questionFiles>" + questions + "</questionFiles></ovLightdeck>";
}

// The property texts of every element of kind in content, in text order.
std::vector<std::string> objectsOf(std::string content, std::string_view kind)
{
    // content is taken by value because cutNextTag takes each element it finds out of the text.
    // That is what ends the loop, and the caller's text stays whole.
    std::vector<std::string> objects;
    std::string props;
    while (cutNextTag(content, kind, props))
        objects.push_back(props);
    return objects;
}

// Ends in a slash because file names are appended to it directly; a folder passed to convert in
// its place ends in one too.
std::string shippedTemplates()
{
    return testenv::programFolder() + "/SimpleTemplates/Conversion/";
}

// The template without its outer ovQuestion element, which is the form questionPage is given in
// these tests.
std::string shippedContent(const std::string& name)
{
    return getTag(ovOpen(shippedTemplates() + name), "ovQuestion");
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder and an empty
// side. A test that converts more than once assigns a new RecordingSide in between, or the records
// of the runs would mix.
class SetConversion : public testing::Test {
protected:
    std::string root() const { return dir.path().toStdString() + "/"; }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    std::string writeSet(const std::string& name, const std::string& text)
    {
        const std::string path = root() + name;
        EXPECT_TRUE(saveOvFile(text, path));
        return path;
    }

    // Runs the whole conversion. Its outcome is read from two places: what side recorded and the
    // files now under root().
    void convert(const std::string& path, const std::string& templates = shippedTemplates())
    {
        setconversion::convertLegacySet(path, templates, setconversion::editorNumbers, side);
    }

    static std::string page(const std::string& path) { return getTag(ovOpen(path), "ovQuestion"); }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    RecordingSide side;
};

// The records end at the first missing one: question4 after a gap is not converted.
TEST_F(SetConversion, ConvertsTheRecordsUpToTheFirstGapIntoPagesAndAList)
{
    const std::string set = writeSet(
        "Birds.ovs", setText({{1, record(0)}, {2, record(5)}, {4, record(9)}},
                             "<TestName>Birds</TestName><ExaminerName>Ann</ExaminerName><allowCheating>1</allowCheating>"
                             "<allowPrinting>0</allowPrinting><showResultsSummary>1</showResultsSummary>"));
    convert(set);

    const std::string folder = root() + "Birds/";
    // Checked first and fatally: a conversion that stopped has told its reason here, and the files
    // read below would be missing.
    ASSERT_EQ(side.told, std::vector<std::string>{});
    ASSERT_EQ(side.opened, std::vector<std::string>{folder + "Birds.ovl"});
    EXPECT_TRUE(side.asked.front().yesIsDefault) << "the first question has Yes as its default";
    EXPECT_EQ(side.asked.front().text, "T385\r\n" + set) << "the question names the set";
    EXPECT_TRUE(fs::exists(folder + "Question 2.ovq"));
    EXPECT_FALSE(fs::exists(folder + "Question 3.ovq"));

    const std::string list = getTag(ovOpen(folder + "Birds.ovl"), "ovTestList");
    // The start page comes first, then the questions by number, each with its absolute path and
    // its path relative to the list. The comparison is exact, so nothing may stand between the
    // references.
    EXPECT_EQ(getTag(list, "questionFiles"),
              "<ovQuestionRef><ovFileAbs>" + folder + "Start.ovq</ovFileAbs><ovFileRel>Start.ovq</ovFileRel></ovQuestionRef>"
              "<ovQuestionRef><ovFileAbs>" + folder + "Question 1.ovq</ovFileAbs><ovFileRel>Question 1.ovq</ovFileRel>"
              "</ovQuestionRef><ovQuestionRef><ovFileAbs>" + folder + "Question 2.ovq</ovFileAbs>"
              "<ovFileRel>Question 2.ovq</ovFileRel></ovQuestionRef>");
    EXPECT_EQ(getTag(list, "version"), "2") << "the new list's own settings stay";
    EXPECT_EQ(getTag(list, "TestName"), "Birds");
    EXPECT_EQ(getTag(list, "ExaminerName"), "Ann");
    EXPECT_EQ(getTag(list, "allowCheating"), "1");
    EXPECT_EQ(getTag(list, "allowPrinting"), "0");
    EXPECT_EQ(getTag(list, "showResultsSummary"), "1");
    // The pair of tags itself is searched for, so an element that is present but empty passes and
    // a missing one does not.
    EXPECT_TRUE(list.find("<allowFinishedQuestionViewing></allowFinishedQuestionViewing>") != std::string::npos)
        << "an absent setting is set empty";

    // The start page's two texts are told apart by position: the test's name first, the examiner's
    // second.
    const std::vector<std::string> texts = objectsOf(page(folder + "Start.ovq"), "ovText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(getTag(texts[0], "ovString"), "Birds");
    EXPECT_EQ(getTag(texts[1], "ovString"), "Ann");
    EXPECT_EQ(getTag(page(folder + "Start.ovq"), "isPreTest"), "1");

    // The second init has the maximum 2 because two records precede the gap; question4 is not
    // counted. The two spaces after -1 come from an empty caption.
    EXPECT_EQ(side.progress, (std::vector<std::string>{"init 0 100", "show 0 T378 T377", "init 0 2", "show -1  T382",
                                                       "count 1", "count 2", "hide"}));
}

// Ten slots in every pass; the records beyond the hundredth are not read.
TEST_F(SetConversion, ReadsAtMostOneHundredRecords)
{
    // n % 10 runs through the types 0 to 9, so the records keep changing between choice,
    // true/false and entry templates.
    std::vector<std::pair<int, std::string>> records;
    for (int n = 1; n <= 120; ++n)
        records.emplace_back(n, record(n % 10));
    convert(writeSet("Many.ovs", setText(records)));
    const std::string folder = root() + "Many/";
    ASSERT_EQ(side.told, std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(folder + "Question 100.ovq"));
    EXPECT_FALSE(fs::exists(folder + "Question 101.ovq"));
    // One hundred question pages and Start.ovq make 101 references.
    EXPECT_EQ(objectsOf(getTag(getTag(ovOpen(folder + "Many.ovl"), "ovTestList"), "questionFiles"), "ovQuestionRef").size(),
              101u);
}

// Types up to 2 are choices with qType + 2 items, 3 to 6 true/false with qType - 2, and from 7 on
// entries with qType - 6. So 2 gives mc4.ovq, 6 gives tf4.ovq and 9 gives tx3.ovq. The extreme
// values show that neither end overflows, since the sum is only taken on the low side, and that
// the number is written without grouping marks.
TEST(ConversionTemplates, QuestionKindsChooseTheirTemplateInPlainDecimal)
{
    struct Case {
        int qType;
        Kind kind;
        const char* fileName;
        int items;
    };
    for (const Case& c : {Case{0, Kind::Choice, "mc2.ovq", 2}, Case{2, Kind::Choice, "mc4.ovq", 4},
                          Case{-3, Kind::Choice, "mc-1.ovq", -1}, Case{3, Kind::TrueFalse, "tf1.ovq", 1},
                          Case{6, Kind::TrueFalse, "tf4.ovq", 4}, Case{7, Kind::Entry, "tx1.ovq", 1},
                          Case{9, Kind::Entry, "tx3.ovq", 3}, Case{INT_MAX, Kind::Entry, "tx2147483641.ovq", INT_MAX - 6},
                          Case{INT_MIN, Kind::Choice, "mc-2147483646.ovq", INT_MIN + 2}}) {
        const conversionpages::Template chosen = conversionpages::templateFor(c.qType);
        EXPECT_EQ(chosen.kind, c.kind) << c.qType;
        EXPECT_EQ(chosen.fileName, c.fileName) << c.qType;
        EXPECT_EQ(chosen.items, c.items) << c.qType;
    }
}

// Every shipped template a kind names exists, holds its named objects and reads as a page.
TEST(ConversionTemplates, ShippedTemplatesHoldTheNamedObjects)
{
    // Types 0 to 10 name the files mc2 to mc4, tf1 to tf4 and tx1 to tx4, so a new shipped size
    // needs a wider range here.
    for (int qType = 0; qType <= 10; ++qType) {
        const conversionpages::Template chosen = conversionpages::templateFor(qType);
        const std::string content = shippedContent(chosen.fileName);
        ASSERT_FALSE(content.empty()) << chosen.fileName;
        std::vector<std::string> names;
        for (const std::string& text : objectsOf(content, "ovText"))
            names.push_back(getTag(text, "textName"));
        const char* const element = chosen.kind == Kind::Entry ? "ovField" : "ovButton";
        const char* const nameTag = chosen.kind == Kind::Entry ? "FieldName" : "ButtonName";
        const std::string word = chosen.kind == Kind::Entry ? "Answer " : "Button ";
        const std::vector<std::string> answers = objectsOf(content, element);
        // Fatal because the loop below indexes answers up to items - 1.
        ASSERT_EQ(answers.size(), static_cast<std::size_t>(chosen.items)) << chosen.fileName;
        for (int k = 1; k <= chosen.items; ++k) {
            // Fields and buttons must stand in the order of their numbers. The choice texts need
            // only exist somewhere on the page.
            EXPECT_EQ(getTag(answers[static_cast<std::size_t>(k - 1)], nameTag), word + std::to_string(k));
            EXPECT_NE(std::find(names.begin(), names.end(), "Choice " + std::to_string(k)), names.end());
        }
        EXPECT_NE(std::find(names.begin(), names.end(), "Title"), names.end()) << chosen.fileName;
    }
    const std::string start = shippedContent("pretest.ovq");
    // A start template of version 3 stops every conversion, as
    // TemplateFolderAndStartTemplateAreChecked shows, so the shipped one must not go above 2.
    EXPECT_LE(getTagInt(start, "version", 1), 2);
    EXPECT_EQ(objectsOf(start, "ovText").size(), 2u);
}

TEST(ConversionPages, TrueFalseButtonsAreMarkedByTheirStatements)
{
    // Type 5 gives tf3.ovq with three statements. The record makes the first and third true and
    // the second false.
    const conversionpages::Template chosen = conversionpages::templateFor(5);
    const std::string content = conversionpages::questionPage(
        shippedContent(chosen.fileName), chosen, record(5, "<tf1>1</tf1><tf2>0</tf2><tf3>1</tf3><Text2>Owls hoot</Text2>"),
        "Answer");
    const std::vector<std::string> buttons = objectsOf(content, "ovButton");
    ASSERT_EQ(buttons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // i counts from 0, so i == 1 is the second statement, tf2, the false one.
        const bool isTrue = i != 1;
        EXPECT_EQ(getTag(buttons[i], "buttonMarkIfTrueSelected"), isTrue ? "1" : "0") << i;
        EXPECT_EQ(getTag(buttons[i], "buttonMarkIfFalseSelected"), isTrue ? "0" : "1") << i;
        // SelectAnswer counts from 0, so a missing one, taken as 0, marks the first button.
        EXPECT_EQ(getTag(buttons[i], "buttonMarkIfSelected"), i == 0 ? "1" : "0") << "SelectAnswer absent is 0";
        EXPECT_EQ(getTag(buttons[i], "buttonMarkIfNotSelected"), "0");
        EXPECT_EQ(getTag(buttons[i], "buttonMarkIfNoTFSelection"), "0");
        // New ids begin with a letter for their kind: B for buttons, T for texts and F for fields,
        // as the tests below also check.
        EXPECT_EQ(getTag(buttons[i], "id").substr(0, 1), "B");
        EXPECT_NE(getTag(buttons[i], "id"), "B0000000000" + std::to_string(i + 1)) << "a new id";
    }
    // Collected by name, because the texts the converter takes up are put back at the end of the
    // page and their positions may change.
    std::map<std::string, std::string> shown;
    for (const std::string& text : objectsOf(content, "ovText"))
        shown[getTag(text, "textName")] = getTag(text, "ovString");
    EXPECT_EQ(shown["Title"], "Title of 5");
    EXPECT_EQ(shown["Choice 2"], "Owls hoot");
    EXPECT_EQ(shown["Choice 1"], "") << "a choice the record lacks is emptied";
}

// SelectAnswer 2 counts from 0 and so means Button 3. Comparing the whole map also shows that the
// other three are written as 0 and that no button is missing.
TEST(ConversionPages, OnlyTheSelectedAnswersButtonIsMarked)
{
    const conversionpages::Template chosen = conversionpages::templateFor(2);
    const std::string content = conversionpages::questionPage(shippedContent(chosen.fileName), chosen,
                                                              record(2, "<SelectAnswer>2</SelectAnswer>"), "Answer");
    std::map<std::string, std::string> marks;
    for (const std::string& button : objectsOf(content, "ovButton"))
        marks[getTag(button, "ButtonName")] = getTag(button, "buttonMarkIfSelected");
    EXPECT_EQ(marks, (std::map<std::string, std::string>{{"Button 1", "0"}, {"Button 2", "0"}, {"Button 3", "1"},
                                                         {"Button 4", "0"}}));
}

// Each kept answer keeps its number j, cleaned; empty ones leave gaps.
TEST(ConversionPages, EntryFieldsTakeTheirAnswersAndRestriction)
{
    const conversionpages::Template chosen = conversionpages::templateFor(9);
    // The first digit after a is the field, counted from 1, and the second the answer, counted
    // from 0: a13 becomes fa3 of the first field and a29 becomes fa9 of the second. a11, a12 and
    // a14 are dropped. Cleaning takes the quotes and extra spaces from a20, giving New York, and
    // the brackets from a29, giving abc. tType2 restricts the second field only.
    const std::string content = conversionpages::questionPage(
        shippedContent(chosen.fileName), chosen,
        record(9, "<a10>Paris</a10><a11></a11><a12>-empty45646-</a12><a13>PARIS</a13><a14> </a14>"
                  "<a20> \"New   York\" </a20><a29>a<b>c</a29><tType2>2</tType2>"),
        "Answer");
    const std::vector<std::string> fields = objectsOf(content, "ovField");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(getTag(fields[0], "fAnswers"), "<fa0>Paris</fa0><ft0>1</ft0><fa3>PARIS</fa3><ft3>1</ft3>");
    EXPECT_EQ(getTag(fields[1], "fAnswers"), "<fa0>New York</fa0><ft0>1</ft0><fa9>abc</fa9><ft9>1</ft9>");
    // The record has no answer for the third field, so its list is empty, but the field itself
    // stays on the page.
    EXPECT_EQ(getTag(fields[2], "fAnswers"), "");
    EXPECT_EQ(getTag(fields[0], "editRestriction"), "");
    EXPECT_EQ(getTag(fields[1], "editRestriction"), "2");
    EXPECT_EQ(getTag(fields[0], "id").substr(0, 1), "F");
}

// The id "old" and n lets a test tell an element left alone from one that was given a new id.
std::string namedButton(int n)
{
    return "<ovButton><id>old" + std::to_string(n) + "</id><ButtonName>Button " + std::to_string(n) +
           "</ButtonName></ovButton>";
}

// The ovString x shows whether the text was replaced, as the id does for the element as a whole.
std::string namedText(int n)
{
    return "<ovText><id>old" + std::to_string(n) + "</id><textName>Choice " + std::to_string(n) +
           "</textName><ovString>x</ovString></ovText>";
}

// The store holds ten: further buttons leave the page, further texts stay where they were.
TEST(ConversionPages, TheWorkingStoreKeepsTen)
{
    std::string content = "<qSettings><version>2</version></qSettings>";
    // Twelve of each, two more than the store holds, with buttons and texts alternating so that
    // any regrouping shows.
    for (int n = 1; n <= 12; ++n)
        content += namedButton(n) + namedText(n);
    // Built by hand with 12 items, so that the store's ten is the limit that takes effect and not
    // the template's own count. Text11 is in the record to show that it does not reach Choice 11.
    const conversionpages::Template chosen{Kind::Choice, "mc12.ovq", 12};
    const std::string page = conversionpages::questionPage(content, chosen, record(10, "<Text11>eleven</Text11>"), "Answer");

    const std::vector<std::string> buttons = objectsOf(page, "ovButton");
    ASSERT_EQ(buttons.size(), 10u);
    EXPECT_EQ(getTag(buttons.back(), "ButtonName"), "Button 10");
    const std::vector<std::string> texts = objectsOf(page, "ovText");
    ASSERT_EQ(texts.size(), 12u);
    // Still x although the record has a Text11, and still with its old id.
    EXPECT_EQ(texts[0], "<id>old11</id><textName>Choice 11</textName><ovString>x</ovString>") << "untouched, in place";
    EXPECT_EQ(getTag(texts[1], "id"), "old12");
    // Positions 2 to 11 are the ten texts taken into the store, Choice 1 to Choice 10, each with a
    // new id.
    for (std::size_t i = 2; i < 12; ++i)
        EXPECT_NE(getTag(texts[i], "id").substr(0, 3), "old") << i;
    // What was not taken closes up: the settings are followed directly by Choice 11, since the
    // buttons and texts between them were cut out.
    EXPECT_TRUE(page.starts_with("<qSettings><version>2</version></qSettings><ovText><id>old11"));
    EXPECT_LT(page.rfind("<ovButton>"), page.find("<ovText><id>T")) << "buttons before the taken texts";
}

// Names the converter looks for match exactly; the first of two alike is filled.
TEST(ConversionPages, OnlyTheFirstExactNameIsFilled)
{
    // The template has two items, so only Title, Choice 1 and Choice 2 are looked for. "Choice 01"
    // has the same number but not the same text, and Text3 has no place to go.
    const std::string content = "<ovText><textName>Title</textName></ovText><ovText><textName>Title</textName></ovText>"
                                "<ovText><textName>Choice 01</textName></ovText><ovText><textName>Choice 3</textName></ovText>";
    const std::string page =
        conversionpages::questionPage(content, {Kind::Choice, "mc2.ovq", 2}, "<Title>T</Title><Text3>three</Text3>", "Answer");
    // Four texts are fewer than the store's ten, so their order is kept and they can be checked by
    // position.
    const std::vector<std::string> texts = objectsOf(page, "ovText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(getTag(texts[0], "ovString"), "T");
    EXPECT_EQ(texts[1].find("ovString"), std::string::npos);
    EXPECT_EQ(texts[2].find("ovString"), std::string::npos) << "Choice 01 is no choice";
    EXPECT_EQ(texts[3].find("ovString"), std::string::npos) << "Choice 3 is beyond the template's two";
}

TEST_F(SetConversion, NamesThatMeanNoneFillTheStartPageButNotTheList)
{
    // The set has no records, which is not an error: it still gives a start page and a list that
    // refers to that page alone.
    convert(writeSet("Plain.ovs", setText({}, "<TestName>0</TestName><ExaminerName>0</ExaminerName>")));
    ASSERT_EQ(side.told, std::vector<std::string>{});
    const std::vector<std::string> texts = objectsOf(page(root() + "Plain/Start.ovq"), "ovText");
    ASSERT_EQ(texts.size(), 2u);
    // A name of "0" counts as none: the start page shows text 381 for the test and a full stop for
    // the examiner, while the list below keeps the "0".
    EXPECT_EQ(getTag(texts[0], "ovString"), "T381");
    EXPECT_EQ(getTag(texts[1], "ovString"), ".");
    const std::string list = getTag(ovOpen(root() + "Plain/Plain.ovl"), "ovTestList");
    EXPECT_EQ(getTag(list, "TestName"), "0");
    EXPECT_EQ(getTag(list, "ExaminerName"), "0");
    EXPECT_EQ(objectsOf(getTag(list, "questionFiles"), "ovQuestionRef").size(), 1u);
}

// A set is outside input: the brackets of its tag markers are dropped wherever its values go,
// so no value can open, close or replace an element of a page or of the list.
TEST_F(SetConversion, TagMarkersInTheSetCannotReachThePagesOrTheList)
{
    // The values hold closing tags for the very element they are written into, ovString, followed
    // by another element. If the brackets were kept, the text would end early and a second
    // textLeft or id would follow.
    convert(writeSet("Tags.ovs",
                     setText({{1, "<Title><b>Bold</b> x < 5</Title><Text1></ovString><textLeft>999</Text1>"}},
                             "<TestName>A</ovString><id>x</id></TestName><allowCheating><x>1</allowCheating>")));
    ASSERT_EQ(side.told, std::vector<std::string>{});
    const std::string folder = root() + "Tags/";
    std::map<std::string, std::string> shown;
    for (const std::string& text : objectsOf(page(folder + "Question 1.ovq"), "ovText"))
        shown[getTag(text, "textName")] = getTag(text, "ovString");
    // Only brackets that form a marker are dropped. The single one in "x < 5" closes nothing and
    // stays.
    EXPECT_EQ(shown["Title"], "bBold/b x < 5");
    EXPECT_EQ(shown["Choice 1"], "/ovStringtextLeft999");
    const std::string start = page(folder + "Start.ovq");
    EXPECT_EQ(getTag(objectsOf(start, "ovText")[0], "ovString"), "A/ovStringidx/id");
    const std::string list = getTag(ovOpen(folder + "Tags.ovl"), "ovTestList");
    EXPECT_EQ(getTag(list, "TestName"), "A/ovStringidx/id");
    EXPECT_EQ(getTag(list, "allowCheating"), "x1");
}

TEST_F(SetConversion, ConvertingAgainAsksBeforeEmptyingTheFolder)
{
    const std::string set = writeSet("Again.ovs", setText({{1, record(0)}}));
    convert(set);
    const fs::path folder = root() + "Again";
    // A file and a subfolder the converter did not make show that emptying the folder takes
    // everything in it, not just old pages.
    std::ofstream(folder / "mine.txt") << "the author's";
    fs::create_directories(folder / "notes");
    std::ofstream(folder / "notes" / "n.txt") << "more";

    side = RecordingSide();
    // Yes to converting, then No to emptying the folder that the first run left behind.
    side.answers = {true, false};
    convert(set);
    ASSERT_EQ(side.asked.size(), 2u);
    EXPECT_EQ(side.asked[1].text, "T374\r\n" + folder.string() + "/\r\nT375");
    EXPECT_FALSE(side.asked[1].yesIsDefault) << "No is the default";
    EXPECT_TRUE(side.opened.empty());
    EXPECT_TRUE(fs::exists(folder / "mine.txt")) << "No writes and deletes nothing";

    // The new side has no answers waiting, so both questions get Yes and the folder is emptied.
    side = RecordingSide();
    convert(set);
    EXPECT_EQ(side.opened.size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "mine.txt"));
    EXPECT_FALSE(fs::exists(folder / "notes"));
    EXPECT_TRUE(fs::exists(folder / "Question 1.ovq"));
    EXPECT_TRUE(fs::exists(root() + "Again.ovs")) << "the set itself stays";
}

TEST_F(SetConversion, NoToTheFirstQuestionDoesNothing)
{
    side.answers = {false};
    // The record is a valid one, so only the answer No can be the reason that no folder appears.
    convert(writeSet("Declined.ovs", setText({{1, record(0)}})));
    EXPECT_FALSE(fs::exists(root() + "Declined"));
    EXPECT_TRUE(side.told.empty());
}

// A question template missing stops there: the pages made so far stay, and no list is written.
TEST_F(SetConversion, AMissingTemplateStopsBeforeTheList)
{
    // Type 20 asks for 20 - 6 = 14 entries and so for tx14.ovq, which is not shipped. The third
    // record has a template, so a converter that skipped the second would still write a list.
    convert(writeSet("Gap.ovs", setText({{1, record(1)}, {2, record(20)}, {3, record(0)}})));
    const std::string folder = root() + "Gap/";
    EXPECT_EQ(side.told, std::vector<std::string>{"T379 " + shippedTemplates() + "tx14.ovq"});
    EXPECT_TRUE(fs::exists(folder + "Start.ovq"));
    EXPECT_TRUE(fs::exists(folder + "Question 1.ovq"));
    EXPECT_FALSE(fs::exists(folder + "Question 2.ovq"));
    EXPECT_FALSE(fs::exists(folder + "Gap.ovl"));
    EXPECT_TRUE(side.opened.empty());
    // The progress window must also be hidden when the conversion stops early, or it would stay on
    // screen.
    EXPECT_EQ(side.progress.back(), "hide");
}

// The start template is the one checked for a newer version; a missing template folder stops
// before any page.
TEST_F(SetConversion, TemplateFolderAndStartTemplateAreChecked)
{
    // The three runs go one step further each: no template folder, a folder without pretest.ovq,
    // and a pretest.ovq of version 3. Each has its own message.
    const std::string set = writeSet("Checked.ovs", setText({{1, record(0)}}));
    convert(set, root() + "nowhere/");
    EXPECT_EQ(side.told, std::vector<std::string>{"T376"});

    const std::string templates = root() + "templates/";
    fs::create_directories(templates);
    side = RecordingSide();
    convert(set, templates);
    EXPECT_EQ(side.told, std::vector<std::string>{"T379 " + templates + "pretest.ovq"});

    // Fatal because without this file the next run would only repeat the message about the missing
    // template.
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>3</version></qSettings></ovQuestion>", templates + "pretest.ovq"));
    side = RecordingSide();
    convert(set, templates);
    EXPECT_EQ(side.told, std::vector<std::string>{"T380 " + templates + "pretest.ovq"});
    EXPECT_FALSE(fs::exists(root() + "Checked/Start.ovq"));
}

// Each of these stops with its message before anything is deleted or written: a set named only
// ".ovs" (or "." or "..") would make its own folder, or the one above, the output folder. A set
// that cannot be read, or named in a list, is not offered for conversion at all.
TEST_F(SetConversion, SetsThatCannotBeConvertedStopBeforeDeletingAnything)
{
    // These two files are the ones at risk: the first if root() itself became the output folder,
    // the second if Damaged were emptied before its set had been read.
    std::ofstream(root() + "keep.txt") << "kept";
    fs::create_directories(root() + "Damaged");
    std::ofstream(root() + "Damaged/keep.txt") << "kept";
    // Written directly, since writeSet would wrap the text properly and the set would be readable.
    std::ofstream(root() + "Damaged.ovs") << "ov2 this is no envelope";
    writeSet(".ovs", setText({{1, record(0)}}));
    writeSet("..ovs", setText({{1, record(0)}}));
    writeSet("<b>.ovs", setText({{1, record(0)}}));
    struct Case {
        std::string name, message;
        std::size_t asked;
    };
    // Without its ending ".ovs" leaves an empty name and "..ovs" leaves ".", both of which lead
    // back to root(). These two are found only after the first question, hence asked is 1. The
    // name with brackets cannot stand in a list, whose paths are written between tags.
    for (const Case& c : {Case{"Damaged.ovs", "T562", 0}, Case{"Missing.ovs", "T560", 0}, Case{".ovs", "T563", 1},
                          Case{"..ovs", "T563", 1}, Case{"<b>.ovs", "T336", 0}}) {
        side = RecordingSide();
        convert(root() + c.name);
        EXPECT_EQ(side.told, std::vector<std::string>{c.message + " " + root() + c.name}) << c.name;
        EXPECT_EQ(side.asked.size(), c.asked) << c.name << ": at most the first question";
        EXPECT_TRUE(side.opened.empty()) << c.name;
    }
    EXPECT_TRUE(fs::exists(root() + "keep.txt"));
    EXPECT_TRUE(fs::exists(root() + "Damaged/keep.txt"));
    EXPECT_FALSE(fs::exists(root() + "Damaged/Start.ovq"));
    // The six are keep.txt, the folder Damaged and the four sets written above; Missing.ovs was
    // never made. A directory_iterator leaves out only "." and "..", so ".ovs" is counted.
    EXPECT_EQ(std::distance(fs::directory_iterator(root()), fs::directory_iterator()), 6) << "nothing new beside the sets";
}

// An output folder that cannot be written (here as a user other than its owner) stops the
// conversion after the questions, with nothing deleted and no page or list written.
TEST_F(SetConversion, AnUnwritableOutputFolderStopsWithItsMessage)
{
    const std::string set = writeSet("Locked.ovs", setText({{1, record(0)}}));
    const fs::path folder = root() + "Locked";
    fs::create_directories(folder);
    std::ofstream(folder / "keep.txt") << "kept";
    // QTemporaryDir makes its folder for the owner alone. Others need read and execute here to
    // reach the set at all; without them the run would stop at reading and not at the output
    // folder.
    fs::permissions(root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(set, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // Others may list and enter the output folder but not write to it, which is the one obstacle
    // this test is about.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string expected = "T564 " + folder.string() + "/";
    // The callback judges side itself and passes the verdict out as 0 or 1, so the test relies on
    // the status alone and not on what side holds afterwards.
    const int status = testenv::runUnprivileged([&] {
        convert(set);
        return side.told == std::vector<std::string>{expected} && side.opened.empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(folder / "keep.txt"));
    EXPECT_FALSE(fs::exists(folder / "Start.ovq"));
}

TEST_F(SetConversion, APageThatCannotBeSavedStopsWithoutAList)
{
    // The slash turns the page's name into a path through a folder that does not exist, so saving
    // the page fails whatever rights the user running the test has.
    side.texts[2] = "missing/Question";
    convert(writeSet("Unsaved.ovs", setText({{1, record(0)}})));
    EXPECT_EQ(side.told, std::vector<std::string>{"T565 " + root() + "Unsaved/missing/Question 1.ovq"});
    EXPECT_FALSE(fs::exists(root() + "Unsaved/Unsaved.ovl"));
    EXPECT_TRUE(side.opened.empty());
}

// Cut or changed set files convert what can be read or stop with a message, never both and never
// neither; the sanitizers watch the reading.
TEST_F(SetConversion, CutAndChangedSetsConvertOrStop)
{
    // One choice record and one entry record, so that cuts and changes can fall into both kinds.
    const std::string text = setText({{1, record(0, "<Text1>a</Text1>")}, {2, record(9, "<a10>x</a10>")}},
                                     "<TestName>Cut</TestName>");
    const std::string wrapped = envelope::wrap(text, 2);
    std::vector<std::string> variants;
    // Cuts in the wrapped file: nothing at all, three bytes, half, and all but the last byte.
    for (std::size_t length : {std::size_t(0), std::size_t(3), wrapped.size() / 2, wrapped.size() - 1})
        variants.push_back(wrapped.substr(0, length));
    for (std::size_t at : {std::size_t(5), wrapped.size() / 3, wrapped.size() - 2}) {
        std::string changed = wrapped;
        // The mask is not zero, so the byte is sure to differ from the original, and the length
        // stays the same.
        changed[at] = static_cast<char>(changed[at] ^ 0x5a);
        variants.push_back(changed);
    }
    // Here the envelope is whole and the text inside it is cut, every 17 characters from the empty
    // text on, so the reading gets as far as unclosed tags and half records.
    for (std::size_t length = 0; length < text.size(); length += 17)
        variants.push_back(envelope::wrap(text.substr(0, length), 2));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const std::string path = root() + "v" + std::to_string(i) + ".ovs";
        // Binary mode, so that no byte of the envelope is changed as a line ending on the way to
        // the file.
        std::ofstream(path, std::ios::binary) << variants[i];
        side = RecordingSide();
        convert(path);
        // Both sides are bools and must differ: equal values would mean either a message and an
        // opened list together, or neither of them.
        EXPECT_NE(side.told.empty(), side.opened.empty()) << "variant " << i;
    }
}

} // namespace

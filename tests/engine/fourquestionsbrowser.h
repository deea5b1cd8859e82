#pragma once
// Four questions of every kind of answer element as a test list in a temporary folder, exported
// by the engine and taken in a current browser with real input, and the exam program's marking
// of the same answers in the pages of the same test's bank.
#include "bankjobfixture.h"
#include "browserharness.h"
#include "displayrules.h"
#include "filebytes.h"
#include "framepointer.h"
#include "ovbackground.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovmenu.h"
#include "ovtext.h"
#include "paths.h"
#include "runengineprocess.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "testlistfile.h"
#include "testmainwindow.h"
#include "testmarking.h"
#include "testtotals.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

namespace fourquestions {

using ObjectSettings = std::vector<std::pair<const char*, std::string>>;

// A property text with some of its values replaced, as the editor leaves an object.
inline std::string withValues(std::string props, const ObjectSettings& settings)
{
    for (const auto& [tag, value] : settings)
        props = setTag(props, tag, value);
    return props;
}

inline std::string fourQuestionsPage(const std::string& question, const std::string& objects, const std::string& settings = "")
{
    return bankjobtest::element("ovQuestion",
                   bankjobtest::element("qSettings", "<version>2</version><xSize>640</xSize><ySize>434</ySize><QuestionStyle>0"
                                        "</QuestionStyle>" + settings)
                       + bankjobtest::element("ovBackground", ovBackground::defaultProps())
                       + bankjobtest::element("ovText", withValues(ovText::defaultProps("0"), {{"id", "T1"}, {"textName", "Question"},
                                                                           {"ovString", question}, {"textLeft", "30"},
                                                                           {"textTop", "20"}, {"textWidth", "580"}}))
                       + objects);
}

inline std::string fourQuestionsButton(const std::string& id, int left, const std::string& markIfSelected)
{
    ObjectSettings settings{{"id", id}, {"ButtonName", id}, {"buttonLeft", std::to_string(left)}, {"buttonTop", "120"},
                      {"buttonWidth", "120"}, {"buttonHeight", "40"}, {"buttonStretch", "1"},
                      {"buttonMarkIfSelected", markIfSelected}};
    for (const char* tag : {"s1", "s2", "s3"})
        settings.emplace_back(tag, testenv::programFolder() + "buttons/" + tag + ".gif");
    return bankjobtest::element("ovButton", withValues(ovButton::defaultProps(), settings));
}

// The four questions, each mark telling its outcome apart: a text field (Paris 2, a wrong answer
// -1), three select buttons of which one may be chosen (1.50, -0.50, 0), a menu (Green 1, Red
// 0.25, Blue -0.25) and a drag item with three targets (Ocean 3, Lake 0.50, Desert -1). Nothing
// answered earns 0 everywhere. Highest 7.50, lowest -2.75.
inline std::vector<std::string> fourQuestions()
{
    return {
        fourQuestionsPage("Which city is the capital of France?",
                     bankjobtest::element("ovField", withValues(ovField::defaultProps(), {{"id", "F1"}, {"FieldName", "City"},
                                                                      {"FieldLeft", "30"}, {"FieldTop", "120"},
                                                                      {"FieldWidth", "200"},
                                                                      {"FieldResultsText", "Capital"},
                                                                      {"FieldMarkIfIncorrect", "-1"},
                                                                      {"fAnswers", bankjobtest::element("fa0", "Paris")
                                                                                        + bankjobtest::element("ft0", "2")}}))),
        fourQuestionsPage("Which river flows through Paris?",
                     fourQuestionsButton("B1", 30, "1.5") + fourQuestionsButton("B2", 200, "-0.5") + fourQuestionsButton("B3", 370, "0"),
                     "<numSelections>1</numSelections>"),
        fourQuestionsPage("Which colour do you get from blue and yellow?",
                     bankjobtest::element("ovMenu", withValues(ovMenu::defaultProps(),
                                            {{"id", "M1"}, {"MenuName", "Colour"}, {"MenuLeft", "30"}, {"MenuTop", "120"},
                                             {"mItems", bankjobtest::element("mi0", "Red") + bankjobtest::element("mt0", "0.25") + bankjobtest::element("mi1", "Green")
                                                            + bankjobtest::element("mt1", "1") + bankjobtest::element("mi2", "Blue")
                                                            + bankjobtest::element("mt2", "-0.25")}}))),
        fourQuestionsPage("Where do whales live?",
                     bankjobtest::element("ovDrag", withValues(ovDrag::defaultProps(),
                                            {{"id", "D1"}, {"DragName", "Whale"}, {"DragLeft", "460"}, {"DragTop", "330"},
                                             {"DragWidth", "40"}, {"DragHeight", "20"},
                                             {"targets", "0,Ocean,3,100,200,80,40;1,Lake,0.5,250,200,80,40;"
                                                         "2,Desert,-1,400,200,80,40;"}}))),
    };
}

// The candidate's answers: the field's text, the select button chosen (1-3, 0 none), the menu's
// item (its slot, -1 none) and the drag item's target (-1 at home).
struct Answers {
    std::string field;
    int button = 0;
    int menuItem = -1;
    int target = -1;
};

inline const char* const fourQuestionsMenuItems[] = {"Red", "Green", "Blue"};
inline const webtest::Point fourQuestionsTargets[] = {{100, 200}, {250, 200}, {400, 200}};

// The page text as the exam program saves it after the candidate answered: each answer block
// of the kind, in page order, with its userAnswer.
inline std::string answeredPage(std::string page, const std::string& kind, const std::vector<std::string>& values)
{
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = page.find("</" + kind + ">", page.find("<" + kind + ">", at));
        page.insert(at, bankjobtest::element("userAnswer", value));
        at += 1;
    }
    return page;
}

struct ExamResult {
    std::string scoreLine;   // "6.75 out of 7.50", as the web page writes it
    std::string percentText; // "92.68 %"
    testmarking::TestMarks marks;
    testmarking::TestTotals totals;
};

class ResultsInBrowser : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lists = new QTemporaryDir;
        const TestMainWindow defaultTexts; // the page objects read their default words from it
        const std::vector<std::string> pages = fourQuestions();
        for (std::size_t k = 0; k < pages.size(); ++k)
            ASSERT_TRUE(saveOvFile(pages[k], listFolder() + "q" + std::to_string(k) + ".ovq"));
    }
    static void TearDownTestSuite() { delete lists; }
    static std::string listFolder() { return lists->path().toStdString() + "/"; }

    std::string folder() const { return dir.path().toStdString() + "/"; }

    // The four questions as a test list of the settings (job createChoice), the first two pages
    // in the category Rivers and Cities, the last two in Nature.
    std::string writeList(const std::string& name, const std::string& settings, int createChoice,
                          const std::string& rules = "")
    {
        testlistfile::List list;
        const char* categories[] = {"<cat>Cities</cat>", "<cat>Rivers</cat><cat>Cities</cat>", "<cat>Nature</cat>",
                                    "<cat>Nature</cat>"};
        for (int k = 0; k < 4; ++k)
            list.references.push_back(testlistfile::newReference(listFolder() + "q" + std::to_string(k) + ".ovq")
                                      + bankjobtest::element("Categories", categories[k]));
        list.categories = {"Cities", "Rivers", "Nature"};
        list.settingsText = settings + "<TestName>Four</TestName><CreateChoice>" + std::to_string(createChoice)
            + "</CreateChoice><popUpWindow>0</popUpWindow><PresentInRandomOrder>0</PresentInRandomOrder>"
              "<TestStyle>Clear</TestStyle><ShowFeedback>1</ShowFeedback><UseMinimumAsPercentageBaseline>1"
              "</UseMinimumAsPercentageBaseline>";
        const std::string path = folder() + name + "/Four.ovl";
        std::filesystem::create_directories(folder() + name);
        EXPECT_TRUE(testlistfile::save(list, path, rules));
        return path;
    }

    // The test exported as a web test into site/ and started, its first question shown.
    void exportAndStart(const std::string& settings, const std::string& rules = "")
    {
        const std::string printed = webtest::runEngine(writeList("web", settings, 1, rules), folder() + site,
                                                       folder() + "user/");
        ASSERT_TRUE(paths::isExistingFile(folder() + site + "/Four.htm")) << printed;
        browser = &testenv::browser(folder() + site, 900, 560);
        ASSERT_TRUE(browser->ready()) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("Four.htm"))) << browser->error();
        ASSERT_TRUE(browser->click("#ovStart")) << browser->error();
        ASSERT_TRUE(browser->waitFor(std::string("location.pathname.endsWith('/frame.htm') && ") + webtest::controlPageLoaded))
            << browser->error();
        browser->evaluate("window.frames.control.startTest(); return 0;");
        ASSERT_NO_FATAL_FAILURE(waitForQuestion(0));
    }
    void waitForQuestion(int page)
    {
        ASSERT_TRUE(browser->waitFor(webtest::questionPageLoaded("q" + std::to_string(page) + ".htm") + " && "
                                     "window.frames.question.document.getElementById('cover').style.visibility == 'hidden'"))
            << browser->error();
    }
    void showPosition(int position, int page)
    {
        browser->evaluate("window.frames.control.qMove(" + std::to_string(position) + "); return 0;");
        ASSERT_NO_FATAL_FAILURE(waitForQuestion(page));
    }
    void type(const std::string& selector, const std::string& text)
    {
        ASSERT_TRUE(browser->enterFrame("question")) << browser->error();
        ASSERT_TRUE(browser->type(selector, text)) << selector << ": " << browser->error();
        ASSERT_NO_FATAL_FAILURE(backToTest());
    }
    // Back to the test's frame page: the top page, or the frame that a page holding the test
    // (a learning management system's) gives it.
    void backToTest()
    {
        ASSERT_TRUE(browser->leaveFrames());
        if (!testFrame.empty()) {
            ASSERT_TRUE(browser->enterFrame(testFrame)) << browser->error();
        }
    }

    // The answers given on the question shown at position (page k of the test).
    void answer(int page, const Answers& given)
    {
        switch (page) {
        case 0:
            if (!given.field.empty()) {
                ASSERT_NO_FATAL_FAILURE(type("[name=F10]", given.field));
            }
            break;
        case 1:
            if (given.button > 0) {
                const std::string key = "B" + std::to_string(given.button) + std::to_string(given.button - 1);
                ASSERT_NO_FATAL_FAILURE(webtest::pressIn(*browser, "question", "#" + key + "0div img"));
            }
            break;
        case 2:
            if (given.menuItem >= 0) {
                ASSERT_NO_FATAL_FAILURE(type("[name=M10]", fourQuestionsMenuItems[given.menuItem]));
            }
            break;
        default:
            if (given.target >= 0) {
                const webtest::Point corner = fourQuestionsTargets[given.target];
                ASSERT_NO_FATAL_FAILURE(webtest::dragItem(*browser, "D10", {corner.x + 10, corner.y + 10}));
            }
        }
    }
    void answerAll(const Answers& given)
    {
        for (int page = 0; page < 4; ++page) {
            if (page > 0) {
                ASSERT_NO_FATAL_FAILURE(showPosition(page, page));
            }
            ASSERT_NO_FATAL_FAILURE(answer(page, given));
        }
    }

    // Finished as the time running out finishes it; the results page shown.
    void finish()
    {
        browser->evaluate("window.frames.control.finishTest(); return 0;");
        ASSERT_NO_FATAL_FAILURE(waitForResults());
    }
    void waitForResults()
    {
        ASSERT_TRUE(browser->waitFor("window.frames.results.document.querySelector('.ovButtons') != null")) << browser->error();
    }
    std::string resultsTexts(const std::string& selector)
    {
        return browser->evaluate("return Array.from(window.frames.results.document.querySelectorAll('" + selector
                                 + "')).map(e => e.textContent.trim());");
    }

    // The exam program's marking of the pages of the test's bank (made at the first call, with the
    // display rules given then) with the same answers.
    ExamResult examMarks(const Answers& given, const std::string& rules = "")
    {
        if (!bank) {
            const std::string printed = webtest::runEngine(writeList("bank", "", 0, rules), folder() + "bank", folder() + "user/");
            bank = bankjobtest::readBank(folder() + "bank/Four.ovb");
            EXPECT_EQ(bank->status, bankfile::Status::Ok) << printed;
            EXPECT_EQ(bank->questions.size(), 4u) << printed;
        }
        std::vector<std::string> pages = bank->questions;
        pages.resize(4);
        pages[0] = answeredPage(pages[0], "ovField", {given.field});
        pages[1] = answeredPage(pages[1], "ovButton", {given.button == 1 ? "1" : "0", given.button == 2 ? "1" : "0",
                                                   given.button == 3 ? "1" : "0"});
        pages[2] = answeredPage(pages[2], "ovMenu", {std::to_string(given.menuItem)});
        pages[3] = answeredPage(pages[3], "ovDrag", {std::to_string(given.target)});

        const std::vector<std::string> categories{"<cat>Cities</cat>", "<cat>Rivers</cat><cat>Cities</cat>",
                                                  "<cat>Nature</cat>", "<cat>Nature</cat>"};
        const std::vector<std::string> feedback(4);
        testmarking::TakenTest test;
        test.lastQuestion = 3;
        test.page = [&pages](int n) { return testmarking::QuestionPage{pages[static_cast<std::size_t>(n)], n}; };
        test.settingsText = bank->settings;
        test.questionCategories = TextList(categories);
        test.pageFeedbackTexts = feedback;
        test.texts = [](int n) { return "t" + std::to_string(n); };
        test.stepProgress = [] {};
        ExamResult result;
        result.marks = testmarking::markQuestions(test);
        result.totals = testmarking::sumUp(result.marks, bank->settings, test.texts);
        result.scoreLine = testmarking::hundredthsText64(result.marks.total.value()) + " out of "
            + testmarking::hundredthsText64(result.marks.maximum.value());
        result.percentText = result.totals.server.percentText + " %";
        return result;
    }

    QTemporaryDir dir;
    std::string site = "site";
    std::string testFrame;
    std::optional<bankjobtest::ReadBank> bank;
    testenv::BrowserHarness* browser = nullptr;
    inline static QTemporaryDir* lists = nullptr;
};

// The results folder among a web test's resources (the folder that holds .htaccess, with "/"
// at its end); "" when there is none.
inline std::string resultsFolderIn(const std::string& resources)
{
    for (const auto& entry : std::filesystem::directory_iterator(resources))
        if (paths::isExistingFile(entry.path().string() + "/.htaccess"))
            return entry.path().string() + "/";
    return "";
}

// The candidate's result as ovsave.php stored it in the results folder (once there is one; nothing
// after 20 s): its state as status, and each other row's first field with the row's value, its
// escapes undone.
inline QJsonObject storedResult(const std::string& resultsFolder)
{
    for (int wait = 0; wait < 200; ++wait) {
        for (const auto& entry : std::filesystem::directory_iterator(resultsFolder)) {
            const std::string name = entry.path().filename().string();
            if (name == "index.php" || name == "resultsspec.ovdata.php" || !name.ends_with(".php"))
                continue;
            QJsonObject rows;
            const std::string text = filebytes::read(entry.path().string()).value_or("");
            for (const QString& row : QString::fromStdString(text).split("\r\n").mid(1)) {
                const qsizetype tab = row.indexOf('\t');
                QString value;
                for (qsizetype at = tab + 1; tab >= 0 && at < row.size(); ++at) {
                    const QChar c = row[at] == '\\' && at + 1 < row.size() ? row[++at] : QChar();
                    value += c.isNull() ? row[at] : c == 't' ? QChar('\t') : c == 'r' ? QChar('\r') : c == 'n' ? QChar('\n') : c;
                }
                rows[rows.isEmpty() ? QString("status") : row.left(tab)] = rows.isEmpty() ? row.left(tab) : value;
            }
            return rows;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

// A JavaScript string literal of UTF-8 text, every character beyond ASCII as a \u escape.
inline std::string scriptLiteral(const std::string& utf8)
{
    std::string literal = "'";
    for (const QChar unit : QString::fromStdString(utf8)) {
        if (unit.unicode() < 0x80 && unit != '\'' && unit != '\\')
            literal += static_cast<char>(unit.unicode());
        else
            literal += QString("\\u%1").arg(unit.unicode(), 4, 16, QChar('0')).toStdString();
    }
    return literal + "'";
}

inline std::string resultsJson(const std::vector<std::string>& texts)
{
    std::string list = "[";
    for (const std::string& text : texts)
        list += (list.size() > 1 ? ",\"" : "\"") + text + "\"";
    return list + "]";
}

} // namespace fourquestions

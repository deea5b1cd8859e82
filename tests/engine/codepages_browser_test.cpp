// Results in every character set a language file can name: for each, the engine (runengine, with
// a language file of that set) makes a web test with server scripts whose one question wants a
// word of the set's script; a candidate types the word in the browser, in other letters' case
// where the script has case; the server keeps it as typed (in UTF-8) and its administrator's list
// shows it so; and the test marks it as the exam program does.
#include "codepage.h"
#include "fourquestionsbrowser.h"

#include <QString>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace fourquestions;
namespace fs = std::filesystem;

struct Script {
    const char* name;
    int characterSet; // of the language file
    int codePage;
    const char* htmlCharset;
    const char* answer; // UTF-8
    const char* typed;  // UTF-8
};

void PrintTo(const Script& script, std::ostream* out)
{
    *out << script.name;
}

// Words without the byte of a backslash, which the results file writes as an escape.
const Script scripts[] = {
    {"CentralEuropean", 238, 1250, "windows-1250", "\xc5\xbdlu\xc5\xa5ou\xc4\x8dk\xc3\xbd", "\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd"},
    {"Cyrillic", 204, 1251, "windows-1251", "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0", "\xd0\xbc\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0"},
    {"WesternEuropean", 0, 1252, "windows-1252", "Caf\xc3\xa9", "caf\xc3\xa9"},
    {"Greek", 161, 1253, "windows-1253", "\xce\x91\xce\xb8\xce\xae\xce\xbd\xce\xb1", "\xce\xb1\xce\xb8\xce\xae\xce\xbd\xce\xb1"},
    {"Turkish", 162, 1254, "windows-1254", "\xc3\x87\x61\xc4\x9f", "\xc3\xa7\x61\xc4\x9f"},
    {"Hebrew", 177, 1255, "windows-1255", "\xd7\x99\xd7\xa8\xd7\x95\xd7\xa9\xd7\x9c\xd7\x99\xd7\x9d", "\xd7\x99\xd7\xa8\xd7\x95\xd7\xa9\xd7\x9c\xd7\x99\xd7\x9d"},
    {"Arabic", 178, 1256, "windows-1256", "\xd8\xa7\xd9\x84\xd9\x82\xd8\xa7\xd9\x87\xd8\xb1\xd8\xa9", "\xd8\xa7\xd9\x84\xd9\x82\xd8\xa7\xd9\x87\xd8\xb1\xd8\xa9"},
    {"Baltic", 186, 1257, "windows-1257", "R\xc4\xabga", "r\xc4\xabga"},
    {"Vietnamese", 163, 1258, "windows-1258", "\xc4\x90\xc3\xa0", "\xc4\x91\xc3\xa0"},
    {"Thai", 222, 874, "windows-874", "\xe0\xb8\x81\xe0\xb8\xa3\xe0\xb8\xb8\xe0\xb8\x87", "\xe0\xb8\x81\xe0\xb8\xa3\xe0\xb8\xb8\xe0\xb8\x87"},
    {"Japanese", 128, 932, "shift_jis", "\xe6\x9d\xb1\xe4\xba\xac", "\xe6\x9d\xb1\xe4\xba\xac"},
    {"SimplifiedChinese", 134, 936, "gb2312", "\xe5\x8c\x97\xe4\xba\xac", "\xe5\x8c\x97\xe4\xba\xac"},
    {"Korean", 129, 949, "euc-kr", "\xec\x84\x9c\xec\x9a\xb8", "\xec\x84\x9c\xec\x9a\xb8"},
    {"TraditionalChinese", 136, 950, "big5", "\xe8\x87\xba\xe5\x8c\x97", "\xe8\x87\xba\xe5\x8c\x97"},
};

class CodePages : public testing::TestWithParam<Script> {
protected:
    void TearDown() override { codepage::setCurrent(1252); }

    std::string folder() const { return dir.path().toStdString() + "/"; }
    std::string bytes(const char* utf8) const { return codepage::fromUtf8(utf8, GetParam().codePage); }

    // The build's program folder, linked, with the English texts under a header of the set.
    std::string programFolder()
    {
        const std::string program = folder() + "program/";
        fs::create_directories(program + "Languages");
        for (const auto& entry : fs::directory_iterator(testenv::programFolder()))
            if (entry.path().filename() != "Languages")
                fs::create_symlink(entry.path(), program + entry.path().filename().string());
        std::string language = filebytes::read(testenv::programFolder() + "Languages/English (UK).txt").value_or("");
        language = replaceAll(language, "characterset\t0\t", "characterset\t" + std::to_string(GetParam().characterSet) + "\t");
        language = replaceAll(language, "htmllanguagetag\twindows-1252", std::string("htmllanguagetag\t") + GetParam().htmlCharset);
        EXPECT_TRUE(filebytes::write(program + "Languages/English (UK).txt", language).ok);
        return program;
    }

    // The test's one question: a field that wants the word, in the set's bytes.
    std::string page() const
    {
        return fourQuestionsPage(bytes("Type the word"),
                                 bankjobtest::element("ovField", withValues(ovField::defaultProps(),
                                                                             {{"id", "F1"}, {"FieldName", "Word"},
                                                                              {"FieldLeft", "30"}, {"FieldTop", "120"},
                                                                              {"FieldWidth", "200"},
                                                                              {"fAnswers", bankjobtest::element("fa0", bytes(GetParam().answer))
                                                                                                + bankjobtest::element("ft0", "1")}})));
    }

    std::string examScoreLine(const std::string& settings)
    {
        codepage::setCurrent(GetParam().codePage);
        const std::vector<std::string> pages{answeredPage(page(), "ovField", {bytes(GetParam().typed)})}, categories(1),
            feedback(1);
        testmarking::TakenTest test;
        test.lastQuestion = 0;
        test.page = [&pages](int n) { return testmarking::QuestionPage{pages[static_cast<std::size_t>(n)], n}; };
        test.settingsText = settings;
        test.questionCategories = TextList(categories);
        test.pageFeedbackTexts = feedback;
        test.texts = [](int n) { return "t" + std::to_string(n); };
        test.stepProgress = [] {};
        const testmarking::TestMarks marks = testmarking::markQuestions(test);
        return testmarking::hundredthsText64(marks.total.value()) + " out of " + testmarking::hundredthsText64(marks.maximum.value());
    }

    QTemporaryDir dir;
};

TEST_P(CodePages, AnswersAreKeptShownAndMarkedAsTyped)
{
    const Script& script = GetParam();
    const TestMainWindow defaultTexts; // the page objects read their default words from it
    fs::create_directories(folder() + "lists");
    ASSERT_TRUE(saveOvFile(page(), folder() + "lists/q0.ovq"));
    testlistfile::List list;
    list.references.push_back(testlistfile::newReference(folder() + "lists/q0.ovq"));
    list.settingsText = "<TestName>Words</TestName><CreateChoice>2</CreateChoice><popUpWindow>0</popUpWindow>"
                        "<phpResults>1</phpResults><ResultsPassword>key</ResultsPassword><BankPassword>0</BankPassword>"
                        "<TestStyle>Clear</TestStyle><showResults>1</showResults>";
    ASSERT_TRUE(testlistfile::save(list, folder() + "lists/Words.ovl", ""));
    const std::string printed = webtest::runEngineJob(
        {"--list", QString::fromStdString(folder() + "lists/Words.ovl"), "--program-folder", QString::fromStdString(programFolder())},
        folder() + "out", folder() + "user/");
    ASSERT_TRUE(paths::isExistingFile(folder() + "out/Wordsres/ovsave.php")) << printed;

    testenv::BrowserHarness& browser = testenv::browser(folder() + "out", 800, 560);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Words.htm"))) << browser.error();
    ASSERT_TRUE(browser.click("#ovStart")) << browser.error();
    ASSERT_TRUE(browser.waitFor(std::string(webtest::controlPageLoaded) + " && " + webtest::questionPageLoaded("q0.htm")
                                + " && window.frames.question.document.getElementById('cover').style.visibility == 'hidden'"))
        << browser.error();
    // The test's pages are in its set; the frame page of the server's pages, as all of them, in UTF-8.
    EXPECT_EQ(browser.evaluate("return document.characterSet.toLowerCase();"), "\"utf-8\"");
    EXPECT_EQ(browser.evaluate("return window.frames.question.document.characterSet.toLowerCase();"),
              "\"" + QString(script.htmlCharset).toLower().replace("gb2312", "gbk").toStdString() + "\"");
    ASSERT_TRUE(browser.enterFrame("question")) << browser.error();
    ASSERT_TRUE(browser.type("[name=F10]", script.typed)) << browser.error();
    EXPECT_EQ(browser.evaluate("return document.querySelector('[name=F10]').value === " + scriptLiteral(script.typed) + ";"), "true");
    ASSERT_TRUE(browser.leaveFrames());
    browser.evaluate("window.frames.control.finishTest(); return 0;");
    ASSERT_TRUE(browser.waitFor("window.frames.results.document.querySelector('.ovSummary td') != null")) << browser.error();
    const std::string score = browser.evaluate("return window.frames.results.document.querySelector('.ovSummary td').textContent;");
    EXPECT_EQ(score, "\"1.00 out of 1.00\"");
    EXPECT_EQ(score, "\"" + examScoreLine(list.settingsText) + "\"");

    // Kept as typed, in UTF-8 as the server keeps every text.
    std::string kept;
    for (int wait = 0; wait < 200 && kept.empty(); ++wait) {
        for (const auto& entry : fs::recursive_directory_iterator(folder() + "out/Wordsres"))
            if (entry.path().filename().string().starts_with("a") && entry.path().extension() == ".php")
                kept = filebytes::read(entry.path().string()).value_or("");
        if (kept.empty())
            QThread::msleep(100);
    }
    EXPECT_NE(kept.find("\t" + std::string(script.typed)), std::string::npos) << kept;
    // Shown to the administrator as typed, among the answers to the question.
    ASSERT_TRUE(browser.load(browser.url("Wordsres/ovadmin.php"))) << browser.error();
    ASSERT_TRUE(browser.type("input[name=password]", "key")) << browser.error();
    ASSERT_TRUE(browser.click("input[type=submit]")) << browser.error();
    ASSERT_TRUE(browser.waitFor("document.querySelector('.ovButtons') !== null")) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Wordsres/ovlistquestions.php?answers=1"))) << browser.error();
    EXPECT_EQ(browser.evaluate("return document.body.textContent.includes(" + scriptLiteral(script.typed) + ");"), "true")
        << browser.evaluate("return document.body.textContent;");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sets, CodePages, testing::ValuesIn(scripts),
                         [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

} // namespace

// Where a finished web test's results go, in a current browser: a SCORM package inside a page
// whose API is the standard SCORM 1.2 run-time scorm-again (its own checks on, every call
// recorded); a web test with server scripts posting to its own ovsave.php, which keeps them; a
// site file with its own suffix, unpacked and served, posting to the address its site names,
// where a receiver records what arrives.
#include "fourquestionsbrowser.h"
#include "scormlms.h"
#include "sitefileunpacker.h"
#include "textoperations.h"
#include "userrecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace fourquestions;

// A receiver under php -S: each request's method, content type, whether the session's cookie
// came along, and its fields, appended as a line of JSON to received.txt beside it.
const char* const recordingReceiver = R"(<?php
$record = array('method' => $_SERVER['REQUEST_METHOD'], 'type' => $_SERVER['CONTENT_TYPE'] ?? '',
	'cookie' => count($_COOKIE) > 0, 'fields' => $_POST);
file_put_contents(__DIR__ . '/received.txt', json_encode($record, JSON_INVALID_UTF8_SUBSTITUTE) . "\n", FILE_APPEND | LOCK_EX);
header('Content-Type: text/plain');
echo 'ok';
)";

class ResultsSending : public ResultsInBrowser {
protected:
    // The four questions as a SCORM package (with the settings) in the folder of a learning
    // management system, lms/, beside the run-time and its page lms.htm for a student of that
    // name; the browser set to run it there. The folder.
    std::string scormSite(const std::string& settings, const std::string& studentName)
    {
        const std::string lms = folder() + "lms/";
        const std::string printed = webtest::runEngine(writeList("scorm", settings, 3), lms, folder() + "user/");
        EXPECT_TRUE(paths::isExistingFile(lms + "Four/Content/index.html")) << printed;
        EXPECT_TRUE(filebytes::write(lms + "scorm12.js", filebytes::read(scormlms::runtimePath()).value_or("")).ok);
        EXPECT_TRUE(filebytes::write(lms + "lms.htm", scormlms::page(true, studentName, "Four/Content/index.html")).ok);
        browser = &testenv::browser(lms, 900, 600);
        testFrame = "sco";
        return lms;
    }

    // The requests the receiver at folder recorded, once one has come (nothing after 20 s).
    static QJsonArray received(const std::string& folder)
    {
        for (int wait = 0; wait < 200; ++wait) {
            if (const std::optional<std::string> lines = filebytes::read(folder + "received.txt")) {
                QJsonArray records;
                for (const QByteArray& line : QByteArray::fromStdString(*lines).split('\n'))
                    if (!line.isEmpty())
                        records.append(QJsonDocument::fromJson(line).object());
                return records;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    // Started from the test's frame page at address (or the page shown), its first question shown.
    void startAt(const std::string& address)
    {
        if (!address.empty()) {
            ASSERT_TRUE(browser->load(address)) << browser->error();
        }
        ASSERT_NO_FATAL_FAILURE(backToTest());
        ASSERT_TRUE(browser->waitFor(webtest::controlPageLoaded))
            << browser->error() << browser->evaluate("return location.href + ' ' + document.documentElement.outerHTML.slice(0, 1500);");
        browser->evaluate("window.frames.control.startTest(); return 0;");
        ASSERT_NO_FATAL_FAILURE(waitForQuestion(0));
    }

    // What the control page asked of the server at a path ending in name.
    std::string requestsTo(const std::string& name)
    {
        return browser->evaluate("return window.frames.control.performance.getEntriesByType('resource')"
                                 ".filter(e => e.name.endsWith('" + name + "')).length;");
    }

    // The fields every sender posts, checked against the answers {"Paris", 1, 0, 0}: 6.75 of
    // 7.50, 92.68 % counted from the lowest mark, each question's marks in page order and each
    // category's sums.
    static void expectResultsOfParis(const QJsonObject& fields)
    {
        EXPECT_EQ(fields["tname"].toString(), "Four");
        EXPECT_EQ(fields["status"].toString(), "finished");
        EXPECT_EQ(fields["score"].toString(), "6.75");
        EXPECT_EQ(fields["maxscore"].toString(), "7.5");
        EXPECT_EQ(fields["percent"].toString(), "92.68");
        EXPECT_EQ(fields["qmarks"].toString(), "[{\"page\":0,\"mark\":2,\"max\":2,\"answered\":true},"
                                                "{\"page\":1,\"mark\":1.5,\"max\":1.5,\"answered\":true},"
                                                "{\"page\":2,\"mark\":0.25,\"max\":1,\"answered\":true},"
                                                "{\"page\":3,\"mark\":3,\"max\":3,\"answered\":true}]");
        EXPECT_EQ(fields["categories"].toString(), "[{\"name\":\"Cities\",\"score\":3.5,\"max\":3.5},"
                                                    "{\"name\":\"Rivers\",\"score\":1.5,\"max\":1.5},"
                                                    "{\"name\":\"Nature\",\"score\":3.25,\"max\":4}]");
        const QJsonObject answers = QJsonDocument::fromJson(fields["useranswers"].toString().toUtf8()).object();
        EXPECT_EQ(answers["order"].toArray(), (QJsonArray{0, 1, 2, 3}));
        EXPECT_EQ(answers["answers"].toArray().at(0).toArray().at(0).toString(), "Paris");
        EXPECT_TRUE(fields["ufile"].toString().startsWith("r")) << fields["ufile"].toString().toStdString();
        EXPECT_NE(fields["uanswersummary"].toString().indexOf("Paris"), -1);
    }
};

TEST_F(ResultsSending, AScormPackageReportsToAStandardRunTimeAndRunsWithoutOne)
{
    if (!paths::isExistingFile(scormlms::runtimePath()))
        GTEST_SKIP() << scormlms::runtimePath() << " is missing: scripts/install-deps.sh installs scorm-again there";
    // The name would run as script if it reached the results page as markup.
    const std::string lms = scormSite("<showResults>1</showResults>", "Doe, <img src=x onerror=\"parent.parent.parent.injected=1\">");
    ASSERT_TRUE(filebytes::write(lms + "nolms.htm", scormlms::page(false, "", "Four/Content/index.html")).ok);
    ASSERT_TRUE(browser->ready()) << browser->error();
    ASSERT_NO_FATAL_FAILURE(startAt(browser->url("lms.htm")));
    ASSERT_NO_FATAL_FAILURE(answer(0, {"Paris", 0, -1, -1}));
    ASSERT_NO_FATAL_FAILURE(finish());
    const std::string percent = browser->evaluate("return String(window.frames.control.ovResultsG.percentage / 100);");
    EXPECT_EQ(percent, "\"46.34\"") << "(2 + 2.75) / (7.5 + 2.75)";
    EXPECT_NE(browser->evaluate("return window.frames.results.document.querySelector('.ovHead').textContent;")
                  .find("Doe, <img src=x"),
              std::string::npos)
        << "the student's name stands as text";
    EXPECT_EQ(browser->evaluate("return window.frames.results.document.querySelectorAll('img[src=x]').length;"), "0");

    ASSERT_TRUE(browser->leaveFrames());
    EXPECT_EQ(browser->evaluate("return window.injected === undefined;"), "true");
    // The test's marks lie below 0 at the lowest, which the run-time does not take: it gets the
    // percentage out of 100. Every call the run-time answered without an error; the session
    // ended once, after the commit.
    EXPECT_EQ(browser->evaluate("return calls.filter(c => c.error !== '0' || c.result === 'false')"
                                ".map(c => c.call + ' ' + c.args.join(' ') + ': ' + c.error);"),
              "[]");
    // At the start it asks whether to resume a kept attempt, and it keeps the attempt at each page.
    EXPECT_EQ(browser->evaluate("return calls.map(c => c.call + (c.args[0] ? ' ' + c.args[0] : '') + (c.args[1] !== undefined"
                                " && c.args[0] !== 'cmi.suspend_data' ? '=' + c.args[1] : ''))"
                                ".filter(c => !c.includes('session_time='));"),
              "[\"LMSInitialize\",\"LMSGetValue cmi.core.student_name\",\"LMSGetValue cmi.core.student_id\","
              "\"LMSGetValue cmi.core.lesson_status\",\"LMSSetValue cmi.core.lesson_status=incomplete\",\"LMSCommit\","
              "\"LMSGetValue cmi.core.entry\",\"LMSSetValue cmi.core.lesson_location=0\",\"LMSSetValue cmi.suspend_data\","
              "\"LMSCommit\",\"LMSSetValue cmi.core.score.raw=" + percent.substr(1, percent.size() - 2) + "\","
              "\"LMSSetValue cmi.core.score.min=0\",\"LMSSetValue cmi.core.score.max=100\","
              "\"LMSSetValue cmi.core.lesson_status=completed\",\"LMSSetValue cmi.core.exit=\",\"LMSCommit\",\"LMSFinish\"]");
    EXPECT_EQ(browser->evaluate("return [runtime.cmi.core.lesson_status, runtime.cmi.core.score.raw];"),
              "[\"completed\",\"" + percent.substr(1, percent.size() - 2) + "\"]");
    const std::string sessionTime = browser->evaluate(
        "return calls.find(c => c.args[0] === 'cmi.core.session_time').args[1];");
    EXPECT_TRUE(QRegularExpression(R"(^"\d{2,4}:\d\d:\d\d\.\d\d"$)").match(QString::fromStdString(sessionTime)).hasMatch())
        << sessionTime;
    // Leaving the page after the end finishes nothing again.
    browser->evaluate("document.querySelector('iframe').src = 'about:blank'; return 0;");
    ASSERT_TRUE(browser->waitFor("window.frames.sco.location.href === 'about:blank'")) << browser->error();
    EXPECT_EQ(browser->evaluate("return calls.filter(c => c.call === 'LMSFinish').length;"), "1");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});

    // Without a run-time each page says that the results go nowhere, and the test runs on to
    // its results.
    ASSERT_NO_FATAL_FAILURE(startAt(browser->url("nolms.htm")));
    ASSERT_TRUE(browser->waitFor("window.frames.question.document.getElementById('ovPageNote') != null")) << browser->error();
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementById('ovPageNote').textContent;"),
              "\"The learning management system cannot be reached. Your results will not be recorded.\"");
    const std::string png = folder() + "scorm-without-runtime.png";
    ASSERT_TRUE(browser->saveScreenshot(png));
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/scorm-without-runtime.png", filebytes::read(png).value_or(""));
    ASSERT_NO_FATAL_FAILURE(showPosition(1, 1));
    EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementById('ovPageNote') != null;"), "true");
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// A learner who leaves the package after one answer: the run-time keeps the attempt as begun, the
// time spent and that it is to be resumed, all committed before the session ends.
TEST_F(ResultsSending, AScormAttemptLeftUnfinishedIsKeptAsIncompleteAndSuspended)
{
    if (!paths::isExistingFile(scormlms::runtimePath()))
        GTEST_SKIP() << scormlms::runtimePath() << " is missing: scripts/install-deps.sh installs scorm-again there";
    scormSite("", "Doe, Jo");
    ASSERT_TRUE(browser->ready()) << browser->error();
    ASSERT_NO_FATAL_FAILURE(startAt(browser->url("lms.htm")));
    ASSERT_NO_FATAL_FAILURE(answer(0, {"Paris", 0, -1, -1}));
    // A moment on the page, so that the time spent is over zero.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_TRUE(browser->leaveFrames());
    browser->evaluate("document.querySelector('iframe').src = 'about:blank'; return 0;");
    ASSERT_TRUE(browser->waitFor("calls.some(c => c.call === 'LMSFinish')")) << browser->error();
    EXPECT_EQ(browser->evaluate("return runtime.cmi.core.lesson_status;"), "\"incomplete\"");
    EXPECT_EQ(browser->evaluate("return calls.filter(c => c.error !== '0' || c.result === 'false')"
                                ".map(c => c.call + ' ' + c.args.join(' ') + ': ' + c.error);"),
              "[]");
    EXPECT_EQ(browser->evaluate("return calls.slice(-4).map(c => c.call + (c.args[0] ? ' ' + c.args[0] : '')"
                                " + (c.args[0] === 'cmi.core.exit' ? '=' + c.args[1] : ''));"),
              "[\"LMSSetValue cmi.core.session_time\",\"LMSSetValue cmi.core.exit=suspend\",\"LMSCommit\",\"LMSFinish\"]");
    const std::string sessionTime = browser->evaluate("return calls.find(c => c.args[0] === 'cmi.core.session_time').args[1];");
    EXPECT_TRUE(QRegularExpression(R"(^"\d{2,4}:\d\d:\d\d\.\d\d"$)").match(QString::fromStdString(sessionTime)).hasMatch())
        << sessionTime;
    EXPECT_NE(sessionTime, "\"00:00:00.00\"");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// The test posts to its own ovsave.php, which keeps the result for the administrator's lists. The
// second row's candidate logs on with names that would be markup if they were taken as markup
// anywhere on the way to the results page.
TEST_F(ResultsSending, AWebTestWithServerScriptsPostsItsResultsOnlyWhenItKeepsThem)
{
    const std::string logOn = "<usersLogOn>1</usersLogOn><loadUserList>1</loadUserList><usrList>"
        + userrecords::write({{"ann", "Tulip", "Ann &lt;b&gt;", "Lee & Co"}}) + "</usrList>";
    for (const int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        site = "active" + std::to_string(keep);
        const std::string printed = webtest::runEngine(
            writeList(site + "list", "<showResults>1</showResults><BankPassword>0</BankPassword><phpResults>" + std::to_string(keep)
                                         + "</phpResults><ResultsPassword>AdminKey</ResultsPassword>" + (keep == 0 ? logOn : ""),
                      2),
            folder() + site, folder() + "user/");
        const std::string tests = folder() + site + "/Fourres/";
        ASSERT_TRUE(paths::isExistingFile(tests + "ovstart.php")) << printed;

        browser = &testenv::browser(folder() + site, 900, 560);
        ASSERT_TRUE(browser->ready()) << browser->error();
        if (keep == 0) {
            ASSERT_TRUE(browser->load(browser->url("Fourres/ovstart.php"))) << browser->error();
            ASSERT_TRUE(browser->type("input[name=username]", "ann")) << browser->error();
            ASSERT_TRUE(browser->type("input[name=password]", "Tulip")) << browser->error();
            ASSERT_TRUE(browser->click("#ovLogOn input[type=submit]")) << browser->error();
            ASSERT_NO_FATAL_FAILURE(startAt(""));
        } else {
            ASSERT_NO_FATAL_FAILURE(startAt(browser->url("Fourres/ovstart.php")));
        }
        ASSERT_NO_FATAL_FAILURE(answerAll({"Paris", 1, 0, 0}));
        ASSERT_NO_FATAL_FAILURE(finish());
        if (keep == 0) {
            EXPECT_EQ(browser->evaluate("var c = window.frames.control; return [c.username, c.firstname, c.secondname];"),
                      "[\"ann\",\"Ann &lt;b&gt;\",\"Lee & Co\"]");
            EXPECT_NE(resultsTexts(".ovHead td").find("Ann &lt;b&gt; Lee & Co"), std::string::npos)
                << resultsTexts(".ovHead td");
            EXPECT_EQ(requestsTo("ovsave.php"), "0");
            EXPECT_FALSE(paths::isExistingFile(tests + "ovsave.php"));
            continue;
        }
        const std::string resultsFolder = resultsFolderIn(tests);
        ASSERT_FALSE(resultsFolder.empty()) << printed;
        const QJsonObject stored = storedResult(resultsFolder);
        EXPECT_EQ(stored["user"].toString(), "\t\t") << "nobody logged on";
        expectResultsOfParis(stored);
        EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});

        // The administrator's list of questions counts the candidate's answers right and wrong by
        // question, and names the answer elements as the test's question file does (only the
        // field has a results text).
        ASSERT_TRUE(browser->load(browser->url("Fourres/ovadmin.php"))) << browser->error();
        ASSERT_TRUE(browser->type("input[name=password]", "adminkey")) << browser->error();
        ASSERT_TRUE(browser->click("input[type=submit]")) << browser->error();
        ASSERT_TRUE(browser->waitFor("document.querySelector('.ovButtons') !== null")) << browser->error();
        ASSERT_TRUE(browser->load(browser->url("Fourres/ovlistquestions.php?answers=1"))) << browser->error();
        EXPECT_EQ(browser->evaluate("return Array.from(document.querySelectorAll('#ovQuestions tr')).slice(1)"
                                    ".map(row => row.cells[1].textContent + row.cells[2].textContent)"
                                    ".concat(Array.from(document.querySelectorAll('h3')).map(h => h.textContent));"),
                  "[\"10\",\"10\",\"01\",\"10\",\"Capital\"]")
            << filebytes::read(resultsFolder + "resultsspec.ovdata.php").value_or("");
    }
}

// One attempt with a wrong answer and two left blank, through the server's lists: every list shows
// the exam program's percentage for the same answers, cut to hundredths as it cuts (31.70, where
// rounding would give 31.71), and counts the two blanks as not answered, as the exam program's
// list of unanswered questions and the test's own results page do.
TEST_F(ResultsSending, TheServersListsAgreeWithTheExamProgram)
{
    const Answers given{"London", 1, -1, -1};
    const ExamResult exam = examMarks(given);
    ASSERT_EQ(exam.totals.server.percentText, "31.70");
    const int unanswered = 2;
    site = "agree";
    const std::string printed = webtest::runEngine(
        writeList("agreelist", "<showResults>1</showResults><BankPassword>0</BankPassword><phpResults>1</phpResults>"
                               "<ResultsPassword>AdminKey</ResultsPassword>", 2),
        folder() + site, folder() + "user/");
    ASSERT_TRUE(paths::isExistingFile(folder() + site + "/Fourres/ovsave.php")) << printed;
    browser = &testenv::browser(folder() + site, 900, 560);
    ASSERT_TRUE(browser->ready()) << browser->error();
    ASSERT_NO_FATAL_FAILURE(startAt(browser->url("Fourres/ovstart.php")));
    ASSERT_NO_FATAL_FAILURE(answerAll(given));
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_EQ(resultsTexts(".ovCount td"), "[\"2\",\"2\"]") << "answered, and not answered";
    ASSERT_FALSE(storedResult(resultsFolderIn(folder() + site + "/Fourres/")).isEmpty()) << "the result arrived";

    ASSERT_TRUE(browser->load(browser->url("Fourres/ovadmin.php"))) << browser->error();
    ASSERT_TRUE(browser->type("input[name=password]", "adminkey")) << browser->error();
    ASSERT_TRUE(browser->click("input[type=submit]")) << browser->error();
    ASSERT_TRUE(browser->waitFor("document.querySelector('.ovButtons') !== null")) << browser->error();
    // A cell of a list's row, by its heading.
    const auto cell = [this](const std::string& page, const std::string& table, int row, const std::string& heading) {
        EXPECT_TRUE(browser->load(browser->url("Fourres/" + page))) << browser->error();
        return browser->evaluate("const rows = document.querySelectorAll('#" + table + " tr');"
                                 "const at = Array.from(rows[0].cells).findIndex(c => c.textContent === '" + heading + "');"
                                 "return rows[" + std::to_string(row) + "].cells[at].textContent;");
    };
    const double percent = std::stod(exam.totals.server.percentText);
    const auto number = [](std::string text) {
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '"' || c == '%'; }), text.end());
        return std::stod(text);
    };
    EXPECT_EQ(number(cell("ovresults.php", "ovSummary", 1, "Average percentage")), percent) << "the finished attempts";
    EXPECT_EQ(number(cell("ovlistmarks.php", "ovMarks", 1, "Percentage")), percent);
    EXPECT_EQ(number(cell("ovlisthtml.php", "ovList", 1, "Percentage")), percent);
    EXPECT_EQ(cell("ovresults.php", "ovSummary", 1, "Questions not answered"), "\"" + std::to_string(unanswered) + "\"");
    EXPECT_EQ(cell("ovresults.php", "ovSummary", 1, "Wrong answers"), "\"1\"");
    EXPECT_EQ(browser->evaluate("return Array.from(document.querySelectorAll('#ovSummary tr')).length;"), "4");
    EXPECT_TRUE(browser->load(browser->url("Fourres/ovlistquestions.php"))) << browser->error();
    EXPECT_EQ(browser->evaluate("return Array.from(document.querySelectorAll('#ovQuestions tr')).slice(1)"
                                ".reduce((n, row) => n + Number(row.cells[3].textContent), 0);"),
              std::to_string(unanswered));
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS")) {
        EXPECT_TRUE(browser->load(browser->url("Fourres/ovresults.php"))) << browser->error();
        if (const std::optional<std::string> png = browser->screenshot())
            filebytes::write(std::string(keep) + "/resultssummary-agree.png", *png);
    }
}

TEST_F(ResultsSending, ACustomSiteFilePostsItsResultsToTheAddressItsSiteNames)
{
    const std::string printed = webtest::runEngine(writeList("sitelist", "<showResults>1</showResults>", 5),
                                                   folder() + "out", folder() + "user/");
    // The test's files as the site's server takes them out of the site file, and its receiver.
    const sitefiletest::Unpacked site = sitefiletest::unpackSiteFile(folder() + "out/Four.ovw", sitefiletest::Pages::Plain);
    ASSERT_TRUE(site.ok) << site.error << printed;
    const std::string root = folder() + "server/", served = root + "Four/";
    for (const sitefiletest::Record& record : site.records) {
        const std::filesystem::path path = served + replaceAll(record.name, "\\", "/");
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(filebytes::write(path.string(), record.bytes).ok) << record.name;
    }
    ASSERT_TRUE(paths::isExistingFile(served + "control.htm")) << printed;
    // The site names its results address in the frame page's head, where the configuration's
    // script stands.
    const std::optional<std::string> frame = filebytes::read(served + "frame.htm");
    ASSERT_TRUE(frame && frame->find("var ovResultsAddress = '';") != std::string::npos);
    ASSERT_TRUE(filebytes::write(served + "frame.htm", replaceAll(*frame, "var ovResultsAddress = '';",
                                                                 "var ovResultsAddress = '/collect/record.php';"))
                    .ok);
    std::filesystem::create_directories(root + "collect");
    ASSERT_TRUE(filebytes::write(root + "collect/record.php", recordingReceiver).ok);

    browser = &testenv::browser(root, 900, 560);
    ASSERT_TRUE(browser->ready()) << browser->error();
    ASSERT_NO_FATAL_FAILURE(startAt(browser->url("Four/frame.htm")));
    ASSERT_NO_FATAL_FAILURE(answerAll({"Paris", 1, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(finish());
    const QJsonArray requests = received(root + "collect/");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).toObject()["method"].toString(), "POST");
    expectResultsOfParis(requests.at(0).toObject()["fields"].toObject());
    EXPECT_EQ(requestsTo("ovsave.php"), "0");
    // Results never leave for another server.
    EXPECT_EQ(browser->evaluate("return window.frames.control.ovPostResults('http://127.0.0.2:9/x', "
                                "window.frames.control.ovResultsG);"),
              "null");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace

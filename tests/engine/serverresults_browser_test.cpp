// A web test with server scripts as its administrator and candidates meet it, under php's own
// server in a current browser: the four questions made by the engine in a Western European test
// (windows-1252). Names and answers in scripts that the test's code page lacks are kept and shown
// as typed in every list, the CSV and the candidate's own results page, while markup typed into a
// name stays text; and the review of a stored result shows the candidate's answers and stored
// marks page by page, read-only, and sends nothing.
#include "fourquestionsbrowser.h"
#include "toolrun.h"
#include "userrecords.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

using namespace fourquestions;

constexpr const char* serverFirstName = "\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7";                             // Ελένη
constexpr const char* serverFamilyName = "\xd0\x94\xd0\xbc\xd0\xb8\xd1\x82\xd1\x80\xd0\xb8\xd0\xb9 \xe5\xb1\xb1\xe7\x94\xb0"; // Дмитрий 山田
constexpr const char* serverPassword = "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1";                              // Ωμέγα
constexpr const char* serverAnswer = "\xd0\x9f\xd0\xb0\xd1\x80\xd0\xb8\xd0\xb6";                                // Париж
constexpr const char* serverScriptName = "<script>alert(1)</script>";

class ServerResults : public ResultsInBrowser {
protected:
    // The four questions as a web test with server scripts, log-ons and results, for ann.
    void exportServerTest()
    {
        site = "server";
        const std::string printed = webtest::runEngine(
            writeList("serverlist", "<showResults>1</showResults><BankPassword>0</BankPassword><phpResults>1</phpResults>"
                                    "<ResultsPassword>AdminKey</ResultsPassword><usersLogOn>1</usersLogOn><loadUserList>1"
                                    "</loadUserList><usrList>" + userrecords::write({{"ann", "Tulip", "Ann", "Lee"}}) + "</usrList>",
                      2),
            folder() + site, folder() + "user/");
        ASSERT_TRUE(paths::isExistingFile(folder() + site + "/Fourres/ovlistmarks.php")) << printed;
        browser = &testenv::browser(folder() + site, 900, 560);
        ASSERT_TRUE(browser->ready()) << browser->error();
    }

    std::string resultsFolder() { return resultsFolderIn(folder() + site + "/Fourres/"); }

    void logOnAsAdministrator()
    {
        ASSERT_TRUE(browser->load(browser->url("Fourres/ovadmin.php"))) << browser->error();
        ASSERT_TRUE(browser->type("input[name=password]", "adminkey")) << browser->error();
        ASSERT_TRUE(browser->click("input[type=submit]")) << browser->error();
        ASSERT_TRUE(browser->waitFor("document.querySelector('.ovButtons') !== null")) << browser->error();
    }

    // The candidate logs on and the test starts at its first question.
    void logOnAndStart(const std::string& user, const std::string& password)
    {
        ASSERT_TRUE(browser->load(browser->url("Fourres/ovstart.php"))) << browser->error();
        ASSERT_TRUE(browser->type("input[name=username]", user)) << browser->error();
        ASSERT_TRUE(browser->type("input[name=password]", password)) << browser->error();
        ASSERT_TRUE(browser->click("#ovLogOn input[type=submit]")) << browser->error();
        ASSERT_TRUE(browser->waitFor(webtest::controlPageLoaded)) << browser->error();
        browser->evaluate("window.frames.control.startTest(); return 0;");
        ASSERT_NO_FATAL_FAILURE(waitForQuestion(0));
    }

    // Whether the page's text holds the UTF-8 text.
    std::string pageHolds(const std::string& utf8)
    {
        return browser->evaluate("return document.body.textContent.includes(" + scriptLiteral(utf8) + ");");
    }

    // The results files, each with its bytes.
    std::map<std::string, std::string> storedFiles()
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(resultsFolder()))
            files[entry.path().filename().string()] = filebytes::read(entry.path().string()).value_or("");
        return files;
    }

    // The question page under review at position, once the review shows it with its note.
    void waitForReviewed(int position)
    {
        ASSERT_TRUE(browser->waitFor(webtest::questionPageLoaded("q" + std::to_string(position) + ".htm")
                                     + " && window.frames.question.document.getElementById('ovPageNote') !== null"))
            << browser->error();
    }
    void keepScreenshot(const std::string& name)
    {
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
            browser->saveScreenshot(std::string(keep) + "/" + name + ".png");
    }

    // The page's first tick or cross shown, moved half onto the note at the page's foot (where a
    // page may put it): its pixels of the tick's green or the cross's red on the note.
    int signColouredOverTheNote()
    {
        const std::string band = browser->evaluate(
            "const f = window.frames.question, d = f.document, note = d.getElementById('ovPageNote').getBoundingClientRect();"
            "const sign = [...d.querySelectorAll('[id$=tick], [id$=cross]')]"
            ".find(e => f.getComputedStyle(e).visibility == 'visible');"
            "sign.style.top = (note.top - sign.offsetHeight / 2) + 'px';"
            "const r = sign.getBoundingClientRect(), frame = f.frameElement.getBoundingClientRect();"
            "return [frame.left + r.left, frame.top + note.top, r.width, r.bottom - note.top].map(Math.round);");
        const QJsonArray place = QJsonDocument::fromJson(QByteArray::fromStdString(band)).array();
        const std::optional<std::string> png = browser->screenshot();
        const QImage shot = QImage::fromData(QByteArray::fromStdString(png.value_or("")));
        if (place.size() != 4 || shot.isNull())
            return -1;
        int coloured = 0;
        for (int y = place[1].toInt(); y < place[1].toInt() + place[3].toInt(); ++y)
            for (int x = place[0].toInt(); x < place[0].toInt() + place[2].toInt(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                coloured += pixel.green() > pixel.red() + 60 || pixel.red() > pixel.green() + 80;
            }
        return coloured;
    }

    std::string reviewNote()
    {
        return browser->evaluate("return window.frames.question.document.getElementById('ovPageNote').textContent;");
    }
};

TEST_F(ServerResults, NamesAndAnswersInEveryScriptAreKeptAndShownAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(exportServerTest());
    ASSERT_NO_FATAL_FAILURE(logOnAsAdministrator());
    const std::pair<const char*, std::string> users[][4] = {
        {{"un", "eleni"}, {"pw", serverPassword}, {"fn", serverFirstName}, {"sn", serverFamilyName}},
        {{"un", "max"}, {"pw", "Rose"}, {"fn", serverScriptName}, {"sn", "Lee"}},
    };
    for (const auto& user : users) {
        ASSERT_TRUE(browser->load(browser->url("Fourres/ovedit.php"))) << browser->error();
        for (const auto& [field, value] : user)
            ASSERT_TRUE(browser->type(std::string("#ovAdd input[name=") + field + "]", value)) << browser->error();
        ASSERT_TRUE(browser->click("#ovAdd input[type=submit]")) << browser->error();
        ASSERT_TRUE(browser->waitFor("location.pathname.endsWith('/ovedit.php') && document.readyState === 'complete'"))
            << browser->error();
    }
    // The list of users shows the names as typed; the markup stays a value.
    EXPECT_EQ(browser->evaluate("return ['fn1', 'sn1', 'fn2'].map(n => document.querySelector('input[name=' + n + ']').value);"),
              "[\"" + std::string(serverFirstName) + "\",\"" + serverFamilyName + "\",\"" + serverScriptName + "\"]");
    EXPECT_EQ(browser->evaluate("return document.querySelectorAll('script').length;"), "0");

    // Both take the test; the first answers in Cyrillic, and her results page names her and shows it.
    ASSERT_NO_FATAL_FAILURE(logOnAndStart("eleni", serverPassword));
    ASSERT_NO_FATAL_FAILURE(answer(0, {serverAnswer}));
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_NE(resultsTexts(".ovHead td").find(std::string(serverFirstName) + " " + serverFamilyName), std::string::npos)
        << resultsTexts(".ovHead td");
    EXPECT_EQ(browser->evaluate("return window.frames.results.document.body.textContent.includes(" + scriptLiteral(serverAnswer)
                                + ");"),
              "true");
    keepScreenshot("results-scripts");
    ASSERT_FALSE(storedResult(resultsFolder()).isEmpty());
    ASSERT_NO_FATAL_FAILURE(logOnAndStart("max", "rose"));
    ASSERT_NO_FATAL_FAILURE(finish());
    EXPECT_NE(resultsTexts(".ovHead td").find(std::string(serverScriptName) + " Lee"), std::string::npos)
        << resultsTexts(".ovHead td");

    ASSERT_NO_FATAL_FAILURE(logOnAsAdministrator());
    for (const char* page : {"ovlisthtml.php", "ovlistmarks.php", "ovlog.php"}) {
        ASSERT_TRUE(browser->load(browser->url(std::string("Fourres/") + page))) << browser->error();
        EXPECT_EQ(pageHolds(serverFirstName), "true") << page;
        EXPECT_EQ(pageHolds(serverFamilyName), "true") << page;
        EXPECT_EQ(pageHolds(serverScriptName), "true") << page;
        EXPECT_EQ(browser->evaluate("return document.querySelectorAll('body script').length;"),
                  std::string(page) == "ovlistmarks.php" ? "1" : "0")
            << page;
    }
    keepScreenshot("serverlog-scripts");
    ASSERT_TRUE(browser->load(browser->url("Fourres/ovlistquestions.php?answers=1"))) << browser->error();
    EXPECT_EQ(pageHolds(serverAnswer), "true");

    // The CSV file, as a spreadsheet program gets it, read as UTF-8.
    ASSERT_TRUE(browser->load(browser->url("Fourres/ovlistcsv.php"))) << browser->error();
    browser->evaluate("window.csv = undefined; fetch(document.getElementById('ovDownload').href).then(r => r.arrayBuffer())"
                      ".then(b => { window.csv = Array.from(new Uint8Array(b)); }); return 0;");
    ASSERT_TRUE(browser->waitFor("window.csv !== undefined")) << browser->error();
    const QJsonArray bytes = QJsonDocument::fromJson(QByteArray::fromStdString(browser->evaluate("return window.csv;"))).array();
    std::string csv;
    for (const QJsonValue& byte : bytes)
        csv += static_cast<char>(byte.toInt());
    ASSERT_TRUE(csv.starts_with("\xef\xbb\xbf")) << csv;
    ASSERT_TRUE(filebytes::write(folder() + "results.csv", csv).ok);
    const ToolRun rows = runTool("/usr/bin/python3",
                                 {"-c", "import csv, sys\n"
                                        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                        "    for row in csv.reader(f):\n"
                                        "        sys.stdout.buffer.write(('|'.join(row[:3]) + '\\n').encode())\n",
                                  QString::fromStdString(folder() + "results.csv")});
    EXPECT_EQ(rows.exitCode, 0) << rows.output;
    EXPECT_EQ(rows.output, "User name|First name|Family name\neleni|" + std::string(serverFirstName) + "|" + serverFamilyName
                               + "\nmax|" + serverScriptName + "|Lee\n");
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

TEST_F(ServerResults, TheReviewShowsTheStoredAnswersAndMarksAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(exportServerTest());
    ASSERT_NO_FATAL_FAILURE(logOnAndStart("ann", "tulip"));
    // Three of the four answered: Paris 2 of 2, the first button 1.5 of 1.5, Red 0.25 of 1.
    ASSERT_NO_FATAL_FAILURE(answerAll({"Paris", 1, 0, -1}));
    ASSERT_NO_FATAL_FAILURE(finish());
    ASSERT_FALSE(storedResult(resultsFolder()).isEmpty());
    const std::map<std::string, std::string> stored = storedFiles();

    ASSERT_NO_FATAL_FAILURE(logOnAsAdministrator());
    ASSERT_TRUE(browser->load(browser->url("Fourres/ovlistmarks.php"))) << browser->error();
    ASSERT_TRUE(browser->click("#ovMarks button")) << browser->error();
    ASSERT_TRUE(browser->waitForWindows(2)) << browser->error();
    ASSERT_TRUE(browser->switchToWindow(browser->windows().back())) << browser->error();
    ASSERT_TRUE(browser->waitFor("location.pathname.endsWith('/ovreview.php') && " + std::string(webtest::controlPageLoaded)))
        << browser->error();

    const struct {
        const char* answerShown; // the script that reads the answer from the page
        const char* answer;
        const char* mark;
    } pages[] = {
        {"document.querySelector('[name=F10]').value", "\"Paris\"", "Mark: 2 / 2"},
        {"document.getElementById('B102div').style.visibility", "\"visible\"", "Mark: 1.5 / 1.5"},
        {"document.querySelector('[name=M10]').selectedIndex", "1", "Mark: 0.25 / 1"},
        {"document.getElementById('D100div').style.left", "\"460px\"", "Mark: 0 / 3"},
    };
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        if (position > 0)
            browser->evaluate("window.frames.control.qMove(" + std::to_string(position) + "); return 0;");
        ASSERT_NO_FATAL_FAILURE(waitForReviewed(position));
        EXPECT_EQ(browser->evaluate(std::string("return window.frames.question.") + pages[position].answerShown + ";"),
                  pages[position].answer);
        const std::string note = reviewNote();
        EXPECT_NE(note.find("Ann Lee"), std::string::npos) << note;
        EXPECT_NE(note.find("Score: 3.75 / 7.5"), std::string::npos) << note;
        EXPECT_NE(note.find(pages[position].mark), std::string::npos) << note;
        // Read-only: the cover lies over the page, and nothing on it takes the focus (the Tab
        // key's road) or typing.
        EXPECT_EQ(browser->evaluate("return window.frames.question.document.getElementById('cover').style.visibility;"),
                  "\"visible\"");
        EXPECT_EQ(browser->evaluate("const d = window.frames.question.document; return [...d.querySelectorAll("
                                    "'input, select, textarea, button, a[href], [tabindex]')].filter(e => { e.focus(); "
                                    "return d.activeElement === e; }).map(e => e.name || e.id);"),
                  "[]");
        if (position == 0) {
            ASSERT_TRUE(browser->enterFrame("question")) << browser->error();
            browser->type("[name=F10]", "Rome");
            EXPECT_EQ(browser->evaluate("return document.querySelector('[name=F10]').value;"), "\"Paris\"");
            browser->leaveFrames();
        }
        if (position < 3) {
            EXPECT_GT(signColouredOverTheNote(), 20) << "a tick or cross lying on the note shows over it";
        }
        keepScreenshot("review" + std::to_string(position));
    }
    // Past the last page, the finish button's call and finishing as the time's end does: the
    // review stays as it is, and nothing is sent.
    browser->evaluate("const c = window.frames.control; c.qMove(4); c.cnz6ka(); c.finishTest(); return 0;");
    EXPECT_EQ(browser->evaluate("return [window.frames.control.examStatus, window.frames.control.questionPos, "
                                "window.frames.control.performance.getEntriesByType('resource')"
                                ".filter(e => e.name.endsWith('ovsave.php')).length];"),
              "[2,3,0]");
    EXPECT_EQ(browser->evaluate("return window.frames.results.document.querySelector('.ovButtons');"), "null");
    EXPECT_EQ(storedFiles(), stored);
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

} // namespace

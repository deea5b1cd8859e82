// The results pages in a current browser under php's own server: candidates log on, and a
// control page posts their results as the control page's results script does (fetch with the
// session's cookie); the administrator then sees the summary and the marks list, and reviews a
// candidate whose name is a script, which never runs.
#include "serverpagesfixture.h"

#include "browserharness.h"
#include "userrecords.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The control page: posts the fields given as the request of ovsave.php asks, and keeps the answer.
constexpr const char* resultsPosterPage = R"(<html><head><script>
var loaded = true;
function postResult(fields) {
	window.posted = undefined;
	fetch('ovsave.php', { method: 'POST', credentials: 'same-origin', body: new URLSearchParams(fields) })
		.then(function (response) { return response.text(); })
		.then(function (text) { window.posted = text; }, function (error) { window.posted = String(error); });
}
</script></head><body>control</body></html>)";

// The apostrophe ends a script string, the closing tag ends the script element, and the second
// script would then run as markup. One name thus tries both places where a page could put it
// unescaped.
constexpr const char* resultsHostileName = "x';alert(1);//</script><script>alert(2)</script>";

// Each frame is looked up before its document is read, so a frame not there yet gives a false
// value and no error. The loaded variable comes from the control page's own script, so any page
// put in its place has to set it.
constexpr const char* resultsFramesLoaded =
    "['question', 'control', 'results'].every(name => window.frames[name] && window.frames[name].document.readyState === 'complete')"
    " && window.frames.control.loaded === true";

// The steps that need a real browser: logging on, posting from inside the control frame and
// looking for alerts. They work on one window, so each method that enters a frame has to leave it
// again for the next.
class ResultsInBrowser : public serverpagestest::ServerPagesFixture {
protected:
    testenv::BrowserHarness& browser()
    {
        // A method with a return value cannot use ASSERT, so a browser that is not ready is
        // reported with EXPECT and the harness is handed back all the same; the steps after it
        // then fail with their own messages.
        testenv::BrowserHarness& harness = testenv::browser(folder(), 1000, 420);
        EXPECT_TRUE(harness.ready()) << harness.error();
        return harness;
    }

    // Logs the user on and has the control page post the result.
    void takeTest(testenv::BrowserHarness& browser, const std::string& user, const std::string& password,
                  const std::string& fields)
    {
        ASSERT_TRUE(browser.load(browser.url("Quizres/ovstart.php"))) << browser.error();
        ASSERT_TRUE(browser.type("input[name=username]", user)) << browser.error();
        ASSERT_TRUE(browser.type("input[name=password]", password)) << browser.error();
        ASSERT_TRUE(browser.click("#ovLogOn input[type=submit]")) << browser.error();
        ASSERT_TRUE(browser.waitFor(resultsFramesLoaded)) << browser.error();
        // postResult exists only in the control frame's window, so the script has to run there.
        // The frames must have loaded first, or there would be no such function to call.
        ASSERT_TRUE(browser.enterFrame("control")) << browser.error();
        // The fields are pasted in as the source of a script object, which is why the callers can
        // use JSON.stringify inside them.
        browser.evaluate("postResult(" + fields + "); return true;");
        // postResult clears posted and sets it again on success and on failure alike. The wait
        // therefore ends in both cases, and the next comparison shows the refusal or error text in
        // place of ok.
        ASSERT_TRUE(browser.waitFor("window.posted !== undefined")) << browser.error();
        EXPECT_EQ(browser.evaluate("return window.posted;"), "\"ok\"");
        // Back to the top window, where the next page load and its fields are looked for.
        browser.leaveFrames();
    }

    void logOnAsAdministrator(testenv::BrowserHarness& browser)
    {
        ASSERT_TRUE(browser.load(browser.url("Quizres/ovadmin.php"))) << browser.error();
        // The export sets this password as AdminKey. It is typed in small letters here, as the
        // users' passwords are further down, so the log-on is also seen to accept another case.
        ASSERT_TRUE(browser.type("input[name=password]", "adminkey")) << browser.error();
        ASSERT_TRUE(browser.click("input[type=submit]")) << browser.error();
        ASSERT_TRUE(browser.waitFor("document.querySelector('.ovButtons') !== null")) << browser.error();
    }

    void keepScreenshot(testenv::BrowserHarness& browser, const std::string& name)
    {
        const std::optional<std::string> png = browser.screenshot();
        ASSERT_TRUE(png) << browser.error();
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
            filebytes::write(std::string(keep) + "/" + name + ".png", *png);
    }

    // No alert is open: a script of the page would have opened one.
    static void expectNoAlert(testenv::BrowserHarness& browser)
    {
        // This rests on an open alert keeping a script from giving its value back: the plain 1 can
        // come only from a page that is not held up by one.
        EXPECT_EQ(browser.evaluate("return 1;"), "1") << browser.error();
    }
};

TEST_F(ResultsInBrowser, SummaryMarksAndReviewOfPostedResults)
{
    userListSource = "internal";
    exportServerTest("<usersLogOn>1</usersLogOn> <phpResults>1</phpResults> <ResultsPassword>AdminKey</ResultsPassword> <usrList>"
                     + userrecords::write({{"bob", "Daisy", "Bob", "Day"}}) + "</usrList>");
    // Written after the export, over the control page that the export made. The other way round
    // the real page would take its place again and there would be no postResult.
    filebytes::write(out("control.htm"), resultsPosterPage);
    // The local name hides the method of the same name, hence this-> in the call.
    testenv::BrowserHarness& browser = this->browser();
    // A list of users loses quotes: ann comes from the administrator's page.
    logOnAsAdministrator(browser);
    ASSERT_TRUE(browser.load(browser.url("Quizres/ovedit.php"))) << browser.error();
    for (const auto& [field, value] : {std::pair{"un", "ann"}, {"pw", "Tulip"}, {"fn", resultsHostileName}, {"sn", "Lee"}})
        ASSERT_TRUE(browser.type(std::string("#ovAdd input[name=") + field + "]", value)) << browser.error();
    ASSERT_TRUE(browser.click("#ovAdd input[type=submit]")) << browser.error();
    ASSERT_TRUE(browser.waitFor("document.querySelector('input[name=un1]') !== null")) << browser.error();

    takeTest(browser, "ann", "tulip",
             R"({tname: 'Rivers', status: 'finished', score: '8', maxscore: '10', percent: '80',
                 qmarks: JSON.stringify([{page: 0, mark: 3, max: 3}, {page: 1, mark: 5, max: 7}]), categories: '[]',
                 ufile: 'ann', useranswers: JSON.stringify({order: [0, 1], answers: {0: ['Danube'], 1: [1, 0]}}),
                 userdetails: '[]', udetailssummary: '', uanswersummary: 'Danube\tYes | '})");
    takeTest(browser, "bob", "daisy",
             R"({tname: 'Rivers', status: 'incomplete', score: '1', maxscore: '10', percent: '10',
                 qmarks: JSON.stringify([{page: 1, mark: 1, max: 7}]), categories: '[]'})");

    // The two candidates logged on in this same browser in the meantime, so the administrator logs
    // on again before asking for the results.
    logOnAsAdministrator(browser);
    ASSERT_TRUE(browser.click("a[href='ovresults.php']")) << browser.error();
    ASSERT_TRUE(browser.waitFor("document.querySelector('#ovSummary') !== null")) << browser.error();
    // The rows are the finished, the incomplete and all results. Ann's 80 % is green, Bob's 10 %
    // red, and both together, 9 of 20 or 45 %, yellow. The string needs the delimiter x because
    // the colours hold a bracket followed by a quote, which would end a plain raw string.
    EXPECT_EQ(browser.evaluate("return Array.from(document.querySelectorAll('#ovSummary tr')).slice(1)"
                               ".map(row => row.cells[1].textContent + ' ' + row.style.backgroundColor);"),
              R"x(["1 rgb(68, 238, 68)","1 rgb(238, 68, 68)","2 rgb(238, 238, 68)"])x");
    keepScreenshot(browser, "resultssummary");

    ASSERT_TRUE(browser.load(browser.url("Quizres/ovlistmarks.php"))) << browser.error();
    // Sorted in the script, so the comparison does not hang on the order of the rows. textContent
    // gives the name back complete, tags included, which it could not if the browser had taken
    // them as markup.
    EXPECT_EQ(browser.evaluate("return Array.from(document.querySelectorAll('#ovMarks tr')).slice(1)"
                               ".map(row => row.cells[1].textContent).sort();"),
              R"(["Bob","x';alert(1);//</script><script>alert(2)</script>"])");
    // The function is there only if the page's script was read to its end; a name breaking out of
    // a string would have stopped it.
    EXPECT_EQ(browser.evaluate("return typeof ovShowTest;"), "\"function\"");
    keepScreenshot(browser, "resultsmarks");
    expectNoAlert(browser);

    // The review of ann's attempt: her names reach the script as values, and nothing of them runs.
    const std::string review = browser.evaluate(
        "return Array.from(document.querySelectorAll('#ovMarks tr')).find(row => row.cells[0].textContent === 'ann')"
        ".querySelector('button').getAttribute('onclick').match(/'([a-z0-9-]+)'/)[1];");
    // The value comes back in quotes, so a length above 2 means that an id was found. The quotes
    // are then cut off for the address.
    ASSERT_GT(review.size(), 2u) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Quizres/ovreview.php?r=" + review.substr(1, review.size() - 2)))) << browser.error();
    ASSERT_TRUE(browser.waitFor(resultsFramesLoaded)) << browser.error();
    expectNoAlert(browser);
    // The answers were posted as JSON text, and reading answers[0][0] shows that the review page
    // has them as an object again. The name has the same characters as when it was typed in.
    EXPECT_EQ(browser.evaluate("return [logon, firstname, secondname, username, ovReview.score, ovReview.useranswers.answers[0][0]];"),
              R"([1,"x';alert(1);//</script><script>alert(2)</script>","Lee","ann","8","Danube"])");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

} // namespace

// A web test with server scripts in a current browser under php's own server: the bank's
// password, a user's log-on, and the administrator who adds a user that can then log on.
#include "serverpagesfixture.h"

#include "browserharness.h"
#include "userrecords.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The script sets `loaded`, which serverFramesLoaded reads in the control frame, so a wait on that
// condition ends only after this page's script has run.
constexpr const char* serverStubControlPage = "<html><head><script>var loaded = true;</script></head><body>control</body></html>";

// The test's frame page has loaded from ovstart.php, with the frames the pages address.
constexpr const char* serverFramesLoaded =
    "location.pathname.endsWith('/ovstart.php') && ['question', 'control', 'results'].every(name => window.frames[name]"
    " && window.frames[name].document.readyState === 'complete') && window.frames.control.loaded === true";

// Tests wait for this before they call errorText, whose script would fail on a page without an
// .ovError element.
constexpr const char* serverErrorShown = "document.querySelector('.ovError') !== null";

class ServerPagesInBrowser : public serverpagestest::ServerPagesFixture {
protected:
    // Hides the fixture's function of the same name, so the tests of this class get the small
    // control page written over the exported folder, after the export itself.
    void exportServerTest(const std::string& settings)
    {
        ServerPagesFixture::exportServerTest(settings);
        filebytes::write(out("control.htm"), serverStubControlPage);
    }

    testenv::BrowserHarness& browser()
    {
        // A harness that is not ready is still returned, since EXPECT_TRUE records the failure and
        // goes on; the test's own asserted steps then stop it.
        testenv::BrowserHarness& harness = testenv::browser(folder(), 900, 600);
        EXPECT_TRUE(harness.ready()) << harness.error();
        return harness;
    }

    // Sends the log-on form of ovstart.php with the user name (when the page asks for one) and
    // password, and waits for the next page.
    void logOn(testenv::BrowserHarness& browser, const std::string& name, const std::string& password)
    {
        // A failed ASSERT here leaves logOn alone and not the test that called it, so callers
        // still wait for the page they expect.
        ASSERT_TRUE(browser.load(browser.url("Quizres/ovstart.php"))) << browser.error();
        if (!name.empty()) {
            ASSERT_TRUE(browser.type("input[name=username]", name)) << browser.error();
        }
        ASSERT_TRUE(browser.type("input[name=password]", password)) << browser.error();
        // Marks the window of the page now shown. The next page has a new window without the mark;
        // waiting for readyState alone could end at once, on the old page.
        ASSERT_TRUE(browser.evaluate("window.ovBefore = true; return true;") == "true");
        ASSERT_TRUE(browser.click("#ovLogOn input[type=submit]")) << browser.error();
        ASSERT_TRUE(browser.waitFor("window.ovBefore === undefined && document.readyState === 'complete'")) << browser.error();
    }

    std::string errorText(testenv::BrowserHarness& browser)
    {
        // evaluate gives its result as JSON, so the text comes back in double quotes; compare it
        // with json().
        return browser.evaluate("return document.querySelector('.ovError').textContent;");
    }

    // Adds the quotes but escapes nothing, so it fits messages without quotes, backslashes or
    // control characters.
    static std::string json(const std::string& text) { return "\"" + text + "\""; }

    void keepScreenshot(testenv::BrowserHarness& browser, const std::string& name)
    {
        // The picture is taken and checked on each call, even when the environment names no folder
        // to keep it in.
        const std::optional<std::string> png = browser.screenshot();
        ASSERT_TRUE(png) << browser.error();
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
            filebytes::write(std::string(keep) + "/" + name + ".png", *png);
    }
};

TEST_F(ServerPagesInBrowser, BankPasswordOpensTheTest)
{
    exportServerTest("<BankPassword>Open Sesame</BankPassword>");
    testenv::BrowserHarness& browser = this->browser();
    // One character too many makes the password wrong, while the small letters alone would not.
    logOn(browser, "", "open sesame!");
    ASSERT_TRUE(browser.waitFor(serverErrorShown)) << browser.error();
    EXPECT_EQ(errorText(browser), json(job.messageText(1021)));
    // Without a log-on of users the form has no user name field, which is why logOn is given an
    // empty name here.
    EXPECT_EQ(browser.evaluate("return document.querySelector('input[name=username]');"), "null");
    // Other letter case and extra blanks, as the exam program takes them.
    logOn(browser, "", "  OPEN   sesame ");
    ASSERT_TRUE(browser.waitFor(serverFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

TEST_F(ServerPagesInBrowser, ListedUsersLogOnAndTheAdministratorAddsOne)
{
    // Has to be set before the export, which then takes the users from the usrList setting.
    userListSource = "internal";
    exportServerTest("<usersLogOn>1</usersLogOn> <phpResults>1</phpResults> <ResultsPassword>AdminKey</ResultsPassword>"
                     " <usrList>" + userrecords::write({{"ann", "Tulip", "Ann", "Lee"}, {"bob", "Daisy", "Bob", "Day"}}) + "</usrList>");
    testenv::BrowserHarness& browser = this->browser();
    // An unknown name gets 1020 and a known one with another user's password 1021. "Ann" counts as
    // unknown: names keep their letter case, whereas the password TULIP is taken below for Tulip.
    const struct {
        const char *name, *password;
        int message;
    } refusals[] = {{"nobody", "Tulip", 1020}, {"ann", "Daisy", 1021}, {"Ann", "Tulip", 1020}};
    for (const auto& refusal : refusals) {
        logOn(browser, refusal.name, refusal.password);
        ASSERT_TRUE(browser.waitFor(serverErrorShown)) << browser.error();
        EXPECT_EQ(errorText(browser), json(job.messageText(refusal.message))) << refusal.name;
    }
    keepScreenshot(browser, "serverlogon");
    logOn(browser, "ann", "TULIP");
    ASSERT_TRUE(browser.waitFor(serverFramesLoaded)) << browser.error();

    // The administrator logs on from the page beside the calling page.
    ASSERT_TRUE(browser.load(browser.url("QuizAdmin.htm"))) << browser.error();
    keepScreenshot(browser, "serveradminlogon");
    ASSERT_TRUE(browser.type("input[name=password]", "adminkey")) << browser.error();
    ASSERT_TRUE(browser.click("input[type=submit]")) << browser.error();
    ASSERT_TRUE(browser.waitFor("location.pathname.endsWith('/ovadmin.php') && document.querySelector('.ovButtons')"))
        << browser.error();
    keepScreenshot(browser, "serveradmin");
    ASSERT_TRUE(browser.click("a[href='ovlog.php']")) << browser.error();
    ASSERT_TRUE(browser.waitFor("location.pathname.endsWith('/ovlog.php')")) << browser.error();
    // The first cell is left out. One row remains, for ann's log-on: the three refusals before it
    // left none.
    EXPECT_EQ(browser.evaluate("return Array.from(document.querySelectorAll('td')).slice(1).map(cell => cell.textContent);"),
              "[\"ann\",\"Ann\",\"Lee\"]");

    ASSERT_TRUE(browser.load(browser.url("Quizres/ovedit.php"))) << browser.error();
    for (const auto& [field, value] : {std::pair{"un", "carl"}, {"pw", "Rose"}, {"fn", "Carl"}, {"sn", "Cole"}})
        ASSERT_TRUE(browser.type(std::string("#ovAdd input[name=") + field + "]", value)) << browser.error();
    ASSERT_TRUE(browser.click("#ovAdd input[type=submit]")) << browser.error();
    // Rows count from 0: ann is 0, bob 1, so the added user is row 2. The field is missing until
    // the new list has loaded, which makes it a sign to wait for.
    ASSERT_TRUE(browser.waitFor("document.querySelector('input[name=un2]') !== null")) << browser.error();
    EXPECT_EQ(browser.evaluate("return document.querySelector('input[name=un2]').value;"), "\"carl\"");
    keepScreenshot(browser, "serverusers");

    // The added user logs on with no new export between, and with the password's letter case
    // changed.
    logOn(browser, "carl", "rose");
    ASSERT_TRUE(browser.waitFor(serverFramesLoaded)) << browser.error();
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
}

} // namespace

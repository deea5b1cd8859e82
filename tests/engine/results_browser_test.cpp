// The results page of a web test in a current browser, taken with real input, against the exam
// program's marking of the same answers in the pages of the same test's bank: the score, the
// maximum and the percentage agree, as do the categories and display rules; a survey, a test
// without shown results, the second try at failed questions and five exports of one test.
#include "fourquestionsbrowser.h"

namespace {

using namespace fourquestions;

// The page and the exam program are compared with each other and also with a fixed text, so both
// going wrong in the same way still fails. Each row exports and starts the test again, because
// answers and results live in the page and would carry over from the row before.
TEST_F(ResultsInBrowser, TheScoreIsTheExamProgramsForTheSameAnswers)
{
    // The four questions give at most 2.00, 1.50, 1.00 and 3.00, and wrong answers take marks off.
    // The first row earns 2.00 + 1.50 + 0.25 + 3.00 = 6.75, as that menu item is worth a quarter
    // mark. All wrong gives -1.00 - 0.50 - 0.25 - 1.00 = -2.75. The answer "paris " shows that
    // small letters and a space at the end still count as right.
    const struct {
        const char* name;
        Answers given;
        const char* score;
    } rows[] = {
        {"right field, right button, wrong menu item, item on its right target", {"Paris", 1, 0, 0}, "6.75 out of 7.50"},
        {"all right", {"paris ", 1, 1, 0}, "7.50 out of 7.50"},
        {"all wrong", {"Rome", 2, 2, 2}, "-2.75 out of 7.50"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(exportAndStart("<showResults>1</showResults>"));
        ASSERT_NO_FATAL_FAILURE(answerAll(row.given));
        ASSERT_NO_FATAL_FAILURE(finish());
        const ExamResult exam = examMarks(row.given);
        EXPECT_EQ(exam.scoreLine, row.score);
        EXPECT_EQ(resultsTexts(".ovSummary td"), resultsJson({exam.scoreLine, exam.percentText}));
        // The page keeps its results as whole hundredths, so 6.75 is 675 here. The percentage is
        // measured from the minimum and not from zero: (675 + 275) / (750 + 275) gives 92.68 %,
        // where 675 / 750 would give 90 %.
        EXPECT_EQ(browser->evaluate("var r = window.frames.control.ovResultsG; return [r.score, r.max, r.min, r.percentage];"),
                  "[" + std::to_string(exam.marks.total.value()) + "," + std::to_string(exam.marks.maximum.value()) + ","
                      + std::to_string(exam.marks.minimum.value()) + ","
                      + std::to_string(testmarking::percentage(exam.marks.total.value(), exam.marks.maximum.value(),
                                                               exam.marks.minimum.value(), true))
                      + "]");
        // evaluate gives a script's value back, but an error thrown elsewhere in the page shows in
        // the console alone, so each row looks there too.
        EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
    }
    // The last page on screen: every question's report below the summary.
    EXPECT_EQ(resultsTexts(".ovScore"), resultsJson({"Score: -1.00 out of 2.00", "Score: -0.50 out of 1.50",
                                              "Score: -0.25 out of 1.00", "Score: -1.00 out of 3.00"}));
    // The picture goes into the test's own folder on each run, and a copy is kept only when the
    // variable names a folder to put it in.
    const std::string png = folder() + "results.png";
    ASSERT_TRUE(browser->saveScreenshot(png));
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        filebytes::write(std::string(keep) + "/results.png", filebytes::read(png).value_or(""));
}

// The display rules of the exam program's results lines: what the results show of each text.
std::string examRuleText(std::string line)
{
    // The six characters of the opening tag are cut off unseen, so the line has to start with it;
    // a text shorter than the tag makes substr throw. Without a closing tag the rest of the line
    // comes back whole.
    line = line.substr(std::string("<line>").size());
    return line.substr(0, line.find("</line>"));
}

// The expected rows are built from the exam program's lines and the rules themselves, then
// compared with the table cell by cell, so the order of the categories and the place of each
// rule's text count as well as the numbers.
TEST_F(ResultsInBrowser, CategoriesAndDisplayRulesAsTheExamProgramGivesThem)
{
    using displayrules::Rule;
    // The first rule would hold for the whole test at any score from 0 up, so its text would show
    // if the off flag were overlooked. The two rules for Nature split at 3, so exactly one of them
    // holds whatever the category's score.
    const std::string rules = displayrules::write({
        Rule{false, displayrules::scoreType, "[ovAll]", ">=", "0", "Not this one, it is off"},
        Rule{true, displayrules::percentageType, "[ovAll]", ">=", "90", "Well done<br>keep goingovstatusmrk for the server"},
        Rule{true, displayrules::percentageType, "Cities", "=", "100", "All cities right"},
        Rule{true, displayrules::scoreType, "Nature", "<", "3", "Nature needs another look"},
        Rule{true, displayrules::scoreType, "Nature", ">=", "3", "Nature mostly right"},
    });
    const Answers given{"Paris", 1, 0, 0};
    ASSERT_NO_FATAL_FAILURE(exportAndStart("<showResultsSummary>1</showResultsSummary><classifyResults>classification = "
                                           "percentage >= 90 ? 'Group A' : 'Group B';</classifyResults>",
                                           rules));
    ASSERT_NO_FATAL_FAILURE(answerAll(given));
    ASSERT_NO_FATAL_FAILURE(finish());
    const ExamResult exam = examMarks(given, rules);

    // Each category's row (its name, score, maximum and percentage) and its rule's text below
    // it, then the whole test's row.
    std::vector<std::string> expected;
    // The ending is tested first, which also makes sure that the line is long enough for
    // examRuleText to cut. Lines with an empty text are passed over, so what is left is one text
    // for each category whose rule holds.
    std::vector<std::string> ruleLines;
    for (const std::string& line : exam.totals.categoryLines)
        if (line.ends_with("<ovBold><ovIndent>") && examRuleText(line) != "")
            ruleLines.push_back(examRuleText(line));
    // The texts carry no category name and are matched by order alone: each category for which
    // choose finds a rule takes the next one. Too few texts make at() throw, and texts left over
    // fail the comparison after the loop.
    std::size_t nextRule = 0;
    for (const testmarking::CategoryMarks& category : exam.marks.categories) {
        const std::int32_t total = category.total.value(), maximum = category.maximum.value();
        // The percentage is in hundredths too, and so goes through the same text function as the
        // marks.
        const std::int64_t percentage = testmarking::percentage(total, maximum, category.minimum.value(), true);
        expected.push_back(category.name + "|" + testmarking::hundredthsText64(total) + "|"
                           + testmarking::hundredthsText64(maximum) + "|" + testmarking::hundredthsText64(percentage) + " %");
        if (displayrules::choose(displayrules::read(rules), {category.name, total, percentage}))
            expected.push_back("|" + ruleLines.at(nextRule++));
    }
    EXPECT_EQ(nextRule, ruleLines.size());
    expected.push_back("Overall result|6.75|7.50|" + exam.percentText);
    // The heading row is dropped and the cells of a row are joined with a bar. A rule's row has an
    // empty first cell and so reads "|All cities right", the form built above.
    EXPECT_EQ(browser->evaluate("return Array.from(window.frames.results.document.querySelectorAll('.ovCategories tr'))"
                                ".slice(1).map(r => Array.from(r.cells).map(c => c.innerText).join('|'));"),
              resultsJson(expected));
    EXPECT_EQ(expected.size(), 6u) << "Cities, Rivers and Nature with the rules of Cities and Nature, and the test";

    // The break in the rule becomes a line break, and the text from ovstatusmrk on is cut from
    // what the candidate reads. The server's copy, compared further down, still has it.
    const std::string testRule = examRuleText(*exam.totals.entries.rules);
    EXPECT_EQ(testRule, "Well done\r\nkeep going\r\n");
    EXPECT_EQ(browser->evaluate("return Array.from(window.frames.results.document.querySelectorAll('p.ovRule'))"
                                ".map(p => p.innerText);"),
              "[\"Well done\\nkeep going\",\"Group A\"]")
        << "the test's rule, then the author's classification of 92.68 %";
    // evaluate gives a string back in quotes with its special characters escaped. Only the quotes
    // are added here, so rule texts with a quote, a backslash or a line break would need escaping
    // before they could be compared.
    EXPECT_EQ(browser->evaluate("return window.frames.control.ovResultsG.rules;"),
              "\"" + exam.totals.server.displayRuleResults + "\"")
        << "the server gets the texts whole, as the exam program sends them";
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

// Thanks must show and marks must not, which needs two looks at the page: the thanks alone would
// also pass with a score printed below them.
TEST_F(ResultsInBrowser, ASurveyAndATestWithoutShownResultsOnlyThank)
{
    // The survey row asks for results as well, to show that being a survey outweighs showResults.
    // The second row turns off both the full results and the summary, since either one alone
    // brings the score up.
    const struct {
        const char* settings;
        const char* selector;
        const char* text;
    } rows[] = {
        {"<isSurvey>1</isSurvey><showResults>1</showResults>", "h3", "Thank you for taking part in this survey."},
        {"<showResults>0</showResults><showResultsSummary>0</showResultsSummary>", ".ovThanks",
         "Thank you. You have completed the test."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings);
        ASSERT_NO_FATAL_FAILURE(exportAndStart(row.settings));
        ASSERT_NO_FATAL_FAILURE(answer(0, {"Paris"}));
        ASSERT_NO_FATAL_FAILURE(finish());
        EXPECT_EQ(resultsTexts(row.selector), resultsJson({row.text}));
        EXPECT_EQ(resultsTexts(".ovSummary, .ovScore, .ovCategories"), "[]") << "no score";
        EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
    }
}

TEST_F(ResultsInBrowser, TheFailedQuestionsComeBackOnceWithTheirTimeAndTheWholeTestCounts)
{
    // With four questions and ten minutes each question's share is 600 / 4 = 150 seconds, and the
    // three extra minutes add 180, so the second try starts at 330.
    ASSERT_NO_FATAL_FAILURE(exportAndStart("<showResults>1</showResults><representFailedQs>1</representFailedQs>"
                                           "<reviewQmin>0</reviewQmin><reviewQmax>100</reviewQmax>"
                                           "<representextramins>3</representextramins><TimeLimit>10</TimeLimit>"));
    ASSERT_NO_FATAL_FAILURE(answerAll({"Paris", 1, 0, 0}));
    // The sending function is replaced before the test is finished, so that each score the page
    // would send is noted in the control frame instead. Set up any later, a result sent at the
    // first finish would go unseen.
    browser->evaluate("var control = window.frames.control; control.sentScores = [];"
                      " control.ovSendResults = function (results) { control.sentScores.push(results.score); }; return 0;");
    // finishTest is called directly because it opens a question to the candidate, which has to be
    // read and accepted before the page can go on.
    browser->evaluate("window.frames.control.finishTest(); return 0;");
    const std::optional<std::string> offer = browser->alertText();
    ASSERT_TRUE(offer.has_value()) << "the second try is offered";
    // The candidate sees question numbers counted from 1, so the menu, at index 2 in the calls
    // below, is named as 3.
    EXPECT_EQ(*offer, "You may want to look at these questions again: 3\n\nWould you like another try at these questions now?");
    ASSERT_TRUE(browser->acceptAlert());

    // Only the menu's question comes back, with a quarter of the ten minutes and three more.
    ASSERT_NO_FATAL_FAILURE(waitForQuestion(2));
    const int secondsLeft = std::stoi(browser->evaluate("return window.frames.control.testSecsLeftG;"));
    EXPECT_LE(secondsLeft, 150 + 180);
    // Five seconds are allowed for the time that passes between the start of the second try and
    // the reading of the clock.
    EXPECT_GE(secondsLeft, 150 + 180 - 5);
    EXPECT_EQ(browser->evaluate("return window.frames.control.positionCount();"), "1");
    ASSERT_NO_FATAL_FAILURE(answer(2, {"", 0, 1}));
    ASSERT_NO_FATAL_FAILURE(finish());

    // The right menu item replaces the first try's, and the other three answers still count: 6.75
    // - 0.25 + 1.00 = 7.50.
    const ExamResult exam = examMarks({"Paris", 1, 1, 0});
    EXPECT_EQ(resultsTexts(".ovSummary td"), resultsJson({exam.scoreLine, exam.percentText}));
    EXPECT_EQ(exam.scoreLine, "7.50 out of 7.50");
    EXPECT_EQ(resultsTexts(".ovScore").find("Score: 0.25"), std::string::npos) << "every question marked again";
    EXPECT_NE(resultsTexts(".ovHead td").find("\"2\""), std::string::npos) << "the second attempt";
    // One entry, in hundredths. A 675 in front of it would mean that the result of the first try
    // had been sent before the second was offered.
    EXPECT_EQ(browser->evaluate("return window.frames.control.sentScores;"), "[750]") << "only the final result is sent";
    EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
}

TEST_F(ResultsInBrowser, FiveExportsOfOneTestEachShowTheirResults)
{
    // Nothing is answered in these runs, so the exam program marks an empty set of answers for the
    // comparison.
    const ExamResult exam = examMarks({});
    std::set<std::string> controlPages;
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        // Each export goes into a site folder of its own, so that none reads or overwrites the
        // pages of the one before.
        site = "site" + std::to_string(n);
        ASSERT_NO_FATAL_FAILURE(exportAndStart("<showResults>1</showResults>"));
        // The whole page is kept in a set, where equal pages fall together. The count of five at
        // the end therefore holds only if no two exports wrote the same control page; a page that
        // cannot be read counts as an empty one.
        controlPages.insert(filebytes::read(folder() + site + "/Fourres/control.htm").value_or(""));
        ASSERT_NO_FATAL_FAILURE(finish());
        EXPECT_EQ(resultsTexts(".ovSummary td"), resultsJson({exam.scoreLine, exam.percentText}));
        EXPECT_EQ(browser->consoleErrors(), std::vector<std::string>{});
    }
    EXPECT_EQ(controlPages.size(), 5u) << "names and part order differ from export to export";
}

} // namespace

// The results lines a finished test gets around its marking: the header with the placeholders of
// the summary entries, the question reports, the choice of results views and the name of an
// automatically saved results file. A fault here loses a line of the candidate's results or
// puts the score over another line.
#include "finishinglines.h"
#include "takentestpages.h"
#include "testtotals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using takentest::text;

const std::string times = "<testStartDisplayDate>9:00 am</testStartDisplayDate><testEndDisplayDate>9:30 am</testEndDisplayDate>";

// Eight is the number of lines the header keeps free for summary entries. The entries are written
// over them later by index, so the count must match what addHeaderLines adds.
std::vector<std::string> placeholders()
{
    return std::vector<std::string>(8, "<size>4</size>");
}

// The first list is taken by value, so the caller's own list stays as it was and calls can be
// nested.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FinishingLines, HeaderLines)
{
    // The start and end times close the header after the placeholders, for a survey too. The
    // expected lines hold text numbers such as t89 because the text function passed in gives those
    // in place of wording.
    const std::vector<std::string> end = {"<line>t89 9:00 am</line><ovItalic>", "<line>t90 9:30 am</line><ovItalic>"};
    const std::string name = "<line>Rivers</line><size>12</size><ovBold>";
    const std::string made = "<line>t93 1 May</line><ovItalic>";
    struct Case {
        const char* name;
        std::string settings;
        // The lines before the placeholders. Their count is also the index of the first
        // placeholder: name, blank, examiner, date and blank make it 5.
        std::vector<std::string> header;
    } const cases[] = {
        {"name and examiner", "<TestName>Rivers</TestName><ExaminerName>Ann Lee</ExaminerName>",
         {name, " ", "<line>t92 Ann Lee</line><size>10</size><ovbold>", made, " "}},
        {"nocreatedate: a trailing blank, no date line", "<TestName>Rivers</TestName><ExaminerName>Name nocreatedate</ExaminerName>",
         {name, " ", "<line>t92 Name </line><size>10</size><ovbold>", " "}},
        {"noauthor: the date line alone", "<TestName>0</TestName><ExaminerName>noauthor</ExaminerName>", {made, " "}},
        {"neither", "<TestName>0</TestName><ExaminerName>0</ExaminerName>", {" "}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // The creation date is present in every case, so a missing date line comes from the
        // examiner's name and not from a missing date.
        const auto first = finishing::addHeaderLines(lines, c.settings + "<creationDisplayDate>1 May</creationDisplayDate>" + times, text);
        EXPECT_EQ(lines, concat(concat(c.header, placeholders()), end)) << c.name;
        EXPECT_EQ(first, c.header.size()) << c.name;
    }

    std::vector<std::string> survey;
    // The result is an optional index. A survey leaves it empty, so a caller must test it before
    // placing summary entries.
    const auto first = finishing::addHeaderLines(
        survey, "<TestName>0</TestName><ExaminerName>0</ExaminerName><isSurvey>1</isSurvey>" + times, text);
    EXPECT_FALSE(first) << "a survey has no placeholders";
    EXPECT_EQ(survey, concat({" "}, end));
}

TEST(FinishingLines, SummaryEntriesOverwriteOnlyPlaceholders)
{
    // Headers of one to five lines, with custom text 1 right after the placeholders.
    const std::string examiners[] = {"0", "noauthor", "Ann nocreatedate", "Ann"};
    for (const std::string testName : {"0", "Rivers"}) {
        for (const std::string& examiner : examiners) {
            std::vector<std::string> lines;
            const std::string settings = "<TestName>" + testName + "</TestName><ExaminerName>" + examiner +
                                         "</ExaminerName><customresultstext1>Custom</customresultstext1>" + times;
            // value() throws when there is no index, so a header that lost its placeholders fails
            // here.
            const std::size_t first = finishing::addHeaderLines(lines, settings, text).value();
            // Copied before the entries are written, so that each line can be compared with what
            // stood at its place.
            const std::vector<std::string> before = lines;
            // The index of an entry depends on where the placeholders start, which is why it is
            // worked out from first for every header length. at() throws if it lies past the last
            // line.
            for (int entry : {5, 6, 7, 9})
                lines.at(testmarking::summaryEntryIndex(entry, first)) = "entry";
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (lines[k] != before[k]) {
                    // A changed line must have been a placeholder. An index that is off by too
                    // much would hit a time line or the custom text, and the message names that
                    // line.
                    EXPECT_EQ(before[k], "<size>4</size>") << testName << " / " << examiner << ": line " << k;
                }
            }
            // Four entries must leave four lines. Had two of them shared an index, the count would
            // be 3 although only placeholders were overwritten.
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "entry"), 4);
        }
    }
}

TEST(FinishingLines, QuestionReports)
{
    std::vector<std::string> lines;
    // With no report in the second list its heading, t137, is left out altogether. Custom text 3
    // comes last, after the reports.
    finishing::addQuestionReports(lines, {"wrong"}, {}, "<customresultstext3>Bye</customresultstext3>", text);
    const std::string rule = "<line>_________________________________________________________________________</line>";
    EXPECT_EQ(lines, (std::vector<std::string>{" ", rule, " ", "<line>t136</line><ovBold><size>12</size>", " ", "wrong",
                                               "<line>Bye</line><size>10</size>"}));
    lines.clear();
    // The two lists are not treated alike: the t136 heading stays even when the first list is
    // empty, followed directly by the t137 section. Without custom text no closing line is added.
    finishing::addQuestionReports(lines, {}, {"right"}, "", text);
    EXPECT_EQ(lines, (std::vector<std::string>{" ", rule, " ", "<line>t136</line><ovBold><size>12</size>", " ", " ", rule,
                                               " ", "<line>t137</line><ovBold><size>12</size>", " ", "right"}));
}

TEST(FinishingLines, ResultsViewChoice)
{
    struct Case {
        const char* settings;
        // 1 is the summary alone, 2 the results alone. With both on, the priority setting decides
        // between 3 and 4. Anything else gives 0, including a showResults of 2 beside a summary
        // that is on.
        int view;
    } const cases[] = {
        {"<showResults>0</showResults><showResultsSummary>1</showResultsSummary>", 1},
        {"<showResults>1</showResults><showResultsSummary>0</showResultsSummary>", 2},
        {"<showResults>1</showResults><showResultsSummary>1</showResultsSummary><ResultsSummaryPriority>1</ResultsSummaryPriority>", 3},
        {"<showResults>1</showResults><showResultsSummary>1</showResultsSummary>", 4},
        {"<showResults>0</showResults><showResultsSummary>0</showResultsSummary>", 0},
        {"<showResults>2</showResults><showResultsSummary>1</showResultsSummary>", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finishing::resultsViewOf(c.settings), c.view) << c.settings;
}

TEST(FinishingLines, AutomaticResultsName)
{
    // Month, day, hour, minute and second are padded to two digits and the milliseconds to three,
    // so 45 becomes 045. The last number follows unpadded: 045 and 17 end the name in 04517.
    EXPECT_EQ(finishing::automaticResultsName({2026, 3, 5, 14, 7, 9, 45}, 17), "r2026030514070904517.ovr");
    EXPECT_EQ(finishing::automaticResultsName({2026, 12, 31, 23, 59, 59, 999}, 0), "r202612312359599990.ovr");
}

} // namespace

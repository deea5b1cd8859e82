/*
 * Turns the rows of a tab-separated fixture into typed cases for the feedback tests. The first
 * column names the kind of row and picks the function that checks and converts the others. Bounds
 * rows stand alone, while boxes, criterion and rules rows belong to the latest page row above
 * them, so the order of rows matters. A malformed row throws with its line number, and no cases
 * are returned.
 */
#include "feedbackcases.h"

#include "answercases.h"
#include "filebytes.h"

#include <sstream>
#include <stdexcept>

namespace feedbackcases {
namespace {

using answercases::hundredths;

// Never returns, so callers can index columns or use a found position right after their check.
[[noreturn]] void malformed(int line, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// Blank-separated words of a column.
std::vector<std::string> wordsOf(const std::string& column)
{
    // Extraction skips runs of blanks, so no word is empty and an empty column gives an empty
    // list.
    std::istringstream words(column);
    std::vector<std::string> taken;
    for (std::string word; words >> word;)
        taken.push_back(word);
    return taken;
}

BoundsCase boundsOf(const std::vector<std::string>& columns, int line)
{
    // The kind itself is column 0, so five values make six columns.
    if (columns.size() != 6)
        malformed(line, "bounds needs a name, numSelections, pairs, max and min");
    BoundsCase bounds{line, columns[1], hundredths(columns[2], line), {}, {hundredths(columns[4], line), hundredths(columns[5], line)}};
    for (const std::string& pair : wordsOf(columns[3])) {
        // "200/-50" splits into "200" and "-50". Without the check below, a word with no slash
        // would be taken whole for both halves, because npos + 1 wraps to 0.
        const std::size_t slash = pair.find('/');
        if (slash == std::string::npos)
            malformed(line, "a pair is selected/notSelected");
        bounds.pairs.push_back({hundredths(pair.substr(0, slash), line), hundredths(pair.substr(slash + 1), line)});
    }
    return bounds;
}

PageCase pageOf(const std::vector<std::string>& columns, int line)
{
    if (columns.size() != 6)
        malformed(line, "page needs a name, the three sums and the results text");
    // Boxes, criteria and rules start empty; readCases adds them from the rows that follow.
    PageCase page{line, columns[1], {}, {}, {}, {}};
    page.marks.score = hundredths(columns[2], line);
    page.marks.maxScore = hundredths(columns[3], line);
    page.marks.minScore = hundredths(columns[4], line);
    page.marks.results = columns[5];
    return page;
}

std::vector<marking::FeedbackBox> boxesOf(const std::vector<std::string>& columns)
{
    std::vector<marking::FeedbackBox> boxes;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        // The first bar divides: "a|b|c" gives "a" and "b|c". A cell without a bar is kept whole,
        // with an empty second part.
        const std::size_t bar = columns[i].find('|');
        boxes.push_back({columns[i].substr(0, bar), bar == std::string::npos ? "" : columns[i].substr(bar + 1)});
    }
    return boxes;
}

CriterionCase criterionOf(const std::vector<std::string>& columns, int line)
{
    // The size is tested first, so column 5 is read only when it exists. Any word but the two is
    // refused, so a typo cannot pass for "fails".
    if (columns.size() != 6 || (columns[5] != "holds" && columns[5] != "fails"))
        malformed(line, "criterion needs ob, crit, txt, slt and holds or fails");
    feedbackrules::Rule rule;
    rule.ob = columns[1];
    rule.crit = columns[2];
    rule.txt = columns[3];
    rule.slt = columns[4];
    return {line, rule, columns[5] == "holds"};
}

RulesCase rulesOf(const std::vector<std::string>& columns, int line)
{
    if (columns.size() != 3)
        malformed(line, "rules needs the rules text and the steps");
    RulesCase rules{line, columns[1], {}};
    for (const std::string& step : wordsOf(columns[2])) {
        // "+3" becomes slot 3 with true, "-3" the same slot with false. A sign alone is refused,
        // and steps keep their written order.
        if (step.size() < 2 || (step[0] != '+' && step[0] != '-'))
            malformed(line, "a step is +slot or -slot");
        rules.steps.push_back({hundredths(step.substr(1), line), step[0] == '+'});
    }
    return rules;
}

} // namespace

Cases readCases(std::string_view text)
{
    Cases cases;
    answercases::forEachRow(text, [&cases](int line, const std::vector<std::string>& columns) {
        const std::string& kind = columns[0];
        if (kind == "bounds") {
            cases.bounds.push_back(boundsOf(columns, line));
            return;
        }
        if (kind == "page") {
            cases.pages.push_back(pageOf(columns, line));
            return;
        }
        // back() on an empty vector is undefined, hence this check first. An unknown kind above
        // the first page is reported here too.
        if (cases.pages.empty())
            malformed(line, "\"" + kind + "\" before any page");
        // Fetched anew for each row, since adding a page can move the earlier ones in memory.
        PageCase& page = cases.pages.back();
        // A second boxes row replaces the first, whereas criterion and rules rows add up.
        if (kind == "boxes")
            page.boxes = boxesOf(columns);
        else if (kind == "criterion")
            page.criteria.push_back(criterionOf(columns, line));
        else if (kind == "rules")
            page.rules.push_back(rulesOf(columns, line));
        else
            malformed(line, "unknown line \"" + kind + "\"");
    });
    return cases;
}

Cases fixtureCases()
{
    const std::string path = answercases::fixtureFolder() + "feedbackcases.tsv";
    const std::optional<std::string> text = filebytes::read(path);
    // Throwing keeps an unreadable fixture from looking like one without cases, which would let
    // loops over it pass unnoticed.
    if (!text)
        throw std::runtime_error("unreadable fixture " + path);
    return readCases(*text);
}

std::string describe(int line, const std::string& name)
{
    return "feedbackcases.tsv line " + std::to_string(line) + " (" + name + ")";
}

} // namespace feedbackcases

/*
 * Turns the TAB-separated fixture texts into pages of answer objects with their expected records
 * and sums, and compares records for the tests. fixtureCases hands the text of each .txt file to
 * readCases, which gets its rows from forEachRow. A "case" row opens a page and the rows after it
 * go to the page opened last, so their order matters. A number that cannot be read or a page
 * without sums throws, so a broken fixture cannot pass as a smaller one.
 */
#include "answercases.h"

#include "filebytes.h"
#include "paths.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace answercases {

// A line with n TABs gives n + 1 columns, so the result is never empty and callers may read
// columns[0] without a check.
std::vector<std::string> columnsOf(std::string_view line)
{
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        columns.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    columns.emplace_back(line.substr(start));
    // "" stands for an empty column, which a line cannot show at its end.
    for (std::string& column : columns) {
        if (column == "\"\"")
            column.clear();
    }
    return columns;
}

void forEachRow(std::string_view text, const std::function<void(int, const std::vector<std::string>&)>& take)
{
    int lineNumber = 0;
    std::size_t start = 0;
    // A line break at the very end starts no further row, and a last line without one is still
    // taken.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++lineNumber;
        // Has to come before the empty check: the blank line of a CRLF file is "\r" here and would
        // otherwise count as a row.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty() && !line.starts_with('#'))
            take(lineNumber, columnsOf(line));
    }
}

std::int32_t hundredths(const std::string& column, int line)
{
    std::size_t used = 0;
    try {
        const long value = std::stol(column, &used);
        // std::stol stops at the first character that is no digit: "1oo" gives 1 with one
        // character used out of three, and is refused. An empty column makes it throw, which ends
        // in the same message.
        if (used == column.size())
            return static_cast<std::int32_t>(value);
    } catch (const std::exception&) {
    }
    throw std::runtime_error("line " + std::to_string(line) + ": \"" + column + "\" is no whole number");
}

std::string fixtureFolder()
{
    return testenv::testsFolder() + "shared/marking/fixtures/";
}

namespace {

// Needs at least three columns, which readCases checks before the call.
ObjectCase objectOf(const std::vector<std::string>& columns, int line)
{
    ObjectCase object{columns[0], columns.at(1), columns.at(2), std::nullopt};
    if (columns.size() == 4 && columns[3] == "none")
        return object;
    if (columns.size() != 7)
        throw std::runtime_error("line " + std::to_string(line) + ": an object needs its record or \"none\"");
    // The row gives total, max, min, while the record takes max, min, total; hence the indexes 4,
    // 5, 3.
    object.record = marking::AnswerRecord{hundredths(columns[4], line), hundredths(columns[5], line),
                                          hundredths(columns[3], line), columns[6]};
    return object;
}

} // namespace

std::vector<PageCase> readCases(std::string_view text)
{
    std::vector<PageCase> cases;
    forEachRow(text, [&cases](int lineNumber, const std::vector<std::string>& columns) {
        if (columns[0] == "case") {
            cases.push_back({"", columns.size() > 1 ? columns[1] : "", lineNumber, "", {}, {}});
            return;
        }
        if (columns[0] == "page" && columns.size() == 2 && !cases.empty()) {
            cases.back().pageTags = columns[1];
            return;
        }
        if (cases.empty() || columns.size() < 3)
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": no case, or too few columns");
        PageCase& page = cases.back();
        // The same reordering: "sums 0 -1 2" means total 0, max -1, min 2.
        if (columns[0] == "sums" && columns.size() == 4)
            page.sums = {hundredths(columns[2], lineNumber), hundredths(columns[3], lineNumber),
                         hundredths(columns[1], lineNumber), ""};
        else
            page.objects.push_back(objectOf(columns, lineNumber));
    });
    // Checked only after the last row, because a sums row may stand anywhere within its case.
    for (const PageCase& page : cases) {
        if (!page.sums)
            throw std::runtime_error(describe(page) + ": no sums line");
    }
    return cases;
}

std::vector<PageCase> fixtureCases(const std::vector<std::string>& kinds)
{
    const std::string folder = fixtureFolder();
    std::vector<PageCase> cases;
    for (const std::string& name : paths::listFolder(folder, paths::Entries::Files)) {
        if (!name.ends_with(".txt"))
            continue;
        const std::optional<std::string> text = filebytes::read(folder + name);
        if (!text)
            throw std::runtime_error("unreadable fixture " + folder + name);
        for (PageCase& page : readCases(*text)) {
            page.file = name;
            cases.push_back(std::move(page));
        }
    }
    // Tested before the filter, so kinds that match no page give an empty result and no error;
    // callers have to check for that themselves.
    if (cases.empty())
        throw std::runtime_error("no fixture in " + folder);
    // One object of another kind drops the whole page, since its sums would not add up without
    // that object. A page without objects stays.
    std::erase_if(cases, [&](const PageCase& page) {
        return std::any_of(page.objects.begin(), page.objects.end(), [&](const ObjectCase& object) {
            return std::find(kinds.begin(), kinds.end(), object.kind) == kinds.end();
        });
    });
    return cases;
}

std::string describe(const PageCase& page)
{
    return "case " + page.name + " (" + (page.file.empty() ? "" : page.file + " ") + "line " + std::to_string(page.line) + ")";
}

void expectRecord(const marking::AnswerRecord& actual, const marking::AnswerRecord& expected, const std::string& what)
{
    EXPECT_EQ(actual.total, expected.total) << what;
    EXPECT_EQ(actual.max, expected.max) << what;
    EXPECT_EQ(actual.min, expected.min) << what;
    EXPECT_EQ(actual.rowMatched, expected.rowMatched) << what;
}

} // namespace answercases

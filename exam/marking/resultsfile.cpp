/*
 * Builds and takes apart the tagged text of a results file. Writing appends the elements in a
 * fixed order, and reading walks the same order with one shared position that moves forward
 * through the text. The two functions therefore have to change together: an element written in
 * another place would no longer be found. Question pages and the question order are lists nested
 * in an element of their own and have their own readers. The photograph helpers choose which
 * pictures are stored and name those taken out.
 */
#include "resultsfile.h"

#include "codepage.h"
#include "paths.h"
#include "tagtext.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Appends to out instead of returning a string, so one buffer grows through all elements. Name "n"
// with value "7" adds "<n>7</n>".
void resultsFileElement(std::string& out, std::string_view name, std::string_view value)
{
    out += '<';
    out += name;
    out += '>';
    out += value;
    out += "</";
    out += name;
    out += '>';
}

// The page number becomes part of the tag name: page 3 is written as
// "<questionFile3>...</questionFile3>". The map gives the pages in ascending order, and with a
// count of 1000 page 999 is kept while 1000 is skipped.
std::string numberedPages(const std::map<int, std::string>& pages, std::string_view name, int count)
{
    std::string list;
    for (const auto& [n, text] : pages)
        if (n >= 0 && n < count)
            resultsFileElement(list, std::string(name) + std::to_string(n), text);
    return list;
}

// An absent element and an empty one both come back as an empty string, so callers that must tell
// them apart use nextElement directly.
std::string elementAfter(std::string_view text, std::string_view name, std::size_t& at)
{
    const std::optional<std::string_view> value = nextElement(text, name, at);
    return value ? std::string(*value) : std::string();
}

// A whole number written in decimal digits, or nothing.
std::optional<int> resultsFileNumber(std::string_view digits)
{
    // Nine digits at most keep the value at 999999999 or below, so the multiplication further down
    // cannot overflow an int. Signs and spaces are refused too, as only digits pass.
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Each "<questionFileN>...</questionFileN>" of the list, the first of a number winning.
std::map<int, std::string> questionPagesOf(std::string_view list)
{
    static constexpr std::string_view prefix = "<questionFile";
    std::map<int, std::string> pages;
    std::size_t at = 0;
    while ((at = list.find(prefix, at)) != std::string_view::npos) {
        // Moving past the prefix first means that an entry skipped below cannot be found again, so
        // the loop goes forward on each pass.
        at += prefix.size();
        const std::size_t close = list.find('>', at);
        if (close == std::string_view::npos)
            break;
        const std::optional<int> n = resultsFileNumber(list.substr(at, close - at));
        if (!n)
            continue;
        // Steps back to the "<" of this tag, because nextElement has to see the opening tag to
        // return its text.
        std::size_t after = at - prefix.size();
        const std::optional<std::string_view> text = nextElement(list, "questionFile" + std::to_string(*n), after);
        if (!text)
            continue;
        // No test for negative numbers is needed, since the digits were read without a sign. An
        // empty page does not take its number, so a later one with text still can.
        if (*n < resultsfile::maxQuestions && !text->empty())
            pages.emplace(*n, std::string(*text));
        // Continues after the whole element, so a page text that itself holds "<questionFile" is
        // not taken for another entry.
        at = after;
    }
    return pages;
}

std::vector<int> questionOrderOf(std::string_view list)
{
    std::vector<int> order;
    std::size_t at = 0;
    while (order.size() < static_cast<std::size_t>(resultsfile::maxQuestions)) {
        const std::optional<std::string_view> entry = nextElement(list, "n", at);
        if (!entry || entry->empty())
            break;
        // An unreadable entry still takes its place as 0; dropping it would shift the questions
        // after it to wrong positions.
        order.push_back(resultsFileNumber(*entry).value_or(0));
    }
    return order;
}

} // namespace

namespace resultsfile {

std::string write(const Content& content)
{
    std::string order;
    for (const int n : content.questionOrder)
        resultsFileElement(order, "n", std::to_string(n));
    std::string text;
    resultsFileElement(text, "resultsRTF", content.detailedRtf);
    resultsFileElement(text, "resultsSummaryRTF", content.summaryRtf);
    resultsFileElement(text, "bankPathAbs", content.bankPathAbs);
    resultsFileElement(text, "bankPathRel", content.bankPathRel);
    resultsFileElement(text, "testSettings", content.settingsText);
    // Both page lists use the same inner tag name, and only the enclosing "qList" or "pList" tells
    // them apart.
    resultsFileElement(text, "qList", numberedPages(content.questionPages, "questionFile", maxQuestions));
    resultsFileElement(text, "pList", numberedPages(content.preTestPages, "questionFile", maxPreTestPages));
    resultsFileElement(text, "qorder", order);
    for (std::size_t k = 0; k < content.photographs.size() && k < maxPhotographs; ++k)
        resultsFileElement(text, "securitypic", content.photographs[k]);
    return text;
}

Content read(std::string_view text)
{
    Content content;
    std::size_t at = 0;
    content.detailedRtf = elementAfter(text, "resultsRTF", at);
    content.summaryRtf = elementAfter(text, "resultsSummaryRTF", at);
    content.bankPathAbs = elementAfter(text, "bankPathAbs", at);
    content.bankPathRel = elementAfter(text, "bankPathRel", at);
    // Remembered so that the fallback name is looked for from the same place as the first. The
    // fallback works on its own copy of the position and leaves the shared one as it was.
    const std::size_t settingsStart = at;
    content.settingsText = elementAfter(text, "testSettings", at);
    if (content.settingsText.empty()) {
        std::size_t from = settingsStart;
        content.settingsText = elementAfter(text, "testSettingsG", from);
    }
    if (const std::optional<std::string_view> list = nextElement(text, "qList", at))
        content.questionPages = questionPagesOf(*list);
    // Only the move of the position matters here: the list's text is dropped, and the search for
    // the order starts behind it.
    nextElement(text, "pList", at);
    if (const std::optional<std::string_view> order = nextElement(text, "qorder", at))
        content.questionOrder = questionOrderOf(*order);
    while (content.photographs.size() < maxPhotographs) {
        const std::optional<std::string_view> photograph = nextElement(text, "securitypic", at);
        if (!photograph || photograph->empty())
            break;
        content.photographs.emplace_back(*photograph);
    }
    return content;
}

bool isNewerVersion(std::string_view text)
{
    const std::string version = getTag(text, "version");
    // Text that does not start with a number converts to 0 and so counts as not newer. "2" is not
    // newer either, as the comparison is strict.
    return std::strtod(version.c_str(), nullptr) > 2;
}

std::vector<std::string> photographFiles(const std::string& secondFolder, const std::string& firstFolder)
{
    std::vector<std::string> files;
    for (const std::string& folder : {secondFolder, firstFolder}) {
        if (folder.empty())
            continue;
        for (const std::string& name : paths::listFolder(folder, paths::Entries::Files)) {
            // The limit is shared by both folders: if the first one listed fills it, the other
            // adds nothing.
            if (files.size() == maxPhotographs)
                return files;
            // Compared in lower case, so that "A.JPG" is taken as well.
            if (codepage::lowerCase(paths::extension(name)) == ".jpg")
                files.push_back(paths::join(folder, name));
        }
    }
    return files;
}

std::string photographName(std::size_t n)
{
    char name[16];
    // The remainder keeps the number at four digits: 7 gives "pic_0007.jpg" and 10000 gives
    // "pic_0000.jpg". The name has 12 characters, which fit the buffer with the closing null.
    std::snprintf(name, sizeof name, "pic_%04zu.jpg", n % 10000);
    return name;
}

} // namespace resultsfile

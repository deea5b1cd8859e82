// The start and control pages of a web test below a contents page: what the listing reads from
// them and how it turns their close controls into a way back.
#include "coursetestpages.h"

#include "textoperations.h"
#include "webescape.h"

#include <algorithm>
#include <array>

namespace coursetest {

namespace {

constexpr std::string_view generatorMark = "<meta name=\"generator\" content=\"Orvandel";

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Where the tag (in lower case) first stands in text from at, in any letter case; npos if nowhere.
std::size_t findTag(std::string_view text, std::string_view tag, std::size_t at)
{
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), tag.begin(), tag.end(),
                                   [](char a, char b) { return asciiLower(a) == b; });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

} // namespace

bool isWebTest(std::string_view startPage)
{
    return startPage.find(generatorMark) != std::string_view::npos;
}

std::string listedTitle(std::string_view startPage)
{
    constexpr std::string_view open = "<title>", close = "</title>";
    const std::size_t start = findTag(startPage, open, 0);
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = findTag(startPage, close, start + open.size());
    if (end == std::string_view::npos)
        return {};
    const std::string_view title = startPage.substr(start + open.size(), end - start - open.size());
    return replaceAll(replaceAll(title, "<", "&lt;"), ">", "&gt;");
}

std::string backControl(const Captions& captions, std::string_view contentsUrl)
{
    return "<input type=\"button\" style=\"width:150px;\" value=\""
        + replaceAll(webescape::htmlAttribute(captions.back), "\\", "&#92;") + "\" onClick=\"top.location.href=&quot;"
        + std::string(contentsUrl) + "&quot;;\">";
}

std::string withBackControl(std::string_view controlPage, const Captions& captions, std::string_view back)
{
    // Our control pages hold the results page's controls inside script strings, their captions
    // escaped as the results code escapes them.
    const std::string closeCaption = webescape::scriptString(webescape::htmlAttribute(captions.close));
    const std::string returnCaption = webescape::scriptString(captions.ret);
    const std::string backInString = "'" + std::string(back) + "'";
    const std::array<std::pair<std::string, std::string_view>, 4> controls{{
        {"<input type=\"button\" style=\"width:150px;\" value=\"" + closeCaption + "\" onClick=\"parent.window.close();\">",
         back},
        {"'<a href=\"#\" id=\"ovReturn\">' + ovHtml('" + returnCaption + "') + '</a>'", backInString},
        // Older exports wrote the buttons into the page's markup.
        {"<input type=\"button\" style=\"width=150px\" value=\"" + captions.close + "\" onClick=\"parent.window.close();\">",
         back},
        {"<input type=\"button\" style=\"width=150px\" value=\"" + captions.ret
             + "\" onClick=\"parent.history.back(); parent.history.back();\">",
         back},
    }};
    std::string page(controlPage);
    for (const auto& [control, replacement] : controls)
        page = replaceAll(page, control, replacement);
    return page;
}

} // namespace coursetest

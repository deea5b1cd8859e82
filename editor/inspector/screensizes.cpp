/*
 * Parses the text of the page-size list in one pass over string views; only the labels of accepted
 * lines are copied. Bad lines are dropped without a report, so the result can be shorter than the
 * file.
 */
#include "screensizes.h"

#include "integertext.h"

namespace screensizes {
namespace {

// A missing or unreadable number reads as -1, which no range takes.
std::int32_t numberOf(std::string_view text)
{
    return readInt32(text).value_or(-1);
}

std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::vector<Size> read(std::string_view fileText)
{
    std::vector<Size> sizes;
    std::string_view rest = fileText;
    // The limit counts accepted sizes, not lines, so skipped lines use up none of it.
    while (!rest.empty() && sizes.size() < maxSizes) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = withoutLineEnd(rest.substr(0, end));
        // A last line without a line feed leaves the rest empty, which ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        const std::size_t firstTab = line.find('\t');
        if (firstTab == std::string_view::npos)
            continue;
        const std::size_t secondTab = line.find('\t', firstTab + 1);
        if (secondTab == std::string_view::npos)
            continue; // no height: it reads as -1
        const std::int32_t width = numberOf(line.substr(0, firstTab));
        const std::int32_t height = numberOf(line.substr(firstTab + 1, secondTab - firstTab - 1));
        if (width < 100 || width > 3000 || height < 100 || height > 2000)
            continue;
        // Further tabs stay in the label.
        sizes.push_back({width, height, std::string(line.substr(secondTab + 1))});
    }
    return sizes;
}

} // namespace screensizes

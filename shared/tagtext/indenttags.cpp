#include "indenttags.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

// The layout follows how the tag text operations take a text apart, one element after the other:
// the first open marker is the first "<" up to the first ">", its value runs to the first close
// marker of that name, and cutting the element joins the text around it, trimmed. Done by
// cutting, that costs a copy of the rest for every element at every level; here the text is read
// in place, once, and nesting is kept on a stack rather than in recursion, so deep nesting costs
// neither time nor the call stack.

namespace {

const std::string lineEnd = "\r\n";

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// Where each close marker stands in the text, by its name: "</name>" at position q has the name
// from q + 2 to the first ">" after it.
class CloseMarkers {
public:
    explicit CloseMarkers(std::string_view text)
    {
        std::size_t greater = 0;
        for (std::size_t q = text.find("</"); q != std::string_view::npos; q = text.find("</", q + 1)) {
            greater = std::max(greater, q + 2);
            while (greater < text.size() && text[greater] != '>')
                ++greater;
            if (greater == text.size())
                break;
            positions_[text.substr(q + 2, greater - q - 2)].push_back(q);
        }
    }

    // The first "</name>" that starts after from and ends by end; npos when there is none.
    std::size_t find(std::string_view name, std::size_t from, std::size_t end) const
    {
        const auto found = positions_.find(name);
        if (found == positions_.end())
            return std::string_view::npos;
        const std::vector<std::size_t>& at = found->second;
        const auto next = std::upper_bound(at.begin(), at.end(), from);
        if (next == at.end() || *next + name.size() + 3 > end)
            return std::string_view::npos;
        return *next;
    }

private:
    std::unordered_map<std::string_view, std::vector<std::size_t>> positions_;
};

// One level of elements: the text from pos to end still to be laid out, the text outside its
// elements gathered so far (it holds no marker), its depth and the element it is the value of.
struct Level {
    std::size_t pos = 0;
    std::size_t end = 0;
    std::string loose;
    int depth = 0;
    std::string_view name;
};

// The start of a line at depth: a tab per level.
void startLine(std::string& result, int depth)
{
    result.append(static_cast<std::size_t>(depth > 0 ? depth : 0), '\t');
}

// text trimmed of blanks and control characters at both ends, as trimText does, but in place:
// the loose text of a level grows as its elements are cut.
void trimInPlace(std::string& text)
{
    while (!text.empty() && isBlankOrControl(text.back()))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), isBlankOrControl);
    text.erase(text.begin(), first);
}

bool holdsMarkers(std::string_view value)
{
    return value.find('<') != std::string_view::npos && value.find('>') != std::string_view::npos;
}

} // namespace

std::string indentTags(std::string& text, int depth)
{
    const std::string_view all(text);
    const CloseMarkers closeMarkers(all);
    std::string result;
    std::vector<Level> stack;
    Level level{0, all.size(), {}, depth, {}};
    for (;;) {
        const std::string_view rest = all.substr(0, level.end);
        const std::size_t open = rest.find('<', level.pos);
        const std::size_t close = rest.find('>', level.pos);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            // The level ends: its loose text comes last, then the close line of its element.
            result.append(level.loose).append(rest.substr(level.pos));
            if (stack.empty())
                break;
            startLine(result, stack.back().depth);
            result.append("</").append(level.name).append(">").append(lineEnd);
            level = std::move(stack.back());
            stack.pop_back();
            continue;
        }
        const std::string_view name = all.substr(open + 1, close - open - 1);
        const std::size_t closeAt = closeMarkers.find(name, open, level.end);
        level.loose.append(all.substr(level.pos, open - level.pos));
        if (closeAt == std::string_view::npos) {
            // No close marker: the open marker alone makes a line, and the text around it joins.
            startLine(result, level.depth);
            result.append("<").append(name).append(">").append(lineEnd);
            level.pos = close + 1;
            continue;
        }
        const std::string_view value = all.substr(close + 1, closeAt - close - 1);
        trimInPlace(level.loose);
        level.pos = closeAt + name.size() + 3;
        while (level.pos < level.end && isBlankOrControl(all[level.pos]))
            ++level.pos;
        while (level.end > level.pos && isBlankOrControl(all[level.end - 1]))
            --level.end;
        startLine(result, level.depth);
        result.append("<").append(name).append(">");
        if (holdsMarkers(value)) {
            result.append(lineEnd);
            const std::size_t valueStart = close + 1;
            stack.push_back(std::move(level));
            level = Level{valueStart, closeAt, {}, stack.back().depth + 1, name};
            continue;
        }
        if (!value.empty())
            result.append(value).append("</").append(name).append(">");
        result.append(lineEnd);
    }
    text.clear();
    return result;
}

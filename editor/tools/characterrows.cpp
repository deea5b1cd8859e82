/*
 * Turns the bytes of the character file into rows. read and damagedLines split the text with the
 * same lines call and judge it with the same isDamaged, so the rows returned and the damaged lines
 * counted add up to the lines looked at. The pieces are views into the caller's bytes until rowOf
 * copies them into a Row.
 */
#include "characterrows.h"

#include <algorithm>

namespace characterrows {
namespace {

constexpr char tab = '\t';

// The lines of the text; a final line break ends the last line rather than starting another.
std::vector<std::string_view> lines(std::string_view bytes, std::size_t limit)
{
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < bytes.size() && result.size() < limit) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            result.push_back(bytes.substr(start));
            break;
        }
        result.push_back(bytes.substr(start, end - start));
        // CR LF is one break: in "a\r\nb" the break at 1 moves start to 3, while "a\n\nb" gives an
        // empty line between.
        start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return result;
}

Row rowOf(std::string_view line)
{
    Row row;
    const std::size_t first = line.find(tab);
    if (first == std::string_view::npos)
        return row;
    row.shown = true;
    row.firstButton = line.substr(0, first);
    const std::string_view afterFirst = line.substr(first + 1);
    const std::size_t second = afterFirst.find(tab);
    if (second == std::string_view::npos) {
        row.firstLabel = afterFirst;
        return row;
    }
    row.firstLabel = afterFirst.substr(0, second);
    row.hasSecond = true;
    const std::string_view rest = afterFirst.substr(second + 1);
    const std::size_t third = rest.find(tab);
    if (third == std::string_view::npos) {
        row.secondLabel = rest;
        return row;
    }
    row.secondButton = rest.substr(0, third);
    row.secondLabel = rest.substr(third + 1);
    return row;
}

bool isDamaged(std::string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast and count as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != tab) || byte == 0x7F;
    });
}

} // namespace

std::vector<Row> read(std::string_view bytes)
{
    std::vector<Row> rows;
    // The limit applies before damaged lines are dropped, so they use up places too.
    for (const std::string_view line : lines(bytes, maxRows))
        if (!isDamaged(line))
            rows.push_back(rowOf(line));
    return rows;
}

std::size_t damagedLines(std::string_view bytes)
{
    const std::vector<std::string_view> read = lines(bytes, maxRows);
    return static_cast<std::size_t>(std::count_if(read.begin(), read.end(), isDamaged));
}

} // namespace characterrows

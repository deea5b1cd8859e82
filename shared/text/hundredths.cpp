#include "hundredths.h"

#include "integertext.h"
#include "textoperations.h"

std::int32_t hundredthsOf(std::string_view text)
{
    // Most answer slots hold no mark: a marked page reads hundreds of empty ones.
    if (text.empty())
        return 0;
    std::string kept;
    for (char c : text) {
        if (isAsciiDigit(c) || c == '.' || (c == '-' && kept.empty()))
            kept.push_back(c);
    }
    auto point = kept.find('.');
    if (point == std::string::npos) {
        point = kept.size();
        kept.push_back('.');
    }
    kept.resize(point + 3, '0');
    kept.erase(point, 1);
    return readInt32(kept).value_or(0);
}

std::string hundredthsText(std::int32_t count)
{
    const bool negative = count < 0;
    const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(count) : count;
    std::string text = std::to_string(magnitude);
    if (text.size() < 2)
        text.insert(0, "0");
    text.insert(text.size() - 2, ".");
    if (text.front() == '.')
        text.insert(0, "0");
    if (negative)
        text.insert(0, "-");
    return text;
}

std::string hundredthsShortText(std::int32_t count, int k)
{
    std::string text = hundredthsText(count);
    for (int i = 0; i < k && !text.empty() && text.back() == '0'; ++i)
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text.empty() ? "0" : text;
}

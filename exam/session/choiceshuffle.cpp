/*
 * Shuffles choices by exchanging their places on the page, not their blocks. pairsOf matches text
 * and button blocks by number, drawOrder makes a random order of the pairs, and shuffle gives each
 * pair the coordinates of the pair drawn for it. Text and button follow the same draw, so a choice
 * stays with its button.
 */
#include "choiceshuffle.h"

#include "tagtext.h"
#include "textoperations.h"

#include <optional>

namespace choiceshuffle {
namespace {

constexpr int lastPairNumber = 20;
constexpr int mostDraws = 10000;

// Whether text holds label + number with no further digit after it.
bool holdsNumbered(const std::string& text, const std::string& label)
{
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        const std::size_t end = at + label.size();
        // "Choice 1" is not found in "Choice 12", because a digit follows; the search then goes on
        // further along the text.
        if (end == text.size() || !isAsciiDigit(text[end]))
            return true;
    }
    return false;
}

// The last block holding label + number.
std::optional<std::size_t> lastHolding(const std::vector<std::string>& blocks, const std::string& label)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (holdsNumbered(blocks[i], label))
            found = i;
    }
    return found;
}

bool alreadyPaired(const std::vector<Pair>& pairs, std::size_t text, std::size_t button)
{
    for (const Pair& pair : pairs) {
        if (pair.text == text || pair.button == button)
            return true;
    }
    return false;
}

} // namespace

std::vector<Pair> pairsOf(const std::vector<std::string>& texts, const std::vector<std::string>& buttons)
{
    std::vector<Pair> pairs;
    for (int n = 1; n <= lastPairNumber; ++n) {
        const std::string number = std::to_string(n);
        const std::optional<std::size_t> button = lastHolding(buttons, "Button " + number);
        const std::optional<std::size_t> text = lastHolding(texts, "Choice " + number);
        // Numbers must run from 1 without a gap: choices 1, 2 and 4 give two pairs. A block that
        // already belongs to a pair ends the search too.
        if (!button || !text || alreadyPaired(pairs, *text, *button))
            break;
        pairs.push_back({*text, *button});
    }
    return pairs;
}

std::vector<std::size_t> drawOrder(std::size_t count, platform::RandomSource& random)
{
    std::vector<std::size_t> order;
    std::vector<bool> taken(count, false);
    // Repeated numbers are skipped, so draws 2, 0, 2, 1 for three pairs give 2, 0, 1. The limit
    // ends the loop if the source keeps repeating itself.
    for (int draw = 0; draw < mostDraws && order.size() < count; ++draw) {
        const std::size_t k = random.below(static_cast<std::uint32_t>(count));
        if (k < count && !taken[k]) {
            taken[k] = true;
            order.push_back(k);
        }
    }
    // Whatever was not drawn follows in rising order, so the result holds each index exactly once.
    for (std::size_t k = 0; k < count; ++k) {
        if (!taken[k])
            order.push_back(k);
    }
    return order;
}

bool shuffle(std::vector<std::string>& texts, std::vector<std::string>& buttons, platform::RandomSource& random)
{
    const std::vector<Pair> pairs = pairsOf(texts, buttons);
    if (pairs.empty())
        return false;
    const std::vector<std::size_t> order = drawOrder(pairs.size(), random);
    // Places are read from copies, because an earlier pass may have overwritten them: with order
    // 1, 0 the second pair would otherwise get its own place back.
    const std::vector<std::string> oldTexts = texts;
    const std::vector<std::string> oldButtons = buttons;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const Pair& from = pairs[order[k]];
        std::string& text = texts[pairs[k].text];
        std::string& button = buttons[pairs[k].button];
        for (const char* tag : {"textLeft", "textTop"})
            text = setTag(text, tag, getTag(oldTexts[from.text], tag));
        for (const char* tag : {"buttonLeft", "buttonTop"})
            button = setTag(button, tag, getTag(oldButtons[from.button], tag));
        // Each paired block gets the marker, even when the draw left it in its old place.
        text += marker;
        button += marker;
    }
    return true;
}

} // namespace choiceshuffle

/*
 * Splits a page text into lists of block values, one list per kind. cut takes the values out one
 * after another, and taken then filters them, so two separate limits apply: one ends the cutting,
 * the other merely drops a value.
 */
#include "pageblocks.h"

#include "pageslots.h"
#include "tagtext.h"

#include <algorithm>

namespace pageblocks {
namespace {

constexpr std::size_t shortestButton = 30;
constexpr std::size_t shortestUsedBlock = 20;
constexpr std::size_t shortestUsedDragItem = 30;

template <typename Takes>
std::vector<std::string> taken(std::vector<std::string> values, Takes takes)
{
    values.erase(std::remove_if(values.begin(), values.end(), [&](const std::string& value) { return !takes(value); }),
                 values.end());
    return values;
}

bool usedBlock(const std::string& value)
{
    return value.size() >= shortestUsedBlock;
}

std::vector<std::string> cutUsed(std::string& text, const char* kind, std::size_t slotCount)
{
    // With the default limit of 5, a value of 12 characters is dropped here while cutting goes on
    // to the next block; one of 4 characters ends the list.
    return taken(cut(text, kind, slotCount), usedBlock);
}

} // namespace

std::vector<std::string> cut(std::string& text, const char* kind, std::size_t most, std::size_t shortest)
{
    std::vector<std::string> values;
    // The limit counts values cut, before any filtering, so blocks dropped later still use up the
    // number allowed.
    for (std::size_t i = 0; i < most; ++i) {
        std::string value = cutTag(text, kind);
        if (value.size() < shortest)
            break;
        values.push_back(std::move(value));
    }
    return values;
}

// Takes the text by value because cutting consumes it; the caller's page text stays whole.
Blocks read(std::string text, bool preTestPage)
{
    Blocks blocks;
    blocks.background = getTag(text, "ovBackground");
    if (!preTestPage) {
        // Buttons end at the first value under 30 characters, and of the longer ones those with an
        // empty buttonMarkIfSelected are left out.
        blocks.buttons = taken(cut(text, "ovButton", pageslots::buttons, shortestButton),
                               [](const std::string& value) { return !getTag(value, "buttonMarkIfSelected").empty(); });
    }
    blocks.pictures = cutUsed(text, "ovPicture", pageslots::pictures);
    blocks.shapes = cutUsed(text, "ovShape", pageslots::shapes);
    blocks.texts = cutUsed(text, "ovText", pageslots::texts);
    blocks.fields = cutUsed(text, "ovField", pageslots::fields);
    blocks.menus = cutUsed(text, "ovMenu", pageslots::menus);
    if (!preTestPage) {
        blocks.dragItems = taken(cut(text, "ovDrag", pageslots::dragItems),
                                 [](const std::string& value) { return value.size() >= shortestUsedDragItem; });
    }
    blocks.videos = cutUsed(text, "ovVideo", pageslots::videos);
    blocks.feedbackBoxes = cutUsed(text, "ovFeedback", pageslots::feedbackBoxes);
    return blocks;
}

} // namespace pageblocks

/*
 * Searches the ovText elements of a style's text for the one that suits a page text. Both searches
 * run through firstModel, each with its own limit and test: matchSubStyle looks for a model's name
 * inside the text's name, modelNamed for an exact match.
 */
#include "textstylemodel.h"

#include "tagtext.h"

#include <functional>

namespace textstyle {
namespace {

constexpr int subStyleScanLimit = 30;
constexpr int modelScanLimit = 20;

// The first of the first limit models of the style for which found holds; "" when none does.
std::string firstModel(std::string_view styleText, int limit, const std::function<bool(const std::string&)>& found)
{
    // cutTag takes each element out of this copy, so the next call finds the one after it.
    std::string rest(styleText);
    for (int i = 0; i < limit; ++i) {
        const std::string model = cutTag(rest, "ovText");
        // An element with no content ends the search too, so models behind it are not reached.
        if (model.empty())
            break;
        if (found(model))
            return model;
    }
    return {};
}

std::string modelNamed(std::string_view styleText, std::string_view name)
{
    return firstModel(styleText, modelScanLimit, [name](const std::string& model) { return getTag(model, "textName") == name; });
}

} // namespace

std::string matchSubStyle(std::string_view styleText, std::string_view textName)
{
    const std::string model = firstModel(styleText, subStyleScanLimit, [textName](const std::string& candidate) {
        const std::string name = getTag(candidate, "textName");
        // An empty name would be found in every text, hence the first test. Order decides between
        // several matches: with models "Head" and "Heading", a text named "Heading1" gets "Head".
        return !name.empty() && textName.find(name) != std::string_view::npos;
    });
    return model.empty() ? std::string(bodyName) : getTag(model, "textName");
}

std::string modelFor(std::string_view styleText, std::string_view sub)
{
    std::string model = modelNamed(styleText, sub);
    if (model.empty())
        model = modelNamed(styleText, bodyName);
    if (model.empty())
        model = getTag(styleText, "ovText");
    return model;
}

Offset offsetFor(std::string_view styleText, int adjust)
{
    if (adjust <= 0)
        return {};
    // An adjust of 2 reads textxoffset2 and textyoffset2.
    const std::string number = std::to_string(adjust);
    return {getTagInt(styleText, "textxoffset" + number, 0), getTagInt(styleText, "textyoffset" + number, 0)};
}

} // namespace textstyle

#include "pagestyle.h"

#include "buttonpictures.h"
#include "filetags.h"
#include "stylelook.h"
#include "tagtext.h"
#include "textstylemodel.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace pagestyle {

namespace {

// props with each look tag taking the value source holds for it (empty when source lacks it). A
// tag already holding its value stays where it stands: a look taken again, as each time the page
// is shown, leaves the page's bytes as they are.
std::string withLookTags(std::string props, std::string_view source, std::span<const char* const> lookTags)
{
    for (const char* tag : lookTags)
        props = setTagIfChanged(props, tag, getTagView(source, tag));
    return props;
}

// The style's feedback boxes that are looked at: to choose the sub-style, and to find its look.
constexpr int subStyleCandidates = 10;
constexpr int styleBlocks = 20;
constexpr const char* fallbackSubStyle = "Correct";

// The first count ovFeedback blocks of a style page, in order.
std::vector<std::string> feedbackBlocks(std::string styleText, int count)
{
    std::vector<std::string> blocks;
    for (int i = 0; i < count; ++i) {
        std::string block = cutTag(styleText, "ovFeedback");
        if (block.empty())
            break;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// The block named name; else the one named "Correct"; else the first; "" when there is none.
std::string feedbackBlockFor(const std::string& styleText, const std::string& name)
{
    const std::vector<std::string> blocks = feedbackBlocks(styleText, styleBlocks);
    for (const std::string& wanted : {name, std::string(fallbackSubStyle)}) {
        for (const std::string& block : blocks) {
            if (getTag(block, "FeedbackName") == wanted)
                return block;
        }
    }
    return blocks.empty() ? std::string() : blocks.front();
}

// The sub-style of a box that has none: the first of the style's boxes whose name its own name
// holds; "Correct" when none does.
std::string feedbackSubStyle(const std::string& props, const std::string& styleText)
{
    const std::string ownName = getTag(props, "FeedbackName");
    for (const std::string& block : feedbackBlocks(styleText, subStyleCandidates)) {
        const std::string name = getTag(block, "FeedbackName");
        if (ownName.find(name) != std::string::npos)
            return name;
    }
    return fallbackSubStyle;
}

std::string feedbackWithLook(std::string props, const std::string& styleText)
{
    if (getTag(props, "FeedbackSubStyle").empty())
        props = setTag(props, "FeedbackSubStyle", feedbackSubStyle(props, styleText));
    const std::string block = feedbackBlockFor(styleText, getTag(props, "FeedbackSubStyle"));
    for (const char* tag : looktags::feedback) {
        if (!block.empty() && getTag(block, tag) != getTag(props, tag))
            props = setTag(props, tag, getTag(block, tag));
    }
    return props;
}

std::string textWithLook(std::string props, const std::string& styleText)
{
    std::string sub = getTag(props, "TextSubStyle");
    if (sub.empty()) {
        sub = textstyle::matchSubStyle(styleText, getTag(props, "textName"));
        props = setTag(props, "TextSubStyle", sub);
    }
    // A style without text models leaves the text's own look as it is.
    const std::string model = textstyle::modelFor(styleText, sub);
    return model.empty() ? props : withLookTags(std::move(props), model, looktags::text);
}

// The tag holding an object's style value, by element, for the kinds that take a look.
struct StyledKind {
    std::string_view element;
    const char* styleTag;
};
constexpr StyledKind styledKinds[] = {
    {"ovText", "TextStyle"}, {"ovField", "FieldStyle"}, {"ovMenu", "MenuStyle"},
    {"ovShape", "SStyle"},   {"ovDrag", "DragStyle"},   {"ovFeedback", "FBStyle"},
};

// nullptr for a kind that takes no look.
const char* styleTagOf(std::string_view element)
{
    const auto* kind = std::ranges::find(styledKinds, element, &StyledKind::element);
    return kind == std::end(styledKinds) ? nullptr : kind->styleTag;
}

} // namespace

std::string textFor(std::string value, const Styles& styles)
{
    if (value.empty())
        value = "1";
    if (value == "0")
        value = styles.page;
    if (value == "0")
        return styles.pageText;
    if (value == "1")
        return {};
    return styles.named(value);
}

std::string withLook(std::string_view element, std::string props, const std::string& styleText)
{
    if (styleText.empty())
        return props;
    if (element == "ovText")
        return textWithLook(std::move(props), styleText);
    if (element == "ovFeedback")
        return feedbackWithLook(std::move(props), styleText);
    if (element == "ovShape") {
        // A shape takes the look of the style's first shape.
        const std::string model = getTag(styleText, element);
        return model.empty() ? props : withLookTags(std::move(props), model, looktags::shape);
    }
    if (element == "ovField")
        return withLookTags(std::move(props), styleText, looktags::field);
    if (element == "ovMenu")
        return withLookTags(std::move(props), styleText, looktags::menu);
    if (element == "ovDrag")
        return withLookTags(std::move(props), styleText, looktags::drag);
    return props;
}

std::string withButtonPictures(std::string props, const Styles& styles, std::string_view pageFile)
{
    std::string style = getTag(props, "ButtonStyle");
    if (style == "1")
        return props;
    if (style == "0")
        style = getTag(textFor("0", styles), "ButtonStyle");
    if (style == "2")
        style.clear();
    else if (style.empty() || style == "0" || style == "1")
        return props; // the page's style names no button pictures
    for (const char* tag : buttonpictures::tags) {
        const std::string file = buttonpictures::stylePicture(style, tag);
        if (file.empty())
            continue;
        // Pictures already the style's stay where they stand, so that a page shown again and saved
        // keeps its bytes.
        props = setTagIfChanged(props, tag, file);
        props = setTagIfChanged(props, std::string(tag) + "r", relativePath(pageFile, file));
    }
    return props;
}

void apply(PageDocument& document, const Styles& styles, bool notesShown)
{
    for (DocumentObject& object : document.objects) {
        if (object.element == "ovButton") {
            object.props = withButtonPictures(std::move(object.props), styles, document.filePath);
            continue;
        }
        const char* styleTag = styleTagOf(object.element);
        if (!styleTag || (object.element == "ovText" && !notesShown && getTagInt(object.props, "TextIsNote", 0) == 1))
            continue;
        object.props = withLook(object.element, std::move(object.props), textFor(getTag(object.props, styleTag), styles));
    }
    if (styles.pageText.empty())
        return;
    document.settings = withPageColour(std::move(document.settings), styles.pageText);
    document.background.props = withBackgroundPicture(std::move(document.background.props), styles.pageText);
}

std::string withPageColour(std::string settings, const std::string& pageStyleText)
{
    return setTagIfChanged(settings, "bgColour", getTagView(pageStyleText, "bgColour"));
}

std::string withBackgroundPicture(std::string background, const std::string& pageStyleText)
{
    for (const char* tag : {"bgFilePathAbs", "bgFilePathRel", "bgPosition"})
        background = setTagIfChanged(background, tag, getTagView(pageStyleText, tag));
    return background;
}

} // namespace pagestyle

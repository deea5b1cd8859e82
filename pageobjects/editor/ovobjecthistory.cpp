// The history side of page objects: undoable changes and stepping through the page's history.
#include "ovobject.h"

#include "editormainwindow.h"
#include "inspector.h"
#include "pagewindow.h"
#include "tagtext.h"

namespace {

constexpr int groupMoveCaption = 76;

} // namespace

// An empty value changes nothing, so a tag cannot be emptied this way.
std::string ovObject::withProperty(const std::string& text, const std::string& tag, const std::string& value)
{
    if (value.empty() || value == getTag(text, tag))
        return text;
    return setTag(text, tag, value);
}

void ovObject::SetProperty(const std::string& tag, const std::string& value)
{
    std::string changed = withProperty(props, tag, value);
    if (changed == props)
        return;
    // The step is opened while props still holds the old text, and only after a real change is
    // certain, so an edit without effect leaves no undo step.
    ownerPage().openStepFor({.objects = {&model}, .settings = false}, undoCaption(tag));
    props = std::move(changed);
}

void ovObject::SetPropertyPair(const std::array<TagValue, 4>& pairs, int sizeCaption, int moveCaption)
{
    const auto changed = [this](const TagValue& pair) { return getTag(props, pair.tag) != pair.value; };
    int caption = -1;
    // Size comes first: a resize that also shifts the corner gets the size caption. The caption
    // stays -1 when all four values are as stored.
    if (changed(pairs[0]) || changed(pairs[1]))
        caption = sizeCaption;
    else if (changed(pairs[2]) || changed(pairs[3]))
        caption = groupID.empty() ? moveCaption : groupMoveCaption;
    if (caption < 0)
        return;
    ownerPage().openStepFor({.objects = {&model}, .settings = false}, languageText(caption));
    for (const TagValue& pair : pairs)
        props = setTag(props, pair.tag, pair.value);
}

void ovObject::GoToHistoryState(std::int32_t n)
{
    model.goToStep(n);
    // The object is absent at this step. It is deselected first, which with exists false only
    // clears the flag.
    if (!history.exists) {
        SetSelected(false);
        DestroyControls();
        return;
    }
    // Lock and layer are kept in fields beside props, so they must follow the text of the step
    // reached.
    readLockAndLayer();
    if (selected && kind_.showSettings)
        (inspector().*kind_.showSettings)(props);
}

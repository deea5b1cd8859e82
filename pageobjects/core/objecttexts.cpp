/*
 * Carries the property texts of page objects between the form a page file stores and the form the
 * editor holds. On reading, capacity and makesObject decide what may become an object, and
 * asLoaded gives its text an id and present-day tags. On saving, asSaved derives the tags that
 * depend on the object's current state or the page's location. The functions keep no state: each
 * takes a text and returns the result, so a caller has to store what comes back.
 */
#include "objecttexts.h"

#include "fieldentry.h"
#include "filetags.h"
#include "paths.h"
#include "questionpage.h"
#include "tagescape.h"
#include "tagtext.h"

#include <algorithm>

namespace objecttexts {

namespace {

// Null for an element that is not in the table; both callers handle that, with a capacity of 0 or
// an empty id prefix.
const questionpage::ReadKind* readKindOf(std::string_view element)
{
    const auto kind = std::ranges::find(questionpage::readKinds, element, &questionpage::ReadKind::element);
    return kind == questionpage::readKinds.end() ? nullptr : &*kind;
}

constexpr std::size_t shortestText = 40;
// A video may keep a shorter text.
constexpr std::size_t shortestVideoText = 20;

std::string withId(std::string text, std::string_view prefix, const std::function<std::string(std::string_view)>& newId)
{
    // A readable id is never replaced, and newId is not called for it.
    if (!getTag(text, "id").empty())
        return text;
    // An empty or unreadable id (a stray "</id>" before it) is replaced where it stands, where it
    // reads back: appended after it, it would read empty again and a new one come on every read.
    const std::string id = newId(prefix);
    const bool marked = text.find("<id>") != std::string::npos || text.find("</id>") != std::string::npos;
    return marked ? setTag(text, "id", id) : text + "<id>" + id + "</id>";
}

std::string fieldAsLoaded(std::string text)
{
    // Answers already in fAnswers win; the older ones are consulted only when it is empty.
    if (getTag(text, "fAnswers").empty())
        text = setTagIfChanged(text, "fAnswers", marking::olderFieldAnswers(text));
    const marking::FieldEditType type = marking::fieldEditTypeOf(text);
    if (type.fromOlderTag)
        text = setTag(text, "FieldEditType", std::to_string(type.value));
    return text;
}

// Older buttons kept their pictures' style in buttonStyle, numbered one lower.
std::string buttonAsLoaded(std::string text)
{
    // The two tag names differ only in the case of their first letter. A present ButtonStyle wins,
    // so a text already converted is not shifted a second time.
    if (!getTag(text, "ButtonStyle").empty())
        return text;
    std::string older = getTag(text, "buttonStyle");
    if (older == "1")
        older = "2";
    else if (older == "0")
        older = "1";
    return setTagIfChanged(text, "ButtonStyle", older);
}

} // namespace

int capacity(std::string_view element)
{
    const questionpage::ReadKind* kind = readKindOf(element);
    return kind ? kind->most : 0;
}

bool makesObject(std::string_view element, std::string_view text)
{
    // Counted in bytes: a text of 39 makes no object and one of 40 does, while a video needs only
    // 20.
    if (text.size() < (element == "ovVideo" ? shortestVideoText : shortestText))
        return false;
    return element != "ovButton" || !getTagView(text, "buttonMarkIfSelected").empty();
}

std::string asLoaded(std::string_view element, std::string text, const std::function<std::string(std::string_view)>& newId)
{
    const questionpage::ReadKind* kind = readKindOf(element);
    text = withId(std::move(text), kind ? kind->idPrefix : std::string_view(), newId);
    if (element == "ovField")
        return fieldAsLoaded(std::move(text));
    if (element == "ovButton")
        return buttonAsLoaded(std::move(text));
    return text;
}

std::string asSaved(std::string_view element, std::string props, std::string_view pageFile, int placedTarget)
{
    if (element == "ovField")
        return setTag(props, "userAnswer", escapeTagText(getTag(props, "FieldInitialValue")));
    if (element == "ovDrag")
        return setTag(props, "userAnswer", std::to_string(placedTarget));
    if (element == "ovFeedback") {
        // A box without a sound keeps its text as stored.
        const std::string sound = getTag(props, "FeedbackAudioAbs");
        // The relative path is worked out afresh from the absolute one, so pageFile must be the
        // file being written, not the one the page was read from.
        if (!sound.empty() && sound != "0")
            return setTag(props, "FeedbackAudioRel", relativePath(pageFile, sound));
    }
    return props;
}

std::string pageTitle(std::string_view pageFile)
{
    const std::string name = paths::fileName(pageFile);
    // "ab.ovq" gives "ab". The ending itself is not checked, and without the length test the
    // unsigned subtraction would wrap around for shorter names.
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

std::string withFileNameShown(std::string props, std::string_view title)
{
    if (getTagView(props, "textName") != "OVFileNameDisplay")
        return props;
    return setTag(props, "ovString", title);
}

} // namespace objecttexts

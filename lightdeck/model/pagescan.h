#pragma once
// How the editors of the page panel find a page object in the page text: elements of one kind are
// cut one after another and examined; those examined go back at the end of the page text in
// their order, so every object an editor has touched stands behind the objects it has not. Every
// element of the kind is examined, however many the page holds: what a scan finds then does not
// hang on the order an earlier scan left, and a page shown and saved again is written as before.

#include <functional>
#include <string>
#include <string_view>

namespace pagescan {

enum class Scan {
    NotFound, // no element examined was sought; they all moved to the end
    Taken,    // the sought element was taken (and perhaps changed); it and those before it moved
    Declined, // take declined the sought element: the page text is as it was
};

// Cuts the elements of kind from pageText one after another; the first whose content sought
// accepts is given to take, which may change it and returns false to decline it. The scan ends
// there.
Scan takeElement(std::string& pageText, std::string_view kind, const std::function<bool(std::string_view)>& sought,
                 const std::function<bool(std::string&)>& take);

// "<" nameTag ">" name "</" nameTag ">": the page holds an object of that name.
bool holdsName(std::string_view pageText, std::string_view nameTag, std::string_view name);

// The content is an object of that name without the display mark.
bool isUnshown(std::string_view content, std::string_view nameTag, std::string_view name);
// The content has no display mark.
bool isUnshown(std::string_view content);
// The display mark set on the content ("<dsplyed>1</dsplyed> " in front).
std::string markedShown(std::string_view content);

// The whole element: "<" kind ">" content "</" kind ">".
std::string element(std::string_view kind, std::string_view content);

// The value of the first element of the name replaced where it stands; the text as it is when it
// holds no whole element of that name.
std::string withValueInPlace(const std::string& text, std::string_view tag, std::string_view value);

// A name tag's value as a caption: the placeholder of an empty name shows nothing.
std::string captionOf(std::string_view name);

} // namespace pagescan

#pragma once
// How the editors of the page panel find a page object in the page text. Building an editor cuts
// the elements of one kind one after another and examines them; those examined go back at the end
// of the page text in their order, so every object shown stands behind the objects not shown.
// Every element of the kind is examined, however many the page holds: what a scan finds then does
// not hang on the order an earlier scan left, and a page shown and saved again is written as
// before. An edit changes values where they stand (withValues): the page keeps its order and its
// blanks, and a value typed and put back leaves the page as it was saved.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Tags and the values an edit gives them.
using TagValues = std::vector<std::pair<std::string, std::string>>;

// The text with each value where its element stands, all else as it was: the order of the
// elements and the blanks between them. A value whose element the text does not hold whole is
// set in front (setTag). So a page saved after an edit differs from the page before only in the
// values changed.
std::string withValues(std::string_view text, const TagValues& values);

// The first element of kind whose content sought accepts takes the values its content gives, where
// it stands (withValues); the page text is as it was when none is sought.
void changeElement(std::string& pageText, std::string_view kind, const std::function<bool(std::string_view)>& sought,
                   const std::function<TagValues(std::string_view content)>& values);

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

// A name tag's value as a caption: the placeholder of an empty name shows nothing.
std::string captionOf(std::string_view name);

} // namespace pagescan

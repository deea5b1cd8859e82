#pragma once
// The page objects besides the background as a page keeps them, by their element
// (questionpage::savedKinds): the shortest property text that makes an object, how many a page
// holds, and what an object does to its property text when it is read from a page and when it is
// saved. The page document and the page window's objects follow the same rules through these.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace objecttexts {

// Objects of the kind a page holds (questionpage::readKinds); 0 for no kind of object.
int capacity(std::string_view element);

// Whether a stored property text makes an object of the kind: long enough, and a button holding
// the mark it takes when selected.
bool makesObject(std::string_view element, std::string_view text);

// The text as an object of the kind keeps it once read: an id (newId with the kind's prefix)
// where it has none or an unreadable one; a field's older answers and edit type, and a button's
// older style, moved into their present tags.
std::string asLoaded(std::string_view element, std::string text, const std::function<std::string(std::string_view)>& newId);

// The text as an object of the kind saves it in a page file at pageFile: a field's start answer
// as its answer, a drag item's placed target (-1 for none) as its answer, a feedback box's sound
// relative to the page.
std::string asSaved(std::string_view element, std::string props, std::string_view pageFile, int placedTarget = -1);

// The name a page shows of its file: the file name without its folder and its last four
// characters (".ovq"); "" for a name of four characters or fewer.
std::string pageTitle(std::string_view pageFile);

// A text named OVFileNameDisplay shows the page's title; every other text is left as it is.
std::string withFileNameShown(std::string props, std::string_view title);

} // namespace objecttexts

#pragma once
// A test style as a page's objects take it, on their property texts alone: the look each kind
// copies from the style its style value names, and the page's colour and background from the
// page's own style. The page window's objects take their look through the same functions and
// then show it.

#include "pagedocument.h"

#include <functional>
#include <string>
#include <string_view>

namespace pagestyle {

// The styles a page's objects can name.
struct Styles {
    // The page's QuestionStyle as the page takes it: "0" the master style, "1" none, else a name.
    std::string page = "1";
    // The text of the page's style; "" for none.
    std::string pageText;
    // A style's text by name; "" for a style that is not there.
    std::function<std::string(std::string_view name)> named = [](std::string_view) { return std::string(); };
};

// The style text an object's style value names: "" or "1" none, "0" the page's style, else the
// style of that name.
std::string textFor(std::string value, const Styles& styles);

// An object's property text with the look of the style styleText ("" none) taken, for the kinds
// that copy a look: a text, a field, a menu, a shape, a drag item, a feedback box. Others keep it.
std::string withLook(std::string_view element, std::string props, const std::string& styleText);

// A button's property text pointed at the pictures of its style's picture folder, each path with
// its partner relative to the page file at pageFile. A button of no style ("1") keeps its
// pictures, as does one whose style names no picture folder.
std::string withButtonPictures(std::string props, const Styles& styles, std::string_view pageFile);

// The page's settings and its background's property text with the colour and the picture of its
// style, whose text is pageStyleText (not "").
std::string withPageColour(std::string settings, const std::string& pageStyleText);
std::string withBackgroundPicture(std::string background, const std::string& pageStyleText);

// The page takes its styles: every object of a styled kind the look its style value names (a note
// text only while notes are shown), and, when the page has a style, the page's colour and the
// background's picture from it.
void apply(PageDocument& document, const Styles& styles, bool notesShown);

} // namespace pagestyle

#pragma once
// A page file as the editor opens and saves it, on the page document alone: opening reads the
// file's text, gives the objects the look of the page's styles and settles the page's files where
// it lies; saving settles them again where the file goes and writes the text. The page window,
// the round-trip tests and the page fuzz target all open and save a page through these.

#include "pagedocumentfile.h"
#include "pageplace.h"
#include "pagestyle.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace editorpagefile {

// Where the editor finds a page's styles: the test styles by name and the master style's text.
struct StyleTexts {
    std::function<std::string(std::string_view name)> named = [](std::string_view) { return std::string(); };
    std::string master;
};

// The styles the document's page takes where it lies: its QuestionStyle (none for a style page
// in the Styles folder), that style's text, and every style by name.
pagestyle::Styles stylesOf(const PageDocument& document, const PagePlace& place, const StyleTexts& texts);

// The page of a page file's text, opened from pageFile: read (refused with the reason when it is
// not a whole page this editor can open), its objects in the look of its styles (a note text only
// while notes are shown) and its files found where it lies.
pagedocumentfile::Read open(std::string_view fileText, const std::string& pageFile, const PagePlace& place,
                            const StyleTexts& styles, bool notesShown);

// The page text a save of the document writes to its file path: the page's files found where the
// file lies, so that a first save writes what every later save writes, a plain password kept as
// digestOf gives it. The document keeps what the save changed in it.
std::string save(PageDocument& document, const PagePlace& place,
                 const std::function<std::string(std::string_view)>& digestOf);

// The page of a page file's text as a save to pageFile writes it, in the present format but with
// nothing taken from where it is opened: no style's look and no file looked for. What a template
// is brought to where it lies. Nothing when the page is refused or parts of it were left out.
std::optional<std::string> inPresentFormat(std::string_view fileText, const std::string& pageFile,
                                           const std::function<std::string(std::string_view)>& digestOf);

} // namespace editorpagefile

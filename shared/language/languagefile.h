#pragma once
// The language file of the suite: one 8-bit text file per language in "Languages", holding one
// element per program ("editor", "output", "exam", "lightdeck"). A section starts with header
// lines (KEY TAB VALUE: characterset, direction, htmllanguagetag, fontname, fontsize), then
// holds text lines (NUMBER TAB TAB TEXT) and component lines (COMPONENT TAB PROPERTY TAB TEXT).
// "//" starts a comment; in a text "ovReturn" stands for a line break and "ovSlash" for "//".
//
// The pieces below are what every program's reader uses; readEditorSection is the editor's
// reading of its section. No widgets here: applying the lines to windows is the caller's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace languagefile {

// The text of the program's section: the value of the first element of that name.
std::string section(std::string_view fileText, std::string_view program);

// The section split at line breaks (CR LF or LF).
std::vector<std::string> lines(std::string_view sectionText);

// The line without its comment (from the first "//" on).
std::string withoutComment(std::string_view line);

// "ovReturn " (with its blank) and then "ovReturn" become CR LF; "ovSlash" becomes "//".
std::string withPlaceholdersReplaced(std::string_view text);

// The value of a header line: the text after its first TAB, up to the next TAB ("" without TAB).
std::string headerValue(std::string_view line);

// The fields of a component line: the text before the first TAB, between the first and the
// second TAB, and the rest, each trimmed. A field whose closing TAB is missing is empty.
struct ComponentLine {
    std::string component;
    std::string property;
    std::string text;
};
ComponentLine componentLine(std::string_view line);

// Header values a section gave; what it did not give stays empty, so a second language keeps
// the first one's values for those.
struct Header {
    std::optional<int> characterSet;         // Windows font character set number
    std::optional<int> direction;            // 0 left to right; 1, 2, 3 right to left variants
    std::optional<std::string> htmlLanguageTag;
    std::optional<std::string> fontName;
    std::optional<int> fontSize;
};

// The editor's section (texts 0 to 559, hint texts 0 to 391).
struct EditorSection {
    Header header;
    std::vector<std::pair<int, std::string>> texts; // in file order; a later line wins
    std::vector<std::pair<int, std::string>> hints;
    // Component lines in file order. A hint line ("Hint12") comes as (component, "Hint", "12"):
    // the control carries the hint's number and shows its text.
    std::vector<ComponentLine> components;
};
inline constexpr int editorTextCount = 575;
inline constexpr int editorHintCount = 392;

EditorSection readEditorSection(std::string_view sectionText);

} // namespace languagefile

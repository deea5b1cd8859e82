#pragma once
// The language file of the suite: one 8-bit text file per language in "Languages", holding one
// element per program ("editor", "output", "exam", "lightdeck"). A section starts with header
// lines (KEY TAB VALUE: characterset, direction, htmllanguagetag, fontname, fontsize), then
// holds text lines (NUMBER TAB TAB TEXT) and component lines (COMPONENT TAB PROPERTY TAB TEXT).
// "//" starts a comment; in a text "ovReturn" stands for a line break and "ovSlash" for "//".
//
// The pieces below are what every program's reader uses; readEditorSection and
// readLightdeckSection are the editor's and the simple set editor's readings of their sections.
// No widgets here: applying the lines to windows is the caller's.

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

// The editor's section (texts below editorTextCount, hint texts below editorHintCount).
struct EditorSection {
    Header header;
    std::vector<std::pair<int, std::string>> texts; // in file order; a later line wins
    std::vector<std::pair<int, std::string>> hints;
    // Component lines in file order. A hint line ("Hint12") comes as (component, "Hint", "12"):
    // the control carries the hint's number and shows its text.
    std::vector<ComponentLine> components;
};
inline constexpr int editorTextCount = 603;
inline constexpr int editorHintCount = 440;

EditorSection readEditorSection(std::string_view sectionText);

// The simple set editor's section. Its header is read from the first ten lines lower-cased and
// without comments (so "Arial" becomes "arial"). Each other line is cut at "//" and skipped when
// shorter than 6 characters; every "ovReturn" becomes CR LF and "ovSlash" "//". A line whose
// first field is a number from 9 is a text: what follows the first two adjacent TABs, trimmed
// (without them, the line less its first character); numbers from 200 are ignored. Any other
// line is a caption line, whose property reads "Hint" when it holds that word anywhere.
struct LightdeckSection {
    Header header;
    std::vector<std::pair<int, std::string>> texts; // 9 to 199, in file order; a later line wins
    std::vector<ComponentLine> captions;            // in file order
};
inline constexpr int lightdeckFirstText = 9;
inline constexpr int lightdeckTextCount = 200;

LightdeckSection readLightdeckSection(std::string_view sectionText);

} // namespace languagefile

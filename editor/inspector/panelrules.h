#pragma once
// The rules by which every inspector panel turns the stored values of a property text into the
// states of its controls. Showing never writes a value back: nothing here sends a change.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ColourList;
class QAbstractButton;
class QComboBox;

namespace panelrules {

// The entry at index; an index outside the list selects none. Wide, so that a stored number plus
// a panel's offset cannot overflow.
void selectEntry(QComboBox& list, std::int64_t index);
// The entry at index when the list has it; otherwise the selection stays as it was.
void selectListedEntry(QComboBox& list, std::int64_t index);
// The first entry whose text equals text exactly; none when no entry does.
void selectEntryByText(QComboBox& list, std::string_view text);
// A style list: a whole number n >= 0 selects entry n; the name of a test style its place + 2; any
// other value entry 1 (no style).
void selectStyleEntry(QComboBox& list, std::string_view value, const std::vector<std::string>& styleNames);
// Whether an object shows its own look: its style list shows entry 1 (no style), so no style
// supplies it.
bool looksOwn(const QComboBox& styleList);

// Check boxes and toggle buttons: down exactly when the stored text is "1", or when the number
// is not 0.
void checkByOne(QAbstractButton& box, std::string_view stored);
void checkByNumber(QAbstractButton& box, std::int32_t number);

// The file-name part of a stored path, Windows ("C:\a\b.jpg", "C:b.jpg") or ours ("/a/b.jpg");
// "" for the stored "0" (no file).
std::string fileLabel(std::string_view stored);

// The colour of a stored colour text (fallback for a missing or unknown one), set without the
// list's change signal, so that showing a colour never writes it back.
void showColour(ColourList& list, std::string_view stored, std::string_view fallback);

// --- Sub-style lists: the names of one kind's objects on the style page that applies ---

// Where a kind's sub-styles come from: the object's style tag, the style page's elements and the
// tag that names each, and how many elements are read at most.
struct SubStyleSource {
    std::string_view styleTag;
    std::string_view element;
    std::string_view nameTag;
    std::size_t limit;
};

// The style whose page applies: the object's own, "0" taking the page's QuestionStyle, and an
// empty result meaning "1" (no style).
std::string appliedStyle(std::string_view objectProps, std::string_view pageSettings, const SubStyleSource& source);

// The names of the first elements of the style page (at most the limit; the first empty element
// ends them), sorted as a sorted list sorts: without regard to letter case.
std::vector<std::string> subStyleNames(std::string stylePage, const SubStyleSource& source);

} // namespace panelrules

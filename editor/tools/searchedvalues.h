#pragma once
// The values of a page that the find window searches, in the order it searches them: the page's
// results text, then per kind (texts, pictures, buttons, answer fields, drag items, menus) each
// object of the page's document in its order (the slot order) with its values in the order of the
// table below. SearchWhich chooses by property: 0 texts, 1 names, 2 results texts, 3 list entries,
// 4 all of them.

#include "pagekinds.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

class ovObject;
class ToolPage;
struct DocumentObject;

enum class FindProperty { textContent = 0, name = 1, resultsText = 2, listEntry = 3 };

// One row of the table.
struct SearchedValue {
    std::optional<KindIndex> kind; // none: the page itself
    FindProperty property;
    // The tag holding the value, which is also the inspector control showing it (ovString: the
    // text's in-place editor); for list entries the inspector's grid.
    const char* tag;
};

// Whether the SearchWhich choice covers the property.
bool searchedUnder(FindProperty property, int which);

// One value of a page: its row, the document object holding it (null for the page) and the entry
// (0-199; -1 for other properties).
struct FoundValue {
    const SearchedValue* row;
    const DocumentObject* object;
    int entry;
};

// Visits every value of the page that which covers, in search order, with its text; deleted
// objects and empty list entries are passed over. The visit returns false to stop.
void visitSearchedValues(ToolPage& page, int which,
                         const std::function<bool(const FoundValue& found, const std::string& value)>& visit);

// The entries an answer field, drag item or menu holds for the rows of its grid: its working copy,
// which runs ahead of its property text while the author edits the list, so the object showing
// it is asked; none for another kind.
std::span<const std::string> listEntries(ovObject& object);
// The entries of the page's object that shows object; none when no object shows it.
std::span<const std::string> listEntries(ToolPage& page, const DocumentObject& object);

#pragma once
// Replace All over the page files of the open sets: the texts of a page's text objects, in the
// file itself, or in the page text of the page being edited, which its next save writes. A page
// that loading would refuse is not touched, and a file is written only when something in it was
// replaced.

#include <string>

class MainFormModel;

namespace pagereplace {

// The text objects of a page that are looked at, in their order.
inline constexpr int textObjectLimit = 60;

struct Query {
    std::string searchText; // lower-cased unless matchCase
    std::string replacement;
    bool matchCase = false;
    bool wholeWords = false;
};

// What a page's content became: the first textObjectLimit text objects moved behind the rest in
// their order, their texts replaced; with nothing replaced (count 0) the content as it was.
struct Replaced {
    std::string content;
    int count = 0;
};
Replaced replaceInContent(std::string content, const Query& query);

// Whether loading would refuse the page of this file text: damaged (questionpage::pageFault),
// made by a newer version, listed as open by the editor, or protected by a password that neither
// the remembered digests nor this run's passwords open. Replace All leaves such a page alone; the
// find shows it to search it.
bool refusedPage(MainFormModel& model, const std::string& text, const std::string& path);

// The range of a Replace All, as the find window's SearchExtent gives it.
enum class Extent { PageBeingEdited = 0, CurrentSet = 1, EverySet = 2 };

struct Tally {
    int replaced = 0;
    // Pages holding text that could not be searched or written: protected by a password not
    // remembered, listed by the editor, made by a newer version, unreadable or damaged, or (when
    // the text was found) in a place that takes no file.
    int skipped = 0;
    // The page being edited had replacements in its page text: its panel shows old texts.
    bool pageBeingEditedChanged = false;
};

// Replace All over extent (with no set current, nothing); each set of the range counts one
// change, unless it cannot be written where it is. The page being edited is replaced in its page text (its content, as the panel holds
// it), counted as changed and left to its save.
Tally replaceInSets(MainFormModel& model, Extent extent, const Query& query);

} // namespace pagereplace

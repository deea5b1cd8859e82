#pragma once
// The two answer lists of a page that a server session sends (answer codes and answer texts):
// one comma-separated entry per answer object, in the order the page's blocks are stored. Each
// entry is read from the property text the object stored its answer in. Candidate text and the
// author's item and target names go in the list form of tagescape.h, so a list always splits
// back into its entries at its commas.

#include <string>
#include <string_view>

namespace pageanswers {

// What the candidate typed into a field, as text ("" for no answer), given its property text.
std::string fieldAnswer(std::string_view props);
// The text of the item shown at the menu's list position; "" for none.
std::string menuText(std::string_view props, int position);

} // namespace pageanswers

class AnswerLists {
public:
    enum class Kind { button, field, menu, dragItem };

    // outsideTargets: the text of a drag item that lies in no target (language text 44).
    explicit AnswerLists(std::string outsideTargets) : outsideTargets(std::move(outsideTargets)) {}

    // The entries of one answer object of kind, given its property text.
    void add(Kind kind, std::string_view props);

    const std::string& codes() const { return codeList; }
    const std::string& texts() const { return textList; }

private:
    void append(const std::string& code, const std::string& text);

    std::string outsideTargets;
    std::string codeList, textList;
};

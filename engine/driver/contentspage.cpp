/*
 * Looks for the marker by cutting text objects off the front of the page, then puts the others
 * back behind what is left.
 */
#include "contentspage.h"

#include "tagtext.h"

namespace contentspage {

Split takeListTemplate(std::string page, std::string_view marker)
{
    Split split;
    std::string moved;
    std::string text;
    // The count is tested before the cut, so an object past the limit stays in the page instead of
    // being cut and lost.
    for (int taken = 0; taken < markerSearchLimit && cutNextTag(page, "ovText", text); ++taken) {
        if (getTag(text, "ovString") == marker) {
            split.listTemplate = text;
            break;
        }
        moved += "<ovText>" + text + "</ovText>";
    }
    split.page = page + moved;
    return split;
}

} // namespace contentspage

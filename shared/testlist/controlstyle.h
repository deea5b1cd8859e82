#pragma once
// The control-bar style that an output of a test list uses: the list's own button style when
// its folder exists under "cbuttons/", otherwise the first style folder whose name the test
// style's name begins with; and the control colour that the style's "color.txt" names. A page
// preview, which has no list, searches by the master style's name alone.

#include <string>
#include <vector>

namespace controlstyle {

// The style folders of programFolder's "cbuttons/" with names longer than 3 characters, sorted.
std::vector<std::string> styleFolders(const std::string& programFolder);

// The entries of the control style list: firstEntry (the entry that takes the style from the
// test style), then the style folders of programFolder's "cbuttons/" with names longer than 3
// characters, sorted, at most 100.
std::vector<std::string> entries(const std::string& programFolder, const std::string& firstEntry);

// Whether the style's folder under programFolder's "cbuttons/" holds every picture of the control
// bar (names looked up without regard to letter case).
bool isComplete(const std::string& programFolder, const std::string& style);

struct Choice {
    std::string actual; // the style folder the output uses ("controlStyleActual"), or "0"
    std::string colour; // its control colour as a colour text ("ControlColour"), "clWhite" by default
};

// The choice for a list whose "controlStyle" is listStyle and whose test style is testStyle.
Choice choose(const std::string& listStyle, const std::string& testStyle, const std::vector<std::string>& entries,
              const std::string& programFolder);

// The choice of a page preview whose settings name listStyle: the first of folders (styleFolders)
// with which masterStyle begins becomes the style and, its folder existing, the actual style;
// without one the style stays listStyle and actual is "" (the preview leaves the tag unset). The
// colour is read from the style's folder either way.
Choice chooseForPreview(const std::string& listStyle, const std::string& masterStyle,
                        const std::vector<std::string>& folders, const std::string& programFolder);

// Sets the page preview's choice into jobText, from its "controlStyle": "controlStyleActual" when
// the choice names a style folder, and "ControlColour". The contents program chooses the same way.
void applyPreviewChoice(std::string& jobText, const std::string& masterStyle, const std::string& programFolder);

} // namespace controlstyle

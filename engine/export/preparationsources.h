#pragma once
// What question preparation takes from the engine's main form: the job's pages, the page
// passwords the author gave, the control style that counts as none, the test style step and
// the progress count.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PreparationSources {
    std::string programFolder;              // the engine's folder, with "buttons/" and "cbuttons/"
    std::vector<std::string> questionFiles; // page files in test order ("" for a page not found)
    std::vector<std::string> questionRefs;  // the question reference of each page, same positions
    // Pages the job prepared from an author's page (a contents page with its list), by their file:
    // the author's page, by which such a page is judged and named and from whose folder its media
    // are found.
    std::map<std::string, std::string> preparedFrom;
    // Whether the passwords remembered in the editor open a page whose ovpsswrd holds stored (a
    // digest, or an older page's plain password).
    std::function<bool(std::string_view stored)> passwordRemembered;
    // The name of the default control style (engine text 1045): a style of that name is none.
    std::string defaultControlStyle;
    // The test style step: the style name (which it may change for later pages), the page file,
    // the page text, the mode and the test style's text.
    std::function<void(std::string& style, const std::string& pagePath, std::string& pageText, int mode,
                       std::string& testStyleText)>
        applyTestStyle;
    // The number of page files read so far, for the progress window.
    std::function<void(int pagesRead)> progressCount;
};

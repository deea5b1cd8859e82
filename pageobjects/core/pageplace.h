#pragma once
// What a page takes from where it lies, as the page window does when it opens the page and shows
// it in the editing state: the files its settings and objects name, looked up beside it (and in
// the program's buttons folder and the Styles folder), their path tags brought up to date, the
// pictures of the page's style (its background, its buttons' pictures) named from there, and the
// sizes of the pictures that give objects their size (objectfiles.h). Opening and saving a page
// both settle it, so a page saved under a new name writes what its next opening writes.

#include "objectfiles.h"
#include "pagedocument.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct PagePlace {
    std::string stylesFolder;
    // The master style's name, which pages of style "0" take their style pictures from.
    std::string masterStyle;
    // The name the editor's style picture list gives no picture.
    std::string noStylePicture;
    // The size of the picture in a file; none when it does not load as a picture.
    std::function<std::optional<objectfiles::Size>(const std::string& file)> pictureSize = objectfiles::pictureFileSize;
};

// The page's files found where document.filePath lies; the style the document took
// (document.styleText) gives the pictures of its style.
void settleInPlace(PageDocument& document, const PagePlace& place);

// Whether path lies in folder (a file of a folder "" lies in none), as the editor tells its style
// pages (in the Styles folder) and templates from other pages.
bool liesInFolder(std::string_view path, std::string_view folder);

// The test style a page takes: its QuestionStyle ("1", no style, when it has none); a style page
// takes none.
std::string pageStyleName(const std::string& settings, std::string_view pageFile, std::string_view stylesFolder);

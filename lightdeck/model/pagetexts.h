#pragma once
// The language texts (of the program's section) that loading and saving a page and the editors
// of the page panel show, by number.

namespace pagetexts {

inline constexpr int typeHere = 26;        // a text object's text that the memo shows empty
inline constexpr int rightAnswer = 27;     // the choices of a select button
inline constexpr int wrongAnswer = 28;
inline constexpr int trueAnswer = 29;      // the choices of a true/false button: true, no answer, false
inline constexpr int falseAnswer = 30;
inline constexpr int noAnswer = 31;
inline constexpr int menuItemHeading = 34; // the headings of the menu and field grids
inline constexpr int answerHeading = 35;
inline constexpr int markHeading = 36;
inline constexpr int firstEntryType = 38;  // 38 to 42: the entries of a field's entry-type list
inline constexpr int entryTypeCount = 5;
inline constexpr int choosePicture = 43;
inline constexpr int pictureCopied = 139;  // + the path of the copy beside the page
inline constexpr int pageNotWritten = 151; // + the page's path and why
inline constexpr int tagMarkerInPage = 152;
inline constexpr int pictureNotCopied = 153; // + the path of the picture in the browser's cache
inline constexpr int wrongPassword = 154;    // the password window's warning
inline constexpr int pictureMissing = 174;   // in the preview of a picture whose file is missing
inline constexpr int noPictureYet = 175;     // in the preview of a picture without a file
inline constexpr int passwordPrompt = 176;   // what the password window asks, above the page's name
inline constexpr int pageMissing = 177;      // + the path of a page that is not there
inline constexpr int pageUnreadable = 178;   // + the path of a page whose file cannot be read
inline constexpr int pageDamaged = 179;      // + the path of a page whose file is damaged

} // namespace pagetexts

#pragma once
// The page element functions: the small pieces of markup that the question page writer, its
// sections and the control page are made of (with ovExport::toHtmlEntities and htmlColour). Their output is part of the page format, written
// character for character. Callers pass numbers as their decimal text.

#include <string>
#include <string_view>

class ovExport;

// Every line the page writer emits ends with a lone carriage return.
inline constexpr std::string_view eol = "\r";

// The folder beside a single page (a preview or a contents page) that holds its media and the
// files it refers to.
inline constexpr std::string_view singlePageFolder = "ovresources/";

// The text without blanks and control characters at either end, and then without one final comma.
std::string trimTrailingComma(std::string_view text);

// Appends the start tag of an absolutely positioned div. An id or background of "0" is left
// out; overflowMode -200 makes it scroll, 0 clips it to its size, any other value does neither.
void writeDiv(std::string& output, std::string_view id, bool rollClass, int overflowMode, std::string_view top,
              std::string_view left, std::string_view width, std::string_view height, std::string_view zIndex,
              std::string_view background, std::string_view visibility, std::string_view tail);

// Appends a control-bar button of three stacked images name0-2.gif in buttons/ (rest, mouse over,
// pressed), and a fourth, name3.gif, on top with withFourthImage; barHeight is the control bar's.
// simpleEvents only shows the mouse-over image; otherwise the pressed image shows while the
// button is held, and a press released outside the button still acts.
void rolloverButton(std::string& output, std::string_view name, std::string_view left, std::string_view width,
                    bool simpleEvents, std::string_view upAction, std::string_view downAction, bool withFourthImage,
                    std::string_view tail, int barHeight);

// Appends the animation entry of an element (its steps ovA0 to ovA199 in properties, from its
// position left, top): "[" movingDivs ",0,-1," then "[start,end,fromLeft,fromTop,toLeft,toTop,act]"
// per step, times in ticks of 20 ms, then "], ". An element without steps adds nothing.
void animationArray(std::string& animationList, std::string_view movingDivs, int left, int top,
                    std::string_view properties);

// Whether an object starts hidden: the act of its first animation step (ovA0) is the text "20"
// (compared as text, so "020" does not count).
bool startsHidden(std::string_view properties);

// The name a page uses for the medium that the tag of properties names: its file name (after the
// last "\", "/" or ":") made webSafeName, as the output folder holds it, in single-page
// mode inside singlePageFolder; never "." or "..". A web address stays as it is.
std::string webFileName(const ovExport& exporter, std::string_view properties, std::string_view tag);

// The link that the tag of properties holds, as a page may follow it: a bank (".ovb") becomes
// its web test (".html"); "" for no link ("", a single blank or the stored empty value) and for a
// link whose scheme could run script.
std::string pageLink(std::string_view properties, std::string_view tag);

// An invisible sound player with that id that plays the medium at once: an HTML5 audio element
// on one line, without a line end.
std::string audioObject(std::string_view mediaName, std::string_view id);

// A mark as the control page's script arrays carry it: the stored text when it is a plain decimal
// number ("2", "-0.5", no leading zero), else the number that marking reads from it, so that no stored text can
// change the script.
std::string scriptMark(std::string_view mark);

// A mark of an answer list (a field's or a menu's) as the script arrays carry it: the stored text
// cut to the characters "-", "." and digits ("0" when none is left), then as scriptMark writes it.
std::string listMark(std::string_view mark);

// The CSS of a stored font style: 1 bold, 2 italic, 3 underline, 4 bold and italic, 5 bold and
// underline, 6 italic and underline, 7 all three, any other value none; each part ends in a blank.
std::string fontStyleCss(int style);

// The CSS font family of a stored font name, escaped for an attribute: the name, then
// "sans-serif" for a browser that lacks it (the fonts of the suite's styles are sans-serif ones).
std::string fontFamilyCss(std::string_view name);

// A results text on one line, for the script lists and the results layout: the stored
// "-empty45646-" as empty, each CR LF as a blank, no backslashes or tabs, double quotes as single.
std::string oneLineResultsText(std::string_view text);

#pragma once
// The files a page and its objects name, looked up where the page lies, and the sizes pictures
// give the objects that take their size from them. Each function brings the path tags of what it
// finds up to date (resolveFileTags; a tag already holding what was found keeps its place) as the
// page window's objects do when they are shown in the editing state; the page document settles a
// page without a window through the same functions. A page file's folder is "" for a page never
// saved.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace objectfiles {

struct Size {
    int width = 0;
    int height = 0;
};

// The size of the picture in a file, read as the programs read pictures (readPictureFile); none
// when it does not load as a picture.
std::optional<Size> pictureFileSize(const std::string& file);

// --- The page settings ---
struct SettingsFiles {
    std::string questionSound;       // "" when not found
    std::optional<std::string> tick; // none: the page takes the program's tick; "": its own is missing
    std::optional<std::string> cross;
};
// The question's sound (looked up whether set or not), the tick and the cross pictures when set.
SettingsFiles findSettingsFiles(std::string& settings, std::string_view pageFile);
// The question's sound alone; "" when not found.
std::string findQuestionSound(std::string& settings, std::string_view pageFile);

// --- The background ---
// Its picture when set: beside the page, else in the Styles folder (and only inside it); "" when
// it is not set or neither has it.
std::string findBackgroundPicture(std::string& props, std::string_view pageFile, std::string_view stylesFolder);

// --- Sounds and videos ---
// A feedback box's, a picture's or a video's file, or a button's three sounds, each when set
// (not "0"); "" when not set or not found.
std::string findFeedbackSound(std::string& props, std::string_view pageFile);
std::string findPictureSound(std::string& props, std::string_view pageFile);
std::string findVideoFile(std::string& props, std::string_view pageFile);
void findButtonSounds(std::string& props, std::string_view pageFile);

// --- Buttons ---
// The pictures a button shows: every picture tag ("" pictures of its style folder, or the program's
// standard ones) whose file lies neither beside the page nor at its absolute path is pointed at
// its style's picture, else the standard one. A button with no style (ButtonStyle "1") keeps
// its tags. Done as a page is read.
void replaceMissingButtonPictures(std::string& props, std::string_view pageFile);

struct ButtonPictures {
    std::vector<std::string> files; // one per picture the button uses: 3 for a select button, 7 for true/false
    bool substituted = false;       // a missing picture was replaced by the standard one
};
// The button's picture files, in the editing state (editing: a select button whose text speaks of
// a hotspot shows its second picture first) or another: found beside the page, else in the
// program's buttons folder, else replaced by the standard picture.
ButtonPictures findButtonPictures(std::string& props, std::string_view pageFile, bool editing);

// The button's size as shown, written into its box: its stored size when stretched (buttonStretch
// not 0), where a side below 1 takes its first picture's; its first picture's when not.
Size takeButtonSize(std::string& props, Size firstPicture);

// --- Pictures ---
// How a picture fills its box (picPosition): drawn from the top left at the box's size, at its own
// size, stretched, or at its own size the first time and stretched from then on.
namespace picturesizing {
constexpr int boxSize = 0;
constexpr int ownSize = 1;
constexpr int stretched = 2;
constexpr int firstOwnSizeThenStretched = 9;
} // namespace picturesizing

// Where a picture's style picture (PicStyle) is looked for: the folder of the page's test style
// (the master style's for "0"; none for "1") in the Styles folder. noneName is the name the
// editor's style picture list gives no picture.
struct StylePictures {
    std::string stylesFolder;
    std::string pageStyle;
    std::string masterStyle;
    std::string noneName;
};

struct PictureFiles {
    std::string sound;
    std::string main;
    std::string over;
    std::string down;
    bool styled = false; // the main picture is the style's, and the picture has no other
};
// A picture's files: its sound; its style picture when it names one the style has (the picture is
// then shown at its own size, without over and down pictures); else its main, over and down
// pictures beside the page or where their absolute paths say.
PictureFiles findPictureFiles(std::string& props, std::string_view pageFile, const StylePictures& styles);

// One of the picture's pictures loaded at size: the first main picture of a new picture
// (picPosition 9) gives it its size, and it is stretched from then on; a picture shown at its own
// size (picPosition 1) takes each picture's size. True when the box took the size.
bool takePictureSize(std::string& props, Size picture, bool mainPicture);

// --- Drag items ---
// A picture item's normal, over and down pictures ("" for each not found); none when the item has
// no picture (it is a text item).
std::optional<std::array<std::string, 3>> findDragPictures(std::string& props, std::string_view pageFile);
// A picture item takes the size of each of its pictures that loads, in that order.
void takeDragSize(std::string& props, Size picture);

} // namespace objectfiles

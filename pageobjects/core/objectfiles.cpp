#include "objectfiles.h"

#include "buttonpictures.h"
#include "codepage.h"
#include "filetags.h"
#include "integertext.h"
#include "paths.h"
#include "picturefileread.h"
#include "stylefolder.h"
#include "tagtext.h"

#include <algorithm>

namespace objectfiles {

namespace {

std::string folderOf(std::string_view pageFile)
{
    return paths::folderOf(pageFile);
}

// The tags of a pair as resolveFileTags leaves them, except that a tag already holding what was
// found stays where it stands: pages are looked at again at every showing, and one shown again
// and saved keeps its bytes. The found file's path.
std::string takeFound(std::string& props, std::string_view relativeTag, std::string_view absoluteTag, FoundFileTags found)
{
    for (const auto& [tag, value] : {std::pair{absoluteTag, &found.absolute}, std::pair{relativeTag, &found.relative}})
        if (*value && **value != getTagView(props, tag))
            props = setTag(props, tag, **value);
    return std::move(found.path);
}

// resolveFileTags, keeping in place the tags that already hold what was found (takeFound).
std::string findPair(std::string& props, std::string_view folder, std::string_view relativeTag, std::string_view absoluteTag)
{
    return takeFound(props, relativeTag, absoluteTag,
                     findFileTags(folder, getTagView(props, relativeTag), getTagView(props, absoluteTag)));
}

// The file of a pair set to one (its absolute half not "0"); "" when not set or not found.
std::string findSetFile(std::string& props, std::string_view pageFile, std::string_view relativeTag,
                        std::string_view absoluteTag)
{
    if (getTagView(props, absoluteTag) == "0")
        return {};
    return findPair(props, folderOf(pageFile), relativeTag, absoluteTag);
}

std::optional<std::string> findSetPicture(std::string& settings, std::string_view pageFile, std::string_view relativeTag,
                                          std::string_view absoluteTag)
{
    if (getTagView(settings, absoluteTag) == "0")
        return std::nullopt;
    return findPair(settings, folderOf(pageFile), relativeTag, absoluteTag);
}

bool existsFromRoot(std::string_view path)
{
    return paths::isAbsolute(path) && paths::isExistingFile(path);
}

// Whether the text names a hotspot picture, in any case. Plain ASCII is searched as it stands;
// other text through the code page's lower case, where a byte is not always a character.
bool mentionsHotspot(std::string_view text)
{
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c > 0; }))
        return codepage::lowerCase(text).find("hotspot") != std::string::npos;
    constexpr std::string_view rest = "otspot";
    const auto sameLetter = [](char wanted, char c) { return (c | 0x20) == wanted; };
    for (char first : {'h', 'H'}) {
        for (std::size_t at = text.find(first); at != std::string_view::npos; at = text.find(first, at + 1)) {
            if (text.size() - at > rest.size() && std::equal(rest.begin(), rest.end(), text.begin() + at + 1, sameLetter))
                return true;
        }
    }
    return false;
}

// The standard picture of a button's picture tag, taken into the tag and its partner, which hold
// absolute and relative as props stands. Replaced again on every showing: the tags stay where
// they stand from the second on.
std::string takeStandardPicture(std::string& props, std::string_view pageFile, std::string_view tag, std::string_view partner,
                                std::string_view absolute, std::string_view relative)
{
    std::string file = buttonpictures::standardPicture(tag);
    const std::string relativeFile = relativePath(pageFile, file);
    // relative and absolute are the tags' values while props stays as it is: a tag is not looked
    // up again to learn whether it changes.
    if (file != absolute)
        props = setTag(props, tag, file);
    if (file != absolute || relativeFile.empty())
        setTagIfChangedIn(props, partner, relativeFile);
    else if (relativeFile != relative)
        props = setTag(props, partner, relativeFile);
    return file;
}

constexpr int selectPictures = 3;
constexpr int trueFalsePictures = 7;

// The extensions a style picture is looked up with, in this order.
constexpr std::array<const char*, 5> styleExtensions{".gif", ".jpg", ".jpeg", ".png", ".bmp"};

// The style picture PicStyle names, taken into the picture's tags; false when it names none the
// style has.
bool takeStylePicture(std::string& props, std::string_view pageFile, const StylePictures& styles)
{
    const std::string name = getTag(props, "PicStyle");
    if (name.empty() || name == "0" || name == styles.noneName)
        return false;
    // A page without a style has no style folder to look in.
    if (styles.pageStyle == "1")
        return false;
    const std::string style = styles.pageStyle == "0" ? styles.masterStyle : styles.pageStyle;
    // Both names come from the page; neither may lead out of the Styles folder.
    if (!isPlainName(style) || !isPlainName(name))
        return false;
    const std::string folder = paths::join(styles.stylesFolder, style);
    for (const char* extension : styleExtensions) {
        const std::string candidate = paths::join(folder, name + extension);
        if (!paths::isExistingFile(candidate) || !liesInside(candidate, styles.stylesFolder))
            continue;
        setTagIfChangedIn(props, "picFilePathAbs", candidate);
        setTagIfChangedIn(props, "picFilePathRel", relativePath(pageFile, candidate));
        for (const char* tag : {"picOverFilePathRel", "picOverFilePathAbs", "picDownFilePathRel", "picDownFilePathAbs"})
            setTagIfChangedIn(props, tag, "0");
        setTagIfChangedIn(props, "picPosition", std::to_string(picturesizing::ownSize));
        return true;
    }
    return false;
}

} // namespace

std::optional<Size> pictureFileSize(const std::string& file)
{
    const PictureFileRead read = readPictureFile(file);
    if (read.status != PictureFileRead::Status::Loaded)
        return std::nullopt;
    return Size{read.image.width, read.image.height};
}

std::string findQuestionSound(std::string& settings, std::string_view pageFile)
{
    return findPair(settings, folderOf(pageFile), "questionAudioRel", "questionAudioAbs");
}

SettingsFiles findSettingsFiles(std::string& settings, std::string_view pageFile)
{
    SettingsFiles files;
    files.questionSound = findQuestionSound(settings, pageFile);
    files.tick = findSetPicture(settings, pageFile, "tickFileRel", "tickFileAbs");
    files.cross = findSetPicture(settings, pageFile, "crossFileRel", "crossFileAbs");
    return files;
}

std::string findBackgroundPicture(std::string& props, std::string_view pageFile, std::string_view stylesFolder)
{
    constexpr const char* absoluteTag = "bgFilePathAbs";
    constexpr const char* relativeTag = "bgFilePathRel";
    if (getTagView(props, absoluteTag) == "0")
        return {};
    const std::string found = findPair(props, folderOf(pageFile), relativeTag, absoluteTag);
    if (!found.empty())
        return found;
    std::string withStyles = props;
    const std::string inStyles = findPair(withStyles, stylesFolder, relativeTag, absoluteTag);
    // The page names the file; through the Styles folder it may only reach what lies inside it.
    if (inStyles.empty() || !liesInside(inStyles, stylesFolder))
        return {};
    props = std::move(withStyles);
    return inStyles;
}

std::string findFeedbackSound(std::string& props, std::string_view pageFile)
{
    return findSetFile(props, pageFile, "FeedbackAudioRel", "FeedbackAudioAbs");
}

std::string findPictureSound(std::string& props, std::string_view pageFile)
{
    return findSetFile(props, pageFile, "picAudioRel", "picAudioAbs");
}

std::string findVideoFile(std::string& props, std::string_view pageFile)
{
    return findSetFile(props, pageFile, "videoFilePathRel", "videoFilePathAbs");
}

void findButtonSounds(std::string& props, std::string_view pageFile)
{
    for (const char* tag : {"ButtonSound1", "ButtonSound2", "ButtonSound3"})
        findSetFile(props, pageFile, std::string(tag) + "Rel", tag);
}

void replaceMissingButtonPictures(std::string& props, std::string_view pageFile)
{
    const std::string style = getTag(props, "ButtonStyle");
    if (style == "1")
        return;
    const bool styleFolder = buttonpictures::isStyleFolder(style);
    const std::string folder = folderOf(pageFile);
    for (const char* tag : buttonpictures::tags) {
        // Read in place: props changes only after the last look at these values.
        const std::string_view relative = getTagView(props, std::string(tag) + "r");
        if (!relative.empty() && paths::isExistingFile(paths::join(folder, relative)))
            continue;
        const std::string_view absolute = getTagView(props, tag);
        if (existsFromRoot(absolute))
            continue;
        std::string found = buttonpictures::stylePicture(styleFolder ? style : "", tag);
        if (found.empty())
            found = buttonpictures::standardPicture(tag);
        // A picture still missing where it was looked for keeps its place in the text.
        if (found != absolute)
            props = setTag(props, tag, found);
    }
}

ButtonPictures findButtonPictures(std::string& props, std::string_view pageFile, bool editing)
{
    const bool trueFalse = getTagInt(props, "buttonType", 0) != 0;
    ButtonPictures pictures;
    const int used = trueFalse ? trueFalsePictures : selectPictures;
    const bool hotspot = !trueFalse && editing && mentionsHotspot(props);
    const std::string pageFolder = folderOf(pageFile);
    const std::string buttonsFolder = buttonpictures::folder();
    for (int slot = 0; slot < used; ++slot) {
        const int picture = slot == 0 && hotspot ? 2 : slot + 1;
        const std::string tag = (trueFalse ? "tf" : "s") + std::to_string(picture);
        const std::string partner = tag + "r";
        // Looked for beside the page, then among the program's button pictures. The views hold
        // while props stays as it is: nothing found changes nothing.
        const std::string_view relative = getTagView(props, partner);
        const std::string_view absolute = getTagView(props, tag);
        FoundFileTags found = findFileTags(pageFolder, relative, absolute);
        if (found.path.empty())
            found = findFileTags(buttonsFolder, relative, absolute);
        if (found.path.empty()) {
            pictures.files.push_back(takeStandardPicture(props, pageFile, tag, partner, absolute, relative));
            pictures.substituted = true;
        } else {
            pictures.files.push_back(takeFound(props, partner, tag, std::move(found)));
        }
    }
    return pictures;
}

Size takeButtonSize(std::string& props, Size firstPicture)
{
    const std::string_view storedWidth = getTagView(props, "buttonWidth");
    const std::string_view storedHeight = getTagView(props, "buttonHeight");
    const auto number = [](std::string_view text) { return readInt32(text).value_or(0); };
    Size size{number(storedWidth), number(storedHeight)};
    if (getTagInt(props, "buttonStretch", 0) == 0)
        size = {};
    if (size.width < 1)
        size.width = firstPicture.width;
    if (size.height < 1)
        size.height = firstPicture.height;
    const std::string width = std::to_string(size.width);
    const std::string height = std::to_string(size.height);
    // A button is sized at every showing: a size in place already is not looked up again.
    if (width == storedWidth && height == storedHeight)
        return size;
    setTagIfChangedIn(props, "buttonWidth", width);
    setTagIfChangedIn(props, "buttonHeight", height);
    return size;
}

PictureFiles findPictureFiles(std::string& props, std::string_view pageFile, const StylePictures& styles)
{
    PictureFiles files;
    const std::string folder = folderOf(pageFile);
    files.sound = findPictureSound(props, pageFile);
    files.styled = takeStylePicture(props, pageFile, styles);
    files.main = files.styled ? getTag(props, "picFilePathAbs") : findPair(props, folder, "picFilePathRel", "picFilePathAbs");
    files.over = findPair(props, folder, "picOverFilePathRel", "picOverFilePathAbs");
    files.down = findPair(props, folder, "picDownFilePathRel", "picDownFilePathAbs");
    return files;
}

bool takePictureSize(std::string& props, Size picture, bool mainPicture)
{
    const int sizing = getTagInt(props, "picPosition", picturesizing::boxSize);
    const bool firstPicture = mainPicture && sizing == picturesizing::firstOwnSizeThenStretched;
    if (firstPicture)
        setTagIfChangedIn(props, "picPosition", std::to_string(picturesizing::stretched));
    if (sizing != picturesizing::ownSize && !firstPicture)
        return false;
    setTagIfChangedIn(props, "PictureWidth", std::to_string(picture.width));
    setTagIfChangedIn(props, "PictureHeight", std::to_string(picture.height));
    return true;
}

std::optional<std::array<std::string, 3>> findDragPictures(std::string& props, std::string_view pageFile)
{
    if (getTagView(props, "dragFilePathAbs") == "0")
        return std::nullopt;
    const std::string folder = folderOf(pageFile);
    return std::array<std::string, 3>{
        findPair(props, folder, "dragFilePathRel", "dragFilePathAbs"),
        findPair(props, folder, "dragOverFilePathRel", "dragOverFilePathAbs"),
        findPair(props, folder, "dragDownFilePathRel", "dragDownFilePathAbs"),
    };
}

void takeDragSize(std::string& props, Size picture)
{
    setTagIfChangedIn(props, "DragWidth", std::to_string(picture.width));
    setTagIfChangedIn(props, "DragHeight", std::to_string(picture.height));
}

} // namespace objectfiles

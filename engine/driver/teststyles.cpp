/*
 * Applies a named style to a page's text by rewriting the tags of its settings, background and
 * objects. Styles are found by scanning the Styles folder when first needed, and their texts are
 * loaded on demand and kept. applyTestStyle settles the test's style, then the page's own choice,
 * and passes each kind of object to a step that copies look tags from the style or from a matching
 * sample in it. The current style's name and text stay set between calls, so pages of the same
 * test do not look them up again. The background is handled before the pictures, because it
 * decides the base folder of their relative paths.
 */
#include "teststyles.h"

#include "codepage.h"
#include "filetags.h"
#include "ovfile.h"
#include "paths.h"
#include "stylefolder.h"
#include "stylelook.h"
#include "tagtext.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

constexpr std::size_t styleLimit = 50;
constexpr std::size_t textSampleLimit = 30;
constexpr std::size_t feedbackNameLimit = 10;
constexpr std::size_t feedbackSampleLimit = 20;
constexpr int animationStepLimit = 200;

// Each name serves twice: as a tag of the button and as the name, without extension, of an image
// file in the button style's folder.
constexpr std::array<std::string_view, 10> buttonImages{"s1",  "s2",  "s3",  "tf1", "tf2",
                                                        "tf3", "tf4", "tf5", "tf6", "tf7"};
constexpr std::array<std::string_view, 5> pictureExtensions{".gif", ".jpg", ".jpeg", ".png", ".bmp"};
constexpr std::array<const char*, 5> backgroundTags{"bgFilePathAbs", "bgFilePathRel", "bgPosition", "bgWidth",
                                                         "bgHeight"};

// Whether text holds an element of that name (an opening marker with a closing one after it).
bool hasElement(std::string_view text, std::string_view name)
{
    const std::string open = "<" + std::string(name) + ">";
    const auto start = text.find(open);
    return start != std::string_view::npos && text.find("</" + std::string(name) + ">", start + open.size()) != std::string_view::npos;
}

// The values of the first elements of that name, at most limit, in order.
std::vector<std::string> elementsOf(std::string_view text, std::string_view name, std::size_t limit)
{
    std::vector<std::string> values;
    std::string rest(text);
    while (values.size() < limit && hasElement(rest, name))
        values.push_back(cutTag(rest, name));
    return values;
}

// The order of the extensions decides: with both x.gif and x.png there and ".gif" listed first,
// x.gif is returned. The result is empty when no candidate exists.
std::string existingFile(const std::string& base, std::span<const std::string_view> extensions)
{
    for (const std::string_view extension : extensions)
        if (paths::isExistingFile(base + std::string(extension)))
            return base + std::string(extension);
    return {};
}

// Moves a whole-number tag by offset, when the element is there.
std::string shifted(std::string_view properties, std::string_view tag, int offset)
{
    // Without this test an absent tag would be read as 0 and written back as the bare offset. A
    // textLeft of 100 with an offset of -20 becomes 80.
    if (!hasElement(properties, tag))
        return std::string(properties);
    return setTag(properties, tag, std::to_string(getTagInt(properties, tag, 0) + offset));
}

} // namespace

// The style of the page being styled. The feedback samples that are handed out in turn are
// taken from this page's copy of the style text, never from the stored one.
struct TestStyles::PageStyle {
    std::string text;
    std::string pagePath;
    std::string baseFolder; // where the background was looked up last: base of style pictures
};

TestStyles::TestStyles(std::string programFolder, Services services)
    : programFolder(std::move(programFolder)), services(std::move(services))
{
    // The member must be named through this, since the parameter of the same name has already been
    // moved from.
    folder = paths::withTrailingSeparator(paths::join(this->programFolder, "Styles"));
}

// Fills styleNames, styleFiles and styleTexts in step, so one index means the same style in all
// three. Files and folders ending in ".ovq" both count as styles; the texts stay empty until
// styleText loads them.
void TestStyles::scanFolder()
{
    // Replacing -1 marks the scan as done, so a folder without styles is not listed again for
    // every page.
    styleCount = 0;
    std::vector<std::string> entries = paths::listFolder(folder, paths::Entries::Files);
    for (std::string& entry : paths::listFolder(folder, paths::Entries::Folders))
        entries.push_back(std::move(entry));
    // Sorting makes the order, and the choice of styles kept under the limit, independent of how
    // the file system lists them.
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) {
        if (styleNames.size() == styleLimit)
            break;
        if (codepage::lowerCase(paths::extension(entry)) != ".ovq")
            continue;
        // The extension was compared in lower case but has four characters either way, so
        // "Blue.OVQ" gives "Blue".
        styleNames.push_back(entry.substr(0, entry.size() - 4));
        styleFiles.push_back(entry);
        styleTexts.emplace_back();
    }
    styleCount = static_cast<int>(styleNames.size());
}

// Compares names exactly, case included, and gives -1 when none fits. count may exceed the number
// of styles, as it is clipped to the names there are; callers therefore pass styleLimit to search
// them all.
int TestStyles::find(const std::string& name, std::size_t count) const
{
    for (std::size_t i = 0; i < std::min(count, styleNames.size()); ++i) {
        if (styleNames[i].empty())
            break;
        if (styleNames[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Loads the style at first use: the style file's text followed by that of the .txt file with the
// same base name. An empty result does not count as loaded, so the next call reads the files
// again. The index must come from a successful find.
const std::string& TestStyles::styleText(std::size_t index)
{
    std::string& text = styleTexts[index];
    if (text.empty())
        text = ovOpen(folder + styleFiles[index]) + ovOpen(folder + styleNames[index] + ".txt");
    return text;
}

// testStyle and testStyleText are also results: a testStyle of "0" is replaced by the master
// style's name, and an empty testStyleText receives the test's style text. A testStyle of "1"
// leaves page and arguments untouched.
void TestStyles::applyTestStyle(std::string& testStyle, const std::string& pagePath, std::string& pageText, int mode,
                                std::string& testStyleText)
{
    if (testStyle == "1")
        return;
    if (testStyle != currentStyleName) {
        if (styleCount == -1)
            scanFolder();
        if (testStyle == "0")
            testStyle = services.masterStyleName();
        // Asked again because "0" may just have been resolved to the style that is already
        // current.
        if (testStyle != currentStyleName) {
            const int found = find(testStyle, static_cast<std::size_t>(styleCount));
            if (found >= 0) {
                currentStyleText = styleText(static_cast<std::size_t>(found));
                currentStyleName = testStyle;
            }
        }
    }
    if (currentStyleText.empty())
        return;

    PageStyle style;
    style.pagePath = pagePath;
    // The page's choice: "1" keeps the page as it is, "0" follows the test's style, and anything
    // else names a style of its own, with the page left alone when that name is unknown.
    const std::string pageChoice = getTag(pageText, "QuestionStyle");
    if (pageChoice == "1")
        return;
    if (pageChoice == "0") {
        style.text = currentStyleText;
    } else {
        const int found = find(pageChoice, styleLimit);
        if (found < 0)
            return;
        style.text = styleText(static_cast<std::size_t>(found));
    }
    if (style.text.empty())
        return;
    // Takes the test's style text, even when this page uses a style of its own, and only while
    // nothing has been filled in yet.
    if (testStyleText.empty())
        testStyleText = currentStyleText;

    // The element is cut out and put back at the front of the page, so a page that had none gains
    // one.
    std::string settings = cutTag(pageText, "qSettings");
    settings = setTag(settings, "bgColour", getTag(style.text, "bgColour"));
    pageText = "<qSettings>" + settings + "</qSettings>" + pageText;

    std::string background = copyLookTags(cutTag(pageText, "ovBackground"), style.text, backgroundTags);
    // The background's relative path is tried from the page's folder first, and from the Styles
    // folder only when that finds nothing.
    style.baseFolder = paths::folderOf(pagePath);
    if (resolveFileTags(background, style.baseFolder, "bgFilePathRel", "bgFilePathAbs").empty()) {
        style.baseFolder = folder;
        // Through the Styles folder the style's path may only reach what lies inside it.
        std::string inStyles = background;
        // Resolved on a copy, so a path that leads out of the Styles folder leaves the
        // background's tags as they were.
        const std::string found = resolveFileTags(inStyles, folder, "bgFilePathRel", "bgFilePathAbs");
        if (!found.empty() && liesInside(found, folder))
            background = inStyles;
    }
    pageText = "<ovBackground>" + background + "</ovBackground>" + pageText;

    // Cuts the objects of one kind out in turn and appends them only after the loop; putting each
    // back at once would let hasElement find it again without end. Objects keep their order within
    // a kind, while the kinds end up behind the rest of the page in the order of the calls below.
    const auto restyleKind = [&pageText](std::string_view kind, const std::function<void(std::string&)>& restyle) {
        std::string collected;
        while (hasElement(pageText, kind)) {
            std::string object = cutTag(pageText, kind);
            restyle(object);
            collected += "<" + std::string(kind) + ">" + object + "</" + std::string(kind) + ">";
        }
        pageText += collected;
    };
    // Makes the step for kinds that need no sample: the look tags come straight from the style
    // text when the choice tag is "0". The result refers to style, so it must be used within this
    // call.
    const auto copyWhenFollowingPage = [&style](std::string_view choiceTag, std::span<const char* const> tags) {
        return [&style, choiceTag, tags](std::string& object) {
            if (getTag(object, choiceTag) == "0")
                object = copyLookTags(object, style.text, tags);
        };
    };
    restyleKind("ovButton", [&](std::string& button) { restyleButton(button, style); });
    restyleKind("ovText", [&](std::string& text) { restyleText(text, style, mode); });
    restyleKind("ovField", copyWhenFollowingPage("FieldStyle", looktags::field));
    restyleKind("ovDrag", copyWhenFollowingPage("DragStyle", looktags::drag));
    restyleKind("ovMenu", copyWhenFollowingPage("MenuStyle", looktags::menu));
    restyleKind("ovShape", copyWhenFollowingPage("SStyle", looktags::shape));
    restyleKind("ovPicture", [&](std::string& picture) { restylePicture(picture, style); });
    restyleKind("ovFeedback", [&](std::string& feedback) { restyleFeedback(feedback, style); });
}

void TestStyles::restyleButton(std::string& button, const PageStyle& style) const
{
    if (getTag(button, "ButtonStyle") != "0")
        return;
    std::string buttonStyle = getTag(style.text, "ButtonStyle");
    // An empty name and "2" both lead to the images directly in the buttons folder.
    if (buttonStyle == "2")
        buttonStyle.clear();
    // The name comes from the style text and becomes part of a path, so anything but a plain name
    // leaves the button unchanged.
    if (!buttonStyle.empty() && !isPlainName(buttonStyle))
        return;
    const std::string imageFolder = paths::withTrailingSeparator(paths::join(paths::join(programFolder, "buttons"), buttonStyle));
    static constexpr std::array<std::string_view, 2> imageExtensions{".gif", ".jpg"};
    for (const std::string_view name : buttonImages) {
        const std::string image = existingFile(imageFolder + std::string(name), imageExtensions);
        // An image the style does not supply keeps the button's own tags for it.
        if (image.empty())
            continue;
        button = setTag(button, name, image);
        // Each image is stored twice: s1 gets the full path, s1r the path relative to the page.
        button = setTag(button, std::string(name) + "r", relativePath(style.pagePath, image));
    }
}

// Chooses the style text, finds the sample in it that fits this text, moves the text by the
// style's offsets unless mode forbids it, and finally copies the sample's look tags.
void TestStyles::restyleText(std::string& text, const PageStyle& style, int mode)
{
    const std::string choice = getTag(text, "TextStyle");
    if (choice == "1")
        return;
    std::string textStyleText = style.text;
    // A text may name a style of its own; when that is unknown, the page's style stays in use.
    if (choice != "0") {
        const int found = find(choice, styleLimit);
        if (found >= 0)
            textStyleText = styleText(static_cast<std::size_t>(found));
    }
    const std::vector<std::string> samples = elementsOf(textStyleText, "ovText", textSampleLimit);

    std::string sampleName = getTag(text, "TextSubStyle");
    if (sampleName.empty()) {
        sampleName = "Body";
        const std::string ownName = getTag(text, "textName");
        // The first sample whose name occurs in the text's own name wins, so the order in the
        // style matters: for "Heading 1", a sample "Head" standing before "Heading" is taken.
        for (const std::string& sample : samples) {
            const std::string name = getTag(sample, "textName");
            if (!name.empty() && ownName.find(name) != std::string::npos) {
                sampleName = name;
                break;
            }
        }
    }
    const auto named = [&samples](std::string_view name) {
        return std::find_if(samples.begin(), samples.end(), [name](const std::string& sample) {
            return getTag(sample, "textName") == name;
        });
    };
    // Falls back step by step: the wanted name, then "Body", then the first sample, and an empty
    // sample when the style has none.
    auto sample = named(sampleName);
    if (sample == samples.end())
        sample = named("Body");
    if (sample == samples.end())
        sample = samples.begin();
    const std::string sampleText = sample == samples.end() ? std::string() : *sample;

    if (mode != modeNoOffsets) {
        const std::string adjust = getTag(text, "TextStyleAdjust");
        int x = 0, y = 0;
        // The number picks the pair of offsets: 2 reads textxoffset2 and textyoffset2 from the
        // style. Zero or less moves nothing.
        if (getTagInt(text, "TextStyleAdjust", 0) > 0) {
            x = getTagInt(textStyleText, "textxoffset" + adjust, 0);
            y = getTagInt(textStyleText, "textyoffset" + adjust, 0);
        }
        if (x != 0 || y != 0) {
            text = shifted(shifted(text, "textLeft", x), "textTop", y);
            // The animation steps move along with the text, so their positions relative to it stay
            // the same: with x = 10, textLeft 50 becomes 60 and an aLeft of 80 becomes 90. Steps
            // count from ovA0, and the first missing number ends the run.
            for (int n = 0; n < animationStepLimit; ++n) {
                const std::string stepTag = "ovA" + std::to_string(n);
                if (!hasElement(text, stepTag))
                    break;
                text = setTag(text, stepTag, shifted(shifted(getTag(text, stepTag), "aLeft", x), "aTop", y));
            }
        }
    }
    text = copyLookTags(text, sampleText, looktags::text);
}

void TestStyles::restylePicture(std::string& picture, const PageStyle& style) const
{
    const std::string stylePicture = getTag(picture, "PicStyle");
    if (stylePicture.empty() || stylePicture == "0" || stylePicture == services.noStylePicture()
        || !isPlainName(stylePicture))
        return;
    // PicStyle is a file name without extension, looked up in the sub-folder of Styles that bears
    // the current style's name.
    const std::string file =
        existingFile(paths::join(folder + currentStyleName, stylePicture), pictureExtensions);
    if (file.empty())
        return;
    picture = setTag(picture, "picFilePathAbs", file);
    picture = setTag(picture, "picFilePathRel", relativePath(style.baseFolder, file));
    // The over and down pictures went with the replaced picture, so their paths are reset together
    // with it.
    for (const std::string_view tag : {"picOverFilePathRel", "picOverFilePathAbs", "picDownFilePathRel", "picDownFilePathAbs"})
        picture = setTag(picture, tag, "0");
    int width = 0, height = 0;
    // When the size cannot be determined, the picture keeps its former width and height.
    if (services.pictureSize(file, width, height)) {
        picture = setTag(picture, "PictureWidth", std::to_string(width));
        picture = setTag(picture, "PictureHeight", std::to_string(height));
    }
}

// style is not const because a feedback without a matching sample uses one up from its text.
void TestStyles::restyleFeedback(std::string& feedback, PageStyle& style) const
{
    if (getTag(feedback, "FBStyle") != "0")
        return;
    std::string sampleName = getTag(feedback, "FeedbackSubStyle");
    if (sampleName.empty()) {
        sampleName = "Correct";
        const std::string ownName = getTag(feedback, "FeedbackName");
        for (const std::string& sample : elementsOf(style.text, "ovFeedback", feedbackNameLimit)) {
            const std::string name = getTag(sample, "FeedbackName");
            if (!name.empty() && ownName.find(name) != std::string::npos) {
                sampleName = name;
                break;
            }
        }
    }
    // A name derived from the feedback's own name comes from the first 10 samples, while one set
    // in FeedbackSubStyle is found among the first 20.
    const std::vector<std::string> samples = elementsOf(style.text, "ovFeedback", feedbackSampleLimit);
    const auto named = [&samples](std::string_view name) {
        return std::find_if(samples.begin(), samples.end(), [name](const std::string& sample) {
            return getTag(sample, "FeedbackName") == name;
        });
    };
    auto found = named(sampleName);
    if (found == samples.end())
        found = named("Correct");
    std::string sample;
    if (found != samples.end())
        sample = *found;
    else if (hasElement(style.text, "ovFeedback"))
        sample = cutTag(style.text, "ovFeedback");
    else
        return;
    feedback = copyLookTags(feedback, sample, looktags::feedback);
}

#include "pageplace.h"

#include "pagestyle.h"
#include "paths.h"
#include "tagtext.h"

#include <utility>

namespace {

// The page's own style as its objects of style "0" take it: the style the settings name, with the
// text the document took for it.
pagestyle::Styles ownStyle(const PageDocument& document, const std::string& styleName)
{
    const std::string& text = document.styleText;
    return {styleName, text, [&](std::string_view name) { return name == styleName ? text : std::string(); }};
}

void settleButton(std::string& props, std::string_view pageFile, const PagePlace& place, const pagestyle::Styles& styles)
{
    // The style's pictures are named from where the page lies, as the window names them when it
    // shows the button, so a page saved under a new name writes them as its next opening does.
    props = pagestyle::withButtonPictures(std::move(props), styles, pageFile);
    objectfiles::replaceMissingButtonPictures(props, pageFile);
    objectfiles::findButtonSounds(props, pageFile);
    const objectfiles::ButtonPictures pictures = objectfiles::findButtonPictures(props, pageFile, true);
    objectfiles::takeButtonSize(props, place.pictureSize(pictures.files.front()).value_or(objectfiles::Size{}));
}

void settlePicture(std::string& props, std::string_view pageFile, const objectfiles::StylePictures& styles,
                   const PagePlace& place)
{
    const objectfiles::PictureFiles files = objectfiles::findPictureFiles(props, pageFile, styles);
    const auto take = [&](const std::string& file, bool mainPicture) {
        if (file.empty())
            return;
        if (const std::optional<objectfiles::Size> size = place.pictureSize(file))
            objectfiles::takePictureSize(props, *size, mainPicture);
    };
    take(files.main, true);
    if (!files.styled) {
        take(files.over, false);
        take(files.down, false);
    }
}

void settleDrag(std::string& props, std::string_view pageFile, const PagePlace& place)
{
    const auto pictures = objectfiles::findDragPictures(props, pageFile);
    if (!pictures)
        return;
    for (const std::string& file : *pictures)
        if (!file.empty())
            if (const std::optional<objectfiles::Size> size = place.pictureSize(file))
                objectfiles::takeDragSize(props, *size);
}

} // namespace

void settleInPlace(PageDocument& document, const PagePlace& place)
{
    const std::string& pageFile = document.filePath;
    const std::string styleName = pageStyleName(document.settings, pageFile, place.stylesFolder);
    objectfiles::findSettingsFiles(document.settings, pageFile);
    // A page of a style shows the style's background picture (a picture of its own detaches the
    // page from its style), named from where the page lies like the style's button pictures.
    if (styleName != "1" && !document.styleText.empty())
        document.background.props = pagestyle::withBackgroundPicture(std::move(document.background.props), document.styleText);
    objectfiles::findBackgroundPicture(document.background.props, pageFile, place.stylesFolder);
    const objectfiles::StylePictures styles{place.stylesFolder, styleName, place.masterStyle, place.noStylePicture};
    const pagestyle::Styles ownStyles = ownStyle(document, styleName);
    for (DocumentObject& object : document.objects) {
        std::string& props = object.props;
        if (object.element == "ovButton")
            settleButton(props, pageFile, place, ownStyles);
        else if (object.element == "ovPicture")
            settlePicture(props, pageFile, styles, place);
        else if (object.element == "ovDrag")
            settleDrag(props, pageFile, place);
        else if (object.element == "ovFeedback")
            objectfiles::findFeedbackSound(props, pageFile);
        else if (object.element == "ovVideo")
            objectfiles::findVideoFile(props, pageFile);
    }
}

bool liesInFolder(std::string_view path, std::string_view folder)
{
    return !folder.empty() && paths::withSlashes(path).starts_with(paths::withSlashes(folder));
}

std::string pageStyleName(const std::string& settings, std::string_view pageFile, std::string_view stylesFolder)
{
    const std::string style = getTag(settings, "QuestionStyle");
    return style.empty() || liesInFolder(pageFile, stylesFolder) ? "1" : style;
}

#include "pageplace.h"

#include "paths.h"
#include "tagtext.h"

namespace {

void settleButton(std::string& props, std::string_view pageFile, const PagePlace& place)
{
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
    objectfiles::findSettingsFiles(document.settings, pageFile);
    objectfiles::findBackgroundPicture(document.background.props, pageFile, place.stylesFolder);
    const objectfiles::StylePictures styles{place.stylesFolder, pageStyleName(document.settings, pageFile, place.stylesFolder),
                                            place.masterStyle, place.noStylePicture};
    for (DocumentObject& object : document.objects) {
        std::string& props = object.props;
        if (object.element == "ovButton")
            settleButton(props, pageFile, place);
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

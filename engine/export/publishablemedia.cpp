#include "publishablemedia.h"

#include "codepage.h"
#include "filestream.h"
#include "mediasignature.h"
#include "paths.h"
#include "picture.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 5> pictureKinds{".jpg", ".jpeg", ".gif", ".png", ".bmp"};
constexpr std::array<std::string_view, 21> otherMediaKinds{
    ".wav", ".mp3", ".wma", ".mid", ".midi", ".aif", ".aiff", ".au", ".ogg", ".m4a", ".avi",
    ".mpg", ".mpeg", ".mp4", ".m4v", ".wmv", ".asf", ".mov", ".webm", ".flv", ".swf"};

bool isOneOf(std::string_view extension, auto kinds)
{
    return std::find(kinds.begin(), kinds.end(), extension) != kinds.end();
}

// A picture is taken only when its first bytes announce a picture format we can read.
bool looksLikePicture(std::string_view path)
{
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(path);
    if (!file)
        return false;
    const std::optional<std::string> head = file->readAt(0, 16);
    return head && picture::sniffFormat(*head) != picture::Format::Unknown;
}

} // namespace

bool isPublishableMedium(std::string_view path)
{
    if (!paths::isExistingFile(path))
        return false;
    const std::string extension = codepage::lowerCase(paths::extension(path));
    if (isOneOf(extension, pictureKinds))
        return looksLikePicture(path) && checkMediaSignature(path);
    return isOneOf(extension, otherMediaKinds) && checkMediaSignature(path);
}

bool isPublishablePicture(std::string_view path)
{
    return isOneOf(codepage::lowerCase(paths::extension(path)), pictureKinds) && isPublishableMedium(path);
}

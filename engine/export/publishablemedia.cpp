#include "publishablemedia.h"

#include "codepage.h"
#include "filestream.h"
#include "mediakinds.h"
#include "mediasignature.h"
#include "paths.h"
#include "picture.h"

#include <algorithm>
#include <array>

namespace {

// Besides every kind the editor offers (mediakinds.h), the kinds pages made elsewhere, styles and
// typed paths name.
constexpr std::array<std::string_view, 1> otherPictureKinds{".png"};
constexpr std::array<std::string_view, 13> otherMediaKinds{".wma", ".mid", ".midi", ".aiff", ".au", ".ogg", ".m4a",
                                                           ".mp4", ".m4v", ".asf", ".webm", ".flv", ".swf"};

bool isOneOf(std::string_view extension, auto kinds)
{
    return std::find(kinds.begin(), kinds.end(), extension) != kinds.end();
}

bool isPictureKind(std::string_view extension)
{
    return mediakinds::isOfferedPicture(extension) || isOneOf(extension, otherPictureKinds);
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
    if (isPictureKind(extension))
        return looksLikePicture(path) && checkMediaSignature(path);
    return (mediakinds::isOfferedSoundOrVideo(extension) || isOneOf(extension, otherMediaKinds))
        && checkMediaSignature(path);
}

bool isPublishablePicture(std::string_view path)
{
    return isPictureKind(codepage::lowerCase(paths::extension(path))) && isPublishableMedium(path);
}

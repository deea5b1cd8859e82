#include "mediakinds.h"

#include "codepage.h"

#include <algorithm>

namespace mediakinds {

namespace {

// The part of text before the first separator, taken off text; all of it when there is none.
std::string_view takePart(std::string_view& text, char separator)
{
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return part;
}

// Whether the filter offers the extension, compared without regard to case.
bool offers(std::string_view filter, std::string_view extension)
{
    const std::vector<std::string> offered = extensionsOf(filter);
    return std::ranges::find(offered, codepage::lowerCase(extension)) != offered.end();
}

} // namespace

std::vector<std::string> extensionsOf(std::string_view filter)
{
    std::vector<std::string> extensions;
    while (!filter.empty()) {
        takePart(filter, '|'); // the entry's name
        std::string_view patterns = takePart(filter, '|');
        while (!patterns.empty()) {
            const std::string_view pattern = takePart(patterns, ';');
            if (!pattern.starts_with("*.") || pattern.size() < 3)
                continue;
            std::string extension = codepage::lowerCase(pattern.substr(1));
            if (std::ranges::find(extensions, extension) == extensions.end())
                extensions.push_back(std::move(extension));
        }
    }
    return extensions;
}

bool isOfferedSoundOrVideo(std::string_view extension)
{
    return offers(soundFilter, extension) || offers(videoFilter, extension);
}

bool isOfferedPicture(std::string_view extension)
{
    return offers(pictureFilter, extension);
}

} // namespace mediakinds

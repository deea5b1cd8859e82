#include "controlstylefolder.h"

#include "paths.h"

#include <filesystem>

namespace {

// A control style names one folder of cbuttons/, never a way out of it.
bool isStyleFolderName(const std::string& name)
{
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

std::string controlImageFolderFor(const std::string& programFolder, const std::string& style,
                                  const std::string& defaultStyle)
{
    const std::string plain = paths::join(programFolder, "cbuttons/");
    if (style == "0" || style.empty() || style == defaultStyle || !isStyleFolderName(style))
        return plain;
    std::error_code error;
    const bool exists = std::filesystem::is_directory(paths::nativePath(plain + style), error);
    return exists ? plain + style + "/" : plain;
}

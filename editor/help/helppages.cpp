#include "helppages.h"

#include "launcher.h"
#include "paths.h"
#include "programfolder.h"

namespace helppages {

std::string path(std::string_view topic)
{
    return paths::join(paths::join(platform::programFolder(), "Help"), topic);
}

bool open(std::string_view topic)
{
    const std::string page = path(topic);
    if (!paths::isExistingFile(page))
        return false;
    // A browser that cannot be found or started is the launcher's to report, not a missing page.
    platform::launcher().openDocument(page);
    return true;
}

} // namespace helppages

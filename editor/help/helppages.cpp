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
    return paths::isExistingFile(page) && platform::launcher().openDocument(page);
}

} // namespace helppages

/*
 * Falls back to ovFileRel by testing the file name, so an absolute path ending in a folder is
 * passed over.
 */
#include "pagefilecheck.h"

#include "paths.h"
#include "tagtext.h"

namespace pagefilecheck {

std::string_view namedPath(std::string_view reference)
{
    const std::string_view named = getTagView(reference, "ovFileAbs");
    return paths::fileName(named).empty() ? getTagView(reference, "ovFileRel") : named;
}

} // namespace pagefilecheck

/*
 * Decides whether a name is a single path component and whether a path stays below a given folder.
 */
#include "stylefolder.h"

#include "paths.h"

#include <algorithm>

bool isPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), paths::isSeparator);
}

bool liesInside(std::string_view path, std::string_view folder)
{
    if (folder.empty())
        return false;
    // The trailing separator keeps "/a/Styles2/x" from passing as inside "/a/Styles".
    const std::string root = paths::withTrailingSeparator(paths::expand(folder, ""));
    const std::string expanded = paths::expand(path, "");
    return expanded.size() > root.size() && expanded.compare(0, root.size(), root) == 0;
}

/*
 * Works on a set's page references and on the names and references of new pages. The list
 * functions rely on the first empty entry ending the set, and the two reference builders compute
 * the relative path from the set's own path.
 */
#include "questionlist.h"

#include "filetags.h"
#include "paths.h"
#include "tagtext.h"

#include <algorithm>

namespace questionlist {

int firstEmpty(const std::vector<std::string>& references)
{
    const auto empty = std::find_if(references.begin(), references.end(), [](const std::string& r) { return r.empty(); });
    return empty == references.end() ? -1 : static_cast<int>(empty - references.begin());
}

int entryOf(const std::vector<std::string>& references, std::string_view path)
{
    // The comparison is exact, so a path in other letter case, or one held only in ovFileRel, does
    // not match.
    for (std::size_t q = 0; q < references.size() && !references[q].empty(); ++q)
        if (getTagView(references[q], "ovFileAbs") == path)
            return static_cast<int>(q);
    return -1;
}

std::string nameBase(std::string_view templatePath)
{
    const std::string name = paths::changeExtension(paths::fileName(templatePath), "");
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(blank + 1);
}

std::string freeQuestionName(std::string_view folder, std::string_view base, int n)
{
    // Counts up from n: with "Essay 3.ovq" and "Essay 4.ovq" present, n = 3 gives "Essay 5". Only
    // the ".ovq" file is looked for, and none is created.
    for (;; ++n) {
        const std::string path = paths::join(folder, std::string(base) + " " + std::to_string(n));
        if (!paths::isExistingFile(path + ".ovq"))
            return path;
    }
}

std::string newPageReference(std::string_view pagePath, std::string_view setPath)
{
    // setTag puts a new element in front, so ovFileAbs is set first to end up behind ovFileRel.
    const std::string reference = setTag("", "ovFileAbs", pagePath);
    return setTag(reference, "ovFileRel", relativePath(setPath, pagePath));
}

std::string addedPageReference(std::string_view pagePath, std::string_view setPath)
{
    return "<ovFileAbs>" + std::string(pagePath) + "</ovFileAbs><ovFileRel>" + relativePath(setPath, pagePath) +
           "</ovFileRel>";
}

} // namespace questionlist

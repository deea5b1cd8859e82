/*
 * Lists the styles of a folder as two parallel vectors, names and texts, and finds a text by the
 * index of its name.
 */
#include "teststyles.h"

#include "codepage.h"
#include "ovfile.h"
#include "paths.h"

#include <filesystem>

namespace teststyles {

Listing list(const std::string& folder, const std::function<void(std::size_t)>& reading)
{
    Listing styles;
    std::error_code ignored;
    // With the error code argument, a folder that cannot be examined gives an empty listing
    // instead of an exception.
    if (!std::filesystem::is_directory(paths::nativePath(folder), ignored))
        return styles;
    for (const std::string& file : paths::listFolder(folder, paths::Entries::Files)) {
        // The limit counts styles found, so other files in the folder do not use it up.
        if (styles.names.size() == limit)
            break;
        if (codepage::lowerCase(paths::extension(file)) == ".ovq")
            styles.names.push_back(file.substr(0, file.size() - 4));
    }
    for (std::size_t i = 0; i < styles.names.size(); ++i) {
        if (reading)
            reading(i);
        const std::string base = folder + styles.names[i];
        styles.texts.push_back(ovOpen(base + ".ovq") + ovOpen(base + ".txt"));
    }
    return styles;
}

std::string textOf(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                   std::string_view name)
{
    if (name.size() < 2)
        return {};
    // Bounding the index by both vectors keeps texts[i] valid when names is the longer one.
    for (std::size_t i = 0; i < names.size() && i < texts.size() && !names[i].empty(); ++i)
        if (names[i] == name)
            return texts[i];
    return {};
}

} // namespace teststyles

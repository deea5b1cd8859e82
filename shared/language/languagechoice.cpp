/*
 * Lists the language files beside the programs, picks one by name and keeps the user's choice in
 * the registry. The names and the stored choice both go into choose, whose result languageFile
 * turns into a path; choose itself reads neither disk nor registry.
 */
#include "languagechoice.h"

#include "paths.h"

#include <algorithm>

namespace languagechoice {
namespace {

constexpr const char* commonKey = "Software\\Orvandel\\All";
constexpr const char* valueName = "Language";

std::string languagesFolder(std::string_view programFolder)
{
    return paths::join(programFolder, "Languages");
}

} // namespace

std::vector<std::string> languageNames(std::string_view programFolder)
{
    std::vector<std::string> names;
    for (const std::string& file : paths::listFolder(languagesFolder(programFolder), paths::Entries::Files)) {
        std::string extension = paths::extension(file);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        // The extension is compared in lower case but removed by its length, so "French.TXT" is
        // listed as "French".
        if (extension == ".txt")
            names.push_back(file.substr(0, file.size() - 4));
    }
    return names;
}

std::string languageFile(std::string_view programFolder, std::string_view name)
{
    return paths::join(languagesFolder(programFolder), std::string(name) + ".txt");
}

std::string choose(const std::vector<std::string>& names, const std::optional<std::string>& stored)
{
    if (names.size() == 1)
        return names.front();
    std::string chosen = stored && stored->size() >= 2 ? *stored : std::string(standardLanguage);
    // With no names listed, the stored or standard name is returned unchecked, so a result does
    // not prove that its file exists.
    if (!names.empty() && std::find(names.begin(), names.end(), chosen) == names.end())
        chosen = names.front();
    return chosen;
}

std::optional<std::string> storedChoice(platform::Registry& registry)
{
    if (!registry.openKey(commonKey, true))
        return std::nullopt;
    auto stored = registry.readString(valueName);
    registry.closeKey();
    return stored;
}

bool storeChoice(platform::Registry& registry, std::string_view name)
{
    if (!registry.openKey(commonKey, true))
        return false;
    // The result is held back so that the key is closed after a failed write too.
    const bool written = registry.writeString(valueName, name);
    registry.closeKey();
    return written;
}

} // namespace languagechoice

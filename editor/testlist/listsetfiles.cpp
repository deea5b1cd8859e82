#include "listsetfiles.h"

#include "listsetsfolder.h"
#include "ovfile.h"
#include "paths.h"

namespace listsets {

namespace {

constexpr std::string_view setExtension = ".txt";

std::string currentSetFile()
{
    return folder() + "currentset";
}

} // namespace

std::string currentSetName()
{
    return ovOpen(currentSetFile());
}

void writeCurrentSetName(std::string_view name)
{
    saveOvFile(name, currentSetFile());
}

std::string setFile(std::string_view name)
{
    return folder() + std::string(name) + std::string(setExtension);
}

std::vector<std::string> setNames()
{
    std::vector<std::string> names;
    for (const std::string& file : paths::listFolder(folder(), paths::Entries::Files))
        if (file.size() > setExtension.size() && file.ends_with(setExtension))
            names.push_back(file.substr(0, file.size() - setExtension.size()));
    return names;
}

std::string nameFromCaption(std::string_view caption)
{
    std::string name;
    for (const char c : caption)
        if (c != '&')
            name += c;
    return name;
}

} // namespace listsets

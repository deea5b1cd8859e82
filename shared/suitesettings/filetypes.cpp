/*
 * Builds the registry keys, command lines and desktop file names of the suite's file types, and
 * reads default values under the classes root.
 */
#include "filetypes.h"

#include "textoperations.h"

namespace filetypes {

std::string openCommandKey(const FileType& type)
{
    return std::string(type.typeName) + "\\Shell\\open\\command";
}

std::string printCommandKey(const FileType& type)
{
    return std::string(type.typeName) + "\\Shell\\print\\command";
}

std::string iconKey(const FileType& type)
{
    return std::string(type.typeName) + "\\DefaultIcon";
}

std::string shellCommand(std::string_view programPath, std::string_view call)
{
    // The quotes keep a program path or document path with spaces in one piece.
    return "\"" + std::string(programPath) + "\" " + std::string(call) + " \"%1\"";
}

std::string desktopFile(std::string_view program)
{
    // A program called "OVX" gives "orvandel-ovx.desktop".
    return "orvandel-" + lowerAscii(program) + ".desktop";
}

std::optional<std::string> readClassesDefault(platform::Registry& registry, std::string_view key)
{
    registry.setRoot(platform::RegistryRoot::ClassesRoot);
    std::optional<std::string> value;
    if (registry.openKey(key, false))
        value = registry.readString("");
    // Set back whether or not the key opened: checkOwnTypeOnce opens its user key right after this
    // call without choosing a root.
    registry.setRoot(platform::RegistryRoot::CurrentUser);
    return value;
}

} // namespace filetypes

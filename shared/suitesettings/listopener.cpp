/*
 * Reads and rewrites the command that opens test lists. One whole-name test serves both the query
 * and the switch, so they agree on which occurrences count as a program. The change writes the
 * switched command to the registry first and only then tells the desktop.
 */
#include "listopener.h"

#include "filetypes.h"
#include "launcher.h"

namespace listopener {
namespace {

// Whether name stands at pos of command as a whole file name: after a "/" and before the end,
// a quote or a blank.
bool wholeFileNameAt(std::string_view command, std::size_t pos, std::string_view name)
{
    // Position 0 is ruled out before the character in front is read. A name cut off by the
    // command's end fails the comparison, so end is at most the command's size.
    if (pos == 0 || command[pos - 1] != '/' || command.compare(pos, name.size(), name) != 0)
        return false;
    const std::size_t end = pos + name.size();
    return end == command.size() || command[end] == '"' || command[end] == ' ';
}

bool namesProgram(std::string_view command, std::string_view name)
{
    // The search goes on past a partial hit: in "/OVSN/OVS" the first OVS is followed by N, and
    // the second one counts.
    for (std::size_t pos = command.find(name); pos != std::string_view::npos; pos = command.find(name, pos + 1))
        if (wholeFileNameAt(command, pos, name))
            return true;
    return false;
}

} // namespace

bool namesLightdeck(std::string_view command)
{
    return namesProgram(command, filetypes::lightdeckProgram);
}

std::string switchProgram(std::string_view command, bool toLightdeck)
{
    const std::string_view from = toLightdeck ? filetypes::editorProgram : filetypes::lightdeckProgram;
    const std::string_view to = toLightdeck ? filetypes::lightdeckProgram : filetypes::editorProgram;
    std::string result(command);
    for (std::size_t pos = result.find(from); pos != std::string::npos; pos = result.find(from, pos + 1))
        if (wholeFileNameAt(result, pos, from))
            result.replace(pos, from.size(), to);
    return result;
}

bool opensWithLightdeck(platform::Registry& registry)
{
    return namesLightdeck(
        filetypes::readClassesDefault(registry, filetypes::openCommandKey(filetypes::testList)).value_or(""));
}

bool OpenChange(platform::Registry& registry, bool toLightdeck)
{
    registry.setRoot(platform::RegistryRoot::ClassesRoot);
    bool written = registry.openKey(filetypes::openCommandKey(filetypes::testList), true);
    if (written)
        written = registry.writeString("", switchProgram(registry.readString("", ""), toLightdeck));
    // Restored before the early return, so callers are back at HKEY_CURRENT_USER whether or not
    // the write worked.
    registry.setRoot(platform::RegistryRoot::CurrentUser);
    if (!written)
        return false;
    const std::string program = toLightdeck ? filetypes::lightdeckProgram : filetypes::editorProgram;
    platform::launcher().runProgram(
        "xdg-mime", {"default", filetypes::desktopFile(program), filetypes::testList.mimeType}, "");
    return true;
}

} // namespace listopener

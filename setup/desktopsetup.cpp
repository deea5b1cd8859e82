/*
 * Registers the document types in the registry store and then with the desktop. run refuses a
 * folder name with control characters before anything is written, calls registerTypes, writes the
 * mime package and the .desktop files, and sets the default programs last. A step that fails adds
 * a line to the shared failures list and does not end the run.
 */
#include "desktopsetup.h"

#include "desktopfiles.h"
#include "filebytes.h"
#include "filetypes.h"
#include "launcher.h"
#include "listopener.h"
#include "paths.h"
#include "shellrequests.h"

#include <algorithm>

namespace desktopsetup {
namespace {

bool isTestList(const filetypes::FileType& type)
{
    return std::string_view(type.typeName) == filetypes::testList.typeName;
}

std::string programPath(std::string_view programFolder, const char* program)
{
    return paths::join(programFolder, program);
}

bool writeDefault(platform::Registry& registry, const std::string& key, const std::string& value)
{
    return registry.openKey(key, true) && registry.writeString("", value);
}

// A test list opener that already names the editor or the simple set editor of this folder stays.
std::string listOpenCommand(platform::Registry& registry, std::string_view programFolder)
{
    const std::optional<std::string> current =
        filetypes::readClassesDefault(registry, filetypes::openCommandKey(filetypes::testList));
    // The whole command is compared, folder included, so an opener naming either program in
    // another folder does not match and is replaced by this folder's default.
    for (const char* program : {filetypes::editorProgram, filetypes::lightdeckProgram}) {
        const std::string command = filetypes::shellCommand(programPath(programFolder, program), shellrequests::openCall);
        if (current == command)
            return command;
    }
    return filetypes::shellCommand(programPath(programFolder, filetypes::testList.program), shellrequests::openCall);
}

// Writes bytes as the file unless it holds them already; true when it was written.
bool writeChanged(const std::filesystem::path& file, const std::string& bytes, std::vector<std::string>& failures)
{
    if (filebytes::read(file.string()) == bytes)
        return false;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const filebytes::WriteResult written = filebytes::write(file.string(), bytes);
    if (!written.ok)
        failures.push_back(file.string() + ": " + written.error);
    // False here means the write failed, while the false above means nothing had to change; only
    // failures tells the two apart.
    return written.ok;
}

void runTool(const std::string& program, const std::vector<std::string>& arguments, std::vector<std::string>& failures)
{
    const platform::RunResult result = platform::launcher().runProgram(program, arguments, "");
    if (!result.ok())
        failures.push_back(program + " " + arguments.front() + ": "
                           + (result.error.empty() ? "exit code " + std::to_string(result.exitCode) : result.error));
}

} // namespace

bool registerTypes(platform::Registry& registry, std::string_view programFolder)
{
    const std::string listCommand = listOpenCommand(registry, programFolder);
    registry.setRoot(platform::RegistryRoot::ClassesRoot);
    bool ok = true;
    for (const filetypes::FileType& type : filetypes::all) {
        const std::string program = programPath(programFolder, type.program);
        const std::string open = isTestList(type) ? listCommand : filetypes::shellCommand(program, shellrequests::openCall);
        // The write stands left of && so that it runs even when ok is already false: one failed
        // key does not keep the others from being written.
        ok = writeDefault(registry, type.extension, type.typeName) && ok;
        ok = writeDefault(registry, filetypes::openCommandKey(type), open) && ok;
        ok = writeDefault(registry, filetypes::printCommandKey(type), filetypes::shellCommand(program, shellrequests::printCall))
             && ok;
        ok = writeDefault(registry, filetypes::iconKey(type), program + ",0") && ok;
    }
    // Reached after failed writes too, so the caller gets the registry back at this root either
    // way.
    registry.setRoot(platform::RegistryRoot::CurrentUser);
    return ok;
}

std::vector<std::string> run(platform::Registry& registry, std::string_view programFolder,
                             const std::filesystem::path& dataHome)
{
    std::vector<std::string> failures;
    // A line break would end the Exec line of a .desktop file early, and execArgument leaves that
    // check to its caller. The cast lets UTF-8 names through: where char is signed, the byte 0xC3
    // is -61 and would count as below 32.
    if (std::any_of(programFolder.begin(), programFolder.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return {"The program folder's name holds a line break or another control character."};
    if (!registerTypes(registry, programFolder))
        failures.push_back("The registry store could not be written: " + registry.lastError());

    const std::filesystem::path mime = dataHome / "mime";
    // The package is written before the tool reads it. A missing mime.cache starts the tool even
    // when the package is unchanged, so a database that was never built is made up for on the next
    // run.
    if (writeChanged(mime / "packages" / "orvandel-types.xml", desktopfiles::mimePackage(), failures)
        || !std::filesystem::exists(mime / "mime.cache"))
        runTool("update-mime-database", {mime.string()}, failures);
    for (const desktopfiles::Program& program : desktopfiles::programs())
        writeChanged(dataHome / "applications" / filetypes::desktopFile(program.file),
                     desktopfiles::desktopEntry(program, programFolder), failures);

    // Comes after registerTypes, because the default for test lists follows the opener in the
    // registry.
    for (const filetypes::FileType& type : filetypes::all) {
        const char* program = isTestList(type) && listopener::opensWithLightdeck(registry) ? filetypes::lightdeckProgram : type.program;
        runTool("xdg-mime", {"default", filetypes::desktopFile(program), type.mimeType}, failures);
    }
    return failures;
}

} // namespace desktopsetup

/*
 * Writes the autorun text, recognises it again and copies the CD's fixed files. The reader takes
 * its expected text from the writer, so a change of wording reaches both, but files written with
 * the earlier wording are then no longer recognised.
 */
#include "cdfolder.h"

#include "filecopy.h"
#include "paths.h"
#include "programfolder.h"

#include <filesystem>

namespace cdfolder {

std::string autorunText(std::string_view opened, bool throughStartProgram)
{
    return std::string("[autorun]\r\nopen=") + (throughStartProgram ? std::string(startProgram) + " " : "")
        + std::string(opened) + "\r\nicon=" + icon + "\r\n";
}

std::optional<std::string> openedPage(std::string_view autorun)
{
    const std::string around = autorunText("", true);
    // With an empty name, the page's place is right before this line break, after "open=start.exe
    // ".
    const std::size_t cut = around.find(std::string("\r\nicon="));
    // The size test rejects an empty page name and keeps the two fixed parts from overlapping.
    if (autorun.size() <= around.size() || !autorun.starts_with(around.substr(0, cut)) || !autorun.ends_with(around.substr(cut)))
        return std::nullopt;
    const std::string page(autorun.substr(cut, autorun.size() - around.size()));
    if (page.find_first_of("\r\n/\\") != std::string::npos)
        return std::nullopt;
    return page;
}

std::string copyWhenMissing(const std::string& source, const std::string& target, const std::string& writtenAt)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status does not follow links, so even a dangling link counts as present.
    if (fs::exists(fs::symlink_status(paths::nativePath(target), error)))
        return {};
    const filebytes::CopyResult copied =
        filebytes::copyNew(paths::join(platform::programFolder(), "Settings/" + source), writtenAt);
    if (copied.status == filebytes::CopyStatus::Failed)
        return target + ": " + copied.error;
    // The name is taken from target, as writtenAt may differ.
    if (copied.status == filebytes::CopyStatus::Copied && paths::fileName(target) == startProgram) {
        fs::permissions(paths::nativePath(writtenAt), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, error);
        if (error)
            return target + ": " + error.message();
    }
    return {};
}

} // namespace cdfolder

/*
 * Passes a bank path from one program to another through a single file, which leave writes and
 * take reads and then removes. Both get its place from location, so they agree on it.
 */
#include "examlaunchfile.h"

#include "filebytes.h"
#include "folders.h"
#include "tagtext.h"

#include <filesystem>

namespace examlaunchfile {
namespace {

std::optional<std::filesystem::path> location(std::string& error)
{
    return platform::runtimeObjectPath("OVX", ".txt", error);
}

} // namespace

Left leave(const std::string& bankPath)
{
    Left left;
    const std::optional<std::filesystem::path> path = location(left.error);
    if (!path)
        return left;
    // Set before writing, so the caller can name the file even when the write fails.
    left.path = path->string();
    const filebytes::WriteResult written = filebytes::write(left.path, "<f>" + bankPath + "</f>");
    left.ok = written.ok;
    left.error = written.error;
    return left;
}

std::optional<std::string> take()
{
    std::string ignored;
    const std::optional<std::filesystem::path> path = location(ignored);
    if (!path)
        return std::nullopt;
    const std::optional<std::string> text = filebytes::read(path->string());
    if (!text)
        return std::nullopt;
    // Removed only after a successful read. A failed removal is ignored and the bank path is still
    // returned.
    std::error_code notRemoved;
    std::filesystem::remove(*path, notRemoved);
    return getTag(*text, "f");
}

} // namespace examlaunchfile

#pragma once
// A file picked from the web browser's cache is copied beside the page before the page refers to
// it, so the page does not point into a folder the browser empties. The cache adds "[1]" and the
// like to its names; the copy drops everything from the first "[" on and keeps the extension.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace browsercache {

// Whether value is a path inside the browser's cache (letter case counts).
bool isCachedFile(std::string_view value);

// Where the copy of the cached file value goes in pageFolder (which ends in a separator): base +
// extension, else the first free of base + "_1" ... "_99" + extension; nothing when exists says
// all of them are taken.
std::optional<std::string> copyTarget(std::string_view value, std::string_view pageFolder,
                                      const std::function<bool(const std::string&)>& exists);

// Copies the cached file value into pageFolder under copyTarget's name, never over a file; the
// copy's path, or nothing when no name is free or the copy failed.
std::optional<std::string> copyBeside(std::string_view value, std::string_view pageFolder);

} // namespace browsercache

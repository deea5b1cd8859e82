/*
 * Works purely on strings: two ways to get at the document's name, from split arguments or from a
 * raw command line, and the cutting of a path to its folder.
 */
#include "startpath.h"

#include <algorithm>

namespace startpath {
namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

std::string documentOf(int argc, const char* const* argv)
{
    std::string tail;
    for (int i = 1; i < argc; ++i)
        tail += (i > 1 ? " " : "") + std::string(argv[i]);
    // The size check keeps a lone quote from counting as both ends.
    if (tail.size() >= 2 && tail.front() == '"' && tail.back() == '"')
        tail = tail.substr(1, tail.size() - 2);
    return tail;
}

std::string commandLineTail(const std::string& commandLine)
{
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine.front() == '"') {
        const std::size_t closing = commandLine.find('"', 1);
        // Without a closing quote the whole line counts as the program's name and the tail is
        // empty.
        at = closing == std::string::npos ? commandLine.size() : closing + 1;
    } else {
        at = std::min(commandLine.find_first_of(" \t"), commandLine.size());
    }
    at = std::min(commandLine.find_first_not_of(" \t", at), commandLine.size());
    return commandLine.substr(at);
}

std::string stripToFolder(std::string path)
{
    const std::size_t last = path.find_last_of("\\/:");
    if (last == std::string::npos)
        return ".";
    // "/opt/start" becomes "/opt/" here and "/opt" below; "C:start" stays "C:".
    path.erase(last + 1);
    // "X:\" and "/" keep their separator: without it they would name another folder.
    if (path.size() >= 2 && isSeparator(path.back()) && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

} // namespace startpath

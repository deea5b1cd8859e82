/*
 * Cleans names for use in file names and finds an unused numbered one.
 */
#include "besidepagefile.h"

#include "paths.h"

std::string fileNamePart(std::string_view name)
{
    std::string part;
    for (char c : name) {
        // Where char is signed, bytes from 128 up would be negative and fall below 32; the cast
        // keeps them in the name.
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127 || c == '/' || c == '\\' || c == ':' || c == '.')
            continue;
        part += c;
    }
    return part;
}

// candidate must give a different name for each copy, or one taken name uses up all the tries.
std::string firstFreeFileName(const std::function<std::string(int copy)>& candidate)
{
    for (int copy = 1; copy < 1000; ++copy) {
        std::string name = candidate(copy);
        if (!paths::isExistingFile(name))
            return name;
    }
    return {};
}

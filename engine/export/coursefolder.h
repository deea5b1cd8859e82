#pragma once
// The folder of a course below its top folder, as the contents pages name it: "\" at the top,
// else each folder's name after a "\" and a "\" at the end ("\Part-A\Extra\"). A caller may give
// "/" in place of "\"; the contents menu keeps the "\" form, which the exam program reads back.

#include <algorithm>
#include <string>
#include <string_view>

// A name of this file system that a course shows and the "\" form can hold: one without a "\" of
// its own, and not hidden (the engine's work folders are, and a killed run may leave one behind).
inline bool isCourseEntryName(std::string_view name)
{
    return !name.starts_with('.') && std::find(name.begin(), name.end(), '\\') == name.end();
}

inline std::string courseFolderForm(std::string_view relFolder)
{
    std::string folder = "\\";
    for (const char c : relFolder)
        if (c == '/' || c == '\\') {
            if (folder.back() != '\\')
                folder += '\\';
        } else {
            folder += c;
        }
    if (folder.back() != '\\')
        folder += '\\';
    return folder;
}

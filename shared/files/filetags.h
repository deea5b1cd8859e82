#pragma once
// Files that a document names are stored as a pair of tags: the absolute path and the path
// relative to the document's folder. These find such a file again, by whichever of the two
// still works, and make the relative half. Paths written on Windows ("C:\...", "pics\a.jpg")
// resolve by their relative path or bare name; a Windows absolute path never exists here.

#include <optional>
#include <string>
#include <string_view>

// What resolveFileTags finds for a pair: the file's path ("" when none exists) and the values
// its tags take, each none where the tag stays as it is.
struct FoundFileTags {
    std::string path;
    std::optional<std::string> absolute;
    std::optional<std::string> relative;
};

// The file a pair holding relative and absolute names, found as resolveFileTags finds it.
FoundFileTags findFileTags(std::string_view folder, std::string_view relative, std::string_view absolute);

// The path of the existing file the pair names, trying in turn: folder + the relative path,
// the absolute path, folder + the bare name, folder + "resources/" + the bare name. The tags in
// properties are brought up to date with what was found; "" and no change when nothing exists.
// folder is the document's folder ("" for a document not yet saved).
std::string resolveFileTags(std::string& properties, std::string_view folder, std::string_view relativeTag,
                            std::string_view absoluteTag);

// The shortest tail of path (at most 20 folders deep) that names an existing file in the folder
// of base; when none does, the path from that folder to path ("../media/a.jpg"), or path as it
// stands when either is not a path on this machine.
std::string relativePath(std::string_view base, std::string_view path);

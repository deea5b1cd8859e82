#pragma once
// Listing the paths under a folder, from which a SCORM manifest names every file of a package.

#include <string>
#include <string_view>
#include <vector>

// Adds folder + "/" + name for the entries under folder (files and folders alike; the caller
// keeps the files) until listed holds 4999. With recursive, each folder first gives what lies
// under its sub-folders, depth first, then its own entries, all in name order; only the
// sub-folders among its first 199 entries are walked, and links to folders never are. A folder
// that cannot be read adds nothing.
void listFolderFiles(std::vector<std::string>& listed, std::string_view folder, bool recursive);

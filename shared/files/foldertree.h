#pragma once
// Deleting a folder's contents, confined to a folder the caller works in. Symbolic links are
// removed as links, never followed; folders of other users are not entered.

#include <string_view>

// Deletes the files of folder (at most 4999 entries), with withSubFolders its sub-folders
// (at most 197 a level, each with all it holds), and with removeFolder the folder itself.
// Refused, with nothing deleted: a folder path of 5 characters or fewer; a folder that is not
// root or inside root (both absolute, compared with links resolved); a root that is "/"; a
// folder that is the home folder or holds it; a folder that is a link or not the user's own.
// root itself is never removed. Failures are ignored: what cannot be deleted stays.
void deleteFolderTree(std::string_view folder, bool withSubFolders, bool removeFolder, std::string_view root);

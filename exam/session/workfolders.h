#pragma once
// The exam program's work folders inside the private runtime folder: the media folder for a
// bank's extracted media and the standalone work copy, and two folders for candidate
// photographs. The running exam program uses the fixed names; a further instance beside it (a
// standalone test program) adds its process number, so that neither empties the other's media.

#include <optional>
#include <string>
#include <unordered_set>

struct WorkFolders {
    std::string mediaFolder;       // ".../res376ov/"
    std::string photoFolder;       // ".../res87ov4/"
    std::string secondPhotoFolder; // ".../resov698snt/"
    bool ofThisInstance = false;   // named with the process number
};

// Makes the folders (mode 0700) when missing; nothing, with the reason in error, when the
// runtime folder cannot be used. What a run that was killed left is cleaned first: the running
// instance empties its own folders (the standalone work copy stays), and every instance removes
// the folders of further instances whose process has ended.
std::optional<WorkFolders> makeWorkFolders(bool runningInstance, std::string& error);

// Removes the folders of a further instance with everything in them; the running program's
// folders stay for its next start.
void removeInstanceFolders(const WorkFolders& folders);

// Deletes the files in both photograph folders; links in them are removed, never followed.
void clearPhotoFolders(const WorkFolders& folders);

// Deletes every file of the media folder except the standalone work copy; the folder stays, and
// links in it are removed, never followed. The names left in it.
std::unordered_set<std::string> clearMediaFolder(const std::string& mediaFolder);

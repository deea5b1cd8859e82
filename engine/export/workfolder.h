#pragma once
// A hidden work folder of the engine beside what it makes (".NAME.orvandel-XXXXXX" in the folder
// that holds NAME), where an output is made whole before it takes its place by renaming. The run
// that made it holds a lock on it while it lives, so a work folder that no run holds is what a
// killed run left behind: the next output of that name into that place removes it.

#include <string>
#include <string_view>

class WorkFolder {
public:
    // Makes the work folder for path (a file or folder still to be made or replaced) beside it;
    // the leftover work folders of that name go first.
    explicit WorkFolder(const std::string& path);
    // The work folder goes, with what is left in it.
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // Whether the work folder was made; why not.
    bool ready() const { return failure.empty(); }
    const std::string& error() const { return failure; }
    // The work folder (a stored path with "/" at its end); "" when it was not made.
    const std::string& path() const { return folder; }

private:
    std::string folder;
    std::string failure;
    int lock = -1; // the open folder, locked
};

namespace workfolder {

// Whether name has the form of the engine's work folders.
bool isWorkFolderName(std::string_view name);

// Whether name has the form of the work folders made for an output named output.
bool isWorkFolderOf(std::string_view name, std::string_view output);

// Removes the work folders in folder made for an output named output that no run holds: the
// engine's own (by their form, kind and owner), never a link, another output's or an author's
// folder of a like name.
void removeLeftovers(const std::string& folder, std::string_view output);

} // namespace workfolder

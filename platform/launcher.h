#pragma once
// The shell's "open": documents and links go to the user's chosen program (xdg-open),
// programs are started with an argument list and a working folder, never through a command
// string, so no name can change what is run. Tests install a launcher that only records.

#include <string>
#include <vector>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens a document (a stored path, code page text) or a link ("https://...") without
    // waiting; false when the opener could not be started.
    virtual bool openDocument(const std::string& pathOrLink) = 0;
    // Starts a program (a stored path) with its arguments in workingFolder ("" keeps the
    // current folder) without waiting; false when it could not be started.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) = 0;
};

// The launcher in use: the system's unless a test installed another.
Launcher& launcher();

// Makes launcher() return replacement (not owned) until it is called with nullptr.
void setLauncher(Launcher* replacement);

} // namespace platform

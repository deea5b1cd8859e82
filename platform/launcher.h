#pragma once
// The shell's "open": documents and links go to the user's chosen program (xdg-open),
// programs are started with an argument list and a working folder, never through a command
// string, so no name can change what is run. Tests install a launcher that only records.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Why a document or link was not opened.
enum class OpenFailure {
    NoOpener,      // the opener itself (xdg-open) could not be started
    NoProgram,     // no program on this computer opens it (for a link: no web browser)
    ProgramFailed, // the program for it reported an error (a missing document among them)
};

// Told of every document or link that could not be opened, from the event loop: a program that
// installs one says so in a message. Without one, failures go unnoticed (the start program,
// which ends at once, leaves them to the opener).
using OpenFailureHandler = std::function<void(const std::string& pathOrLink, OpenFailure failure)>;
void setOpenFailureHandler(OpenFailureHandler handler);
// Tells the handler, if one is installed (launchers call it, the system's and stand-ins alike).
void reportOpenFailure(const std::string& pathOrLink, OpenFailure failure);

// For a program about to end on its own (the engine): waits, handling events, until every opener
// watched for failures has given its verdict, that is until it has ended or runs longer than a
// failure takes (a browser that cannot start may take several seconds to say so). An opener
// still running then has started its program: it is let go, and runs on after the program ends.
void waitForOpeners();

// Whether text is a link ("https://...") rather than a path.
bool isLink(const std::string& text);

// How a program run to its end went.
struct RunResult {
    bool started = false; // false: the program could not be started (not found, not executable)
    int exitCode = -1;    // its exit code when it ended by itself; -1 when it crashed
    std::string error;    // what went wrong, when anything did
    bool ok() const { return started && exitCode == 0; }
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Opens a document (a stored path, code page text) or a link ("https://...") without
    // waiting; false when the opener could not be started. Every failure, that one and those the
    // opener meets after it started, goes to the open failure handler.
    virtual bool openDocument(const std::string& pathOrLink) = 0;
    // Starts a program (a stored path) with its arguments in workingFolder ("" keeps the
    // current folder) without waiting; false when it could not be started.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) = 0;
    // Runs a program (a stored path, or a bare name looked up on the search path) with its
    // arguments in workingFolder and waits until it ends.
    virtual RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& workingFolder) = 0;
};

// The launcher in use: the system's unless a test installed another.
Launcher& launcher();

// Opens a document named as the file system names it (UTF-8, as a command line hands a name over)
// with the user's program for it, without waiting, from the current folder: every character of
// the name passes through, whatever the code page. False when the opener could not be started.
bool openNativeDocument(const std::string& nativeName);

// The system's launcher, whatever is installed (for a stand-in that passes some calls on).
Launcher& systemLauncher();

// Makes launcher() return replacement (not owned) until it is called with nullptr.
void setLauncher(Launcher* replacement);

} // namespace platform

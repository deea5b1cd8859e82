#pragma once
// A launcher that starts nothing and records what it was asked to open, start or run; installed
// for its lifetime. Opening and starting succeed unless canStart is false; a run ends with exit
// code 0 unless onRun says otherwise (it may also do what the program would have done). A document
// that cannot be opened goes to the open failure handler.

#include "launcher.h"

#include <functional>
#include <string>
#include <vector>

namespace testenv {

class RecordingLauncher final : public platform::Launcher {
public:
    RecordingLauncher() { platform::setLauncher(this); }
    ~RecordingLauncher() override { platform::setLauncher(nullptr); }

    // A document that cannot be opened is reported as the system's launcher reports it.
    bool openDocument(const std::string& pathOrLink) override
    {
        opened.push_back(pathOrLink);
        if (!canStart)
            platform::reportOpenFailure(pathOrLink, platform::OpenFailure::NoOpener);
        return canStart;
    }

    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override
    {
        started.push_back({program, arguments, workingFolder});
        return canStart;
    }

    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
    };

    platform::RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) override
    {
        runs.push_back({program, arguments, workingFolder});
        return onRun ? onRun(runs.back()) : platform::RunResult{true, 0, {}};
    }

    std::vector<std::string> opened;
    std::vector<Start> started;
    std::vector<Start> runs;
    std::function<platform::RunResult(const Start&)> onRun;
    bool canStart = true;
};

} // namespace testenv

#pragma once
// A launcher that starts nothing and records what it was asked to open or start; installed for
// its lifetime.

#include "launcher.h"

#include <string>
#include <vector>

namespace testenv {

class RecordingLauncher final : public platform::Launcher {
public:
    RecordingLauncher() { platform::setLauncher(this); }
    ~RecordingLauncher() override { platform::setLauncher(nullptr); }

    bool openDocument(const std::string& pathOrLink) override
    {
        opened.push_back(pathOrLink);
        return true;
    }

    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override
    {
        started.push_back({program, arguments, workingFolder});
        return true;
    }

    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
    };
    std::vector<std::string> opened;
    std::vector<Start> started;
};

} // namespace testenv

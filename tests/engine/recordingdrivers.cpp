/*
 * Builds job drivers that do no real work: each run passes one line to the caller's note function
 * and answers whether the job goes on. Every driver holds its own copy of that function, so
 * whatever it refers to must outlive the returned set.
 */
#include "recordingdrivers.h"

#include "tmainform.h"

namespace {

class RecordingDriver final : public JobDriver {
public:
    RecordingDriver(std::string name, std::function<void(const std::string&)> note)
        : name(std::move(name)), note(std::move(note))
    {
    }

    bool run(TMainForm& engine, int argument) override
    {
        note("run " + name + " " + std::to_string(argument) + " kind " + std::to_string(engine.createChoice) + " "
             + engine.jobFile);
        // Answered after the note, so a cancelled run is recorded too. The word counts anywhere in
        // the job value, and only in lower case.
        return engine.jobFile.find("cancel") == std::string::npos;
    }

private:
    std::string name;
    std::function<void(const std::string&)> note;
};

} // namespace

JobDrivers recordingDrivers(std::function<void(const std::string&)> note)
{
    JobDrivers drivers;
    const std::pair<DriverName, const char*> names[] = {
        {DriverName::makeBank, "makeBank"},
        {DriverName::makeWebTest, "makeWebTest"},
        {DriverName::makeZipPackage, "makeZipPackage"},
        {DriverName::makeVersion4Export, "makeVersion4Export"},
        {DriverName::makeContentsCD, "makeContentsCD"},
        {DriverName::previewQuestion, "previewQuestion"},
        {DriverName::previewPage, "previewPage"},
    };
    for (const auto& [driver, name] : names)
        drivers.install(driver, std::make_unique<RecordingDriver>(name, note));
    return drivers;
}

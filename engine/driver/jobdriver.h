#pragma once
// The drivers that produce the engine's output, one per kind of job, and the routes by which the
// dispatcher reaches them from a job's "CreateChoice".
//
// A driver takes the running job from the engine's main form (jobText, jobFile, the remembered
// output folders, the dialogs) and the argument of its route, produces its output, and returns
// true to go on with the next queued job or false to end the run (the author cancelled a save
// dialog, or there is no output). The program installs a driver for every name
// (standardDrivers); with a set that lacks one (a test's) the dispatcher says plainly that this
// output cannot be made.

#include <map>
#include <memory>
#include <optional>
#include <span>

class TMainForm;

enum class DriverName {
    makeBank,           // argument: output kind 5 (question bank) or 6 (standalone test program)
    makeWebTest,        // argument: output kind 1 (web test), 2 (SCORM), 3 (site file), 4 (custom site file)
    makeZipPackage,     // no argument
    makeVersion4Export, // no argument
    makeContentsCD,     // argument: the job kind, 101 to 104
    previewQuestion,    // no argument
    previewPage,        // no argument
};

class JobDriver {
public:
    virtual ~JobDriver() = default;
    virtual bool run(TMainForm& engine, int argument) = 0;
};

// The drivers of one engine run, by name.
class JobDrivers {
public:
    void install(DriverName name, std::unique_ptr<JobDriver> driver);
    JobDriver* find(DriverName name) const;

private:
    std::map<DriverName, std::unique_ptr<JobDriver>> drivers;
};

// How the dispatcher runs a job kind: which driver with which argument, and whether the run
// ends after it whatever the driver says (contents pages and previews).
struct JobRoute {
    DriverName driver;
    int argument = 0;
    bool endsRun = false;
};

// A kind of job that runs something: its "CreateChoice" and its route.
struct JobKind {
    int createChoice;
    JobRoute route;
};

// Every kind of job that runs something, in the order of their numbers.
std::span<const JobKind> jobKinds();

// The route of a "CreateChoice"; nothing for a kind that runs nothing (the run goes on).
std::optional<JobRoute> routeOf(int createChoice);

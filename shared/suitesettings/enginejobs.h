#pragma once
// The editors' side of the engine's job queue: a job is left in the settings store under
// "Software\Orvandel\Engine" ("processfile" the first job, a test list path or a short job text;
// "processfile1" to "processfile99" further test lists; "expertreview" 1 for an expert review
// of the run), then the engine is started from the program folder. The engine takes the values
// and empties them (engine/driver/jobqueue.h).

#include "registry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enginejobs {

inline constexpr const char* engineKey = "Software\\Orvandel\\Engine";
inline constexpr const char* firstJob = "processfile";
// The numbered values "processfile0" to "processfile99".
inline constexpr int numberedJobs = 100;
std::string numberedJob(int n);

struct Job {
    std::string first;                // a test list path or a short job text
    std::vector<std::string> further; // further test lists, at most numberedJobs - 1
    std::optional<bool> expertReview; // written as "expertreview" when given
};

// Writes the job in one step, so a starting engine takes all of it or none. Numbered values
// that an earlier job left and no engine took are removed with it, so they are not built along
// with this job. Nothing is written when the key cannot be opened (false).
bool write(platform::Registry& registry, const Job& job);

// Leaves a short job in "processfile" alone: the numbered values stay as they are.
bool writeShortJob(platform::Registry& registry, std::string_view jobText);

// The short job text of a kind for one file: "<CreateChoice>" kind "</CreateChoice><qfile3758>"
// file "</qfile3758>".
std::string shortJob(int kind, std::string_view file);

// Starts "ovEngine" from the program folder, with no arguments, without waiting; false when it
// could not be started.
bool startEngine();

} // namespace enginejobs

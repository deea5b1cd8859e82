#pragma once
// The engine's job queue in the registry ("Software\Orvandel\Engine"): the editors leave the
// first job in "processfile" (a test list path, or a job text itself) and further test lists in
// "processfile0" to "processfile99"; "expertreview" (an integer) asks for an expert review of
// the run. The engine takes every job at its start and leaves each value it took empty, so a
// second engine finds nothing to do.

#include "registry.h"

#include <deque>
#include <string>
#include <string_view>

namespace jobqueue {

struct Jobs {
    std::string first;                // "processfile"; "" when there was none
    std::deque<std::string> further;  // the numbered values, in number order
    bool expertReview = false;
};

// Reads the job values and empties them, each in one step that no editor can come between, and
// sets "expertreview" back to 0. The numbered values are scanned from 0: a missing value or one
// of another type is passed over, the first empty one ends the scan. Nothing is read when the
// key does not exist.
Jobs takeJobs(platform::Registry& registry);

// Whether a job value is a job text (it holds "<CreateChoice>") rather than a file path.
bool isJobText(std::string_view value);

} // namespace jobqueue

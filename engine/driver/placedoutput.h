#pragma once
// Where a job writes its output: in its place, or, where an output folder holds a copy of an
// earlier output, whole in a work folder beside the copy first (StagedOutput), to take the
// copy's place once the author agrees to what goes.

#include "outputfolder.h"
#include "stagedoutput.h"

#include <functional>
#include <memory>
#include <string>

class TMainForm;

class PlacedOutput {
public:
    // Makes an output folder ready (make, which works on the paths of writingPath). A folder that
    // holds a copy of an earlier output sends this output and everything after it beside it.
    outputfolder::Result makeReady(const std::function<outputfolder::Result()>& make);

    // Where a file or folder of the output is written.
    std::string writingPath(const std::string& path) const { return staging ? staging->staged(path) : path; }

    // The output made beside a copy takes its place; false, with the author told why and the job
    // ended, when it does not.
    bool putInPlace(TMainForm& engine);

private:
    std::unique_ptr<StagedOutput> staging;
};

#pragma once
// Where a job writes its output: whole in a work folder beside its place first (StagedOutput),
// to take its place once it is whole and the author agrees to what goes, so that a killed run
// leaves nothing half-made in the place.

#include "outputfolder.h"
#include "stagedoutput.h"

#include <memory>
#include <string>

class TMainForm;

class PlacedOutput {
public:
    // What the output's main entry is.
    enum class Entry {
        folder,        // a folder, made with its place when missing (as outputfolder::makeReady makes it)
        folderInPlace, // a folder in a place that must be there (a course's, whose tests it lists)
        file,          // the output's one file, in a place that must be there
    };

    // Starts the output whose main entry is path: its folder, which may hold a copy of an earlier
    // output, or its one file. Refused, with nothing changed, when path is a folder that is
    // neither empty, nor the engine's, nor such a copy (a folder at all, for a file), or when no
    // work folder can be made.
    outputfolder::Result begin(const std::string& path, Entry entry);

    // Where a file or folder of the output is written.
    std::string writingPath(const std::string& path) const { return staging ? staging->staged(path) : path; }

    // A path written in the work folder (at the start of text, as a message names it) as it lies
    // once the output is in its place; any other text as it is.
    std::string placedPath(const std::string& text) const { return staging ? staging->placed(text) : text; }

    // Where a file for the job's own use is written (after begin): away from the output, gone
    // with the work folder.
    std::string temporaryPath(const std::string& name) const { return staging ? staging->temporary(name) : name; }

    // The output takes its place; false, with the author told why and the job ended, when it
    // does not.
    bool putInPlace(TMainForm& engine);

private:
    std::unique_ptr<StagedOutput> staging;
};

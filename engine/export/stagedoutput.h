#pragma once
// An output whose folder holds a copy of an earlier output (outputfolder::Result::heldCopy) is
// made in a work folder beside that folder first: only the whole output knows its own files, and
// only files that it writes again may go from the copy (outputfolder::replaceCopy). Until the
// author agrees, nothing in the folder of the copy changes; an output that does not take its
// place leaves nothing behind.

#include "outputfolder.h"

#include <string>

class StagedOutput {
public:
    // Makes a hidden work folder beside copyFolder, in the folder that holds it.
    explicit StagedOutput(const std::string& copyFolder);
    // The work folder goes, with what is left in it.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Whether the work folder was made; why not.
    bool ready() const { return failure.empty(); }
    const std::string& error() const { return failure; }

    // Where a file or folder of the output (in the folder that holds the copy, or below it) is
    // written meanwhile; any other path stays as it is.
    std::string staged(const std::string& path) const;

    // Puts the output in its place: the copy's folder gives way to the output's (replaceCopy), then
    // the output's files beside it (its start page) take the place of theirs.
    outputfolder::Result finish(const outputfolder::MayEmptyCopy& mayEmptyCopy);

private:
    std::string copyFolder; // without "/" at its end
    std::string parent;     // the folder that holds it, with "/" at its end
    std::string work;       // the work folder, with "/" at its end
    std::string failure;
};

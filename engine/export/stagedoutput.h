#pragma once
// An output whose folder holds a copy of an earlier output (outputfolder::Result::heldCopy) is
// made whole in a work folder beside that folder first: only the whole output knows its own
// files, and the copy gives way only when each of its files is one that the output makes too
// (copiedoutput::decide). Until the author agrees to the list of what goes, nothing in the place
// changes; then what goes is moved aside and the output moved in, all or nothing. An output that
// does not take its place leaves nothing behind.

#include "outputfolder.h"
#include "workfolder.h"

#include <string>

class StagedOutput {
public:
    // Makes the work folder beside copyFolder, in the folder that holds it (the place).
    explicit StagedOutput(const std::string& copyFolder);

    // Whether the work folder was made; why not.
    bool ready() const { return work.ready(); }
    const std::string& error() const { return work.error(); }

    // Where a file or folder of the output (in the place, or below it) is written meanwhile; any
    // other path stays as it is.
    std::string staged(const std::string& path) const;

    // Puts the output in its place once the author agrees to what goes (copiedoutput::decide):
    // the copy's folder gives way to the output's, and the output's files beside it (its start
    // page, an archive) take the places of theirs. Refused (with folder the place, what blocks
    // it, or declined) or failed, the place is as it was.
    outputfolder::Result finish(const outputfolder::MayReplaceCopy& mayReplaceCopy);

private:
    outputfolder::Result refused(std::string reason = {}) const;
    outputfolder::Result moveIntoPlace(const std::vector<std::string>& names);

    std::string copyFolder; // without "/" at its end
    std::string place;      // the folder that holds it, with "/" at its end
    WorkFolder work;        // holds new/ (the output) and old/ (what it replaced)
};

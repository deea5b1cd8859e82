#pragma once
// Every output is made whole in a work folder beside its place first, and takes its place only
// then, so that a run killed on the way leaves nothing half-made where a person or a contents page
// finds it, only a hidden work folder that the next output of that name removes. Only the whole
// output knows its own files: the folder of an earlier output of the engine's goes whole, and a
// copy of one (outputfolder::Result::heldCopy) gives way only when each of its files is one that
// the output makes too (copiedoutput::decide) and the author agrees to the list of what goes;
// until then nothing in the place changes. What goes is moved aside and the output moved in, all
// or nothing. An output that does not take its place leaves nothing behind.

#include "outputfolder.h"
#include "workfolder.h"

#include <string>
#include <vector>

class StagedOutput {
public:
    // Makes the work folder beside copyFolder (the output's folder that may hold a copy of an
    // earlier output, or the output's one file), in the folder that holds it (the place).
    explicit StagedOutput(const std::string& copyFolder);

    // Whether the work folder was made; why not.
    bool ready() const { return work.ready(); }
    const std::string& error() const { return work.error(); }

    // Where a file or folder of the output (in the place, or below it) is written meanwhile; any
    // other path stays as it is.
    std::string staged(const std::string& path) const;

    // A path written in the work folder (at the start of text) as it lies once the output is in
    // its place; any other text as it is.
    std::string placed(const std::string& text) const;

    // A file for the job's own use, in the work folder but no part of the output: it goes with
    // the work folder, whichever way the job ends.
    std::string temporary(const std::string& name) const { return work.path() + name; }

    // Puts the output in its place: the folder of an earlier output of the engine's gives way to
    // the output's unasked, a copy's once the author agrees to what goes (copiedoutput::decide), an
    // author's folder never; the output's files beside it (its start page, an archive, the pages
    // of a course's tests) take the places of theirs; a file the place holds already, byte for
    // byte, is no change and stays. Refused (with folder the place, what blocks it, or declined)
    // or failed, the place is as it was.
    outputfolder::Result finish(const outputfolder::MayReplaceCopy& mayReplaceCopy);

private:
    outputfolder::Result refused(std::string reason = {}) const;
    std::vector<std::string> madeEntries(const std::string& relative) const;
    bool goesInPieces(const std::string& name) const;
    void dropUnchanged(const std::string& relative) const;
    void listMoves(const std::string& relative, std::vector<std::string>& moves) const;
    outputfolder::Result moveIntoPlace(const std::vector<std::string>& moves);

    std::string copyFolder; // without "/" at its end
    std::string place;      // the folder that holds it, with "/" at its end
    WorkFolder work;        // holds new/ (the output) and old/ (what it replaced)
};

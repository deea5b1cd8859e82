#pragma once
// A web test, package or CD's media folder that the engine made in another folder and that
// someone copied here (cp -r keeps the files, not the folder's place on the disk, by which the
// engine knows its own output folders). Such a folder may give way to a new output made whole
// beside it (StagedOutput) once the author agrees, and only when every file in it is one that the
// new output makes too; anything else in it (an author's own file, a link, a server test's log-ons
// and results) keeps it the author's.

#include <string>
#include <string_view>
#include <vector>

namespace copiedoutput {

// Whether folder looks like a copy of the engine's web output: headed by a control page or by a
// SCORM manifest with its start page beside it, carrying the engine's generator tag, or the media
// folder of a CD's contents page, which the CD's AUTORUN.INF opens. Whether its files are all
// output is for the new output to say.
bool isCopy(const std::string& folder);

// The file that keeps folder from being known as such a copy: the AUTORUN.INF beside a CD's media
// folder, changed so that it no longer reads as the engine writes it. "" when there is none.
std::string copyHiddenBy(const std::string& folder);

// What putting an output in its place does to the folder that holds the copy, decided once from
// what lies on the disk: the author is asked about it, and it is what is done.
struct Replacement {
    // What goes, replaced or removed: paths relative to the place, with the names as the file
    // system gives them and "/" at the end of a folder's; sorted.
    std::vector<std::string> goes;
    // What keeps the place as it is, named the same way: an entry of the copy that is no file of
    // the output (a file of another name, a link, a device), or an entry beside the copy that the
    // output's file of the same name cannot take the place of (a folder, a link).
    std::vector<std::string> blocking;
    // A folder that could not be read, and why.
    std::string error;

    bool operator==(const Replacement&) const = default;
};

// The replacement of what lies in place (a folder) by the entries of made (a folder holding the
// whole output as it goes into place): an entry of made takes the place of a plain file of its
// name, and the one named copy takes the place of that folder, which goes whole once each of its
// files is one of the output's, of the same name or, where a name differs from output to output
// (a server test's data), of the same shape. Into any other folder of the place that made holds
// too (a course's tests, whose pages a contents page leads back from) its entries go one by one.
Replacement decide(const std::string& place, const std::string& made, std::string_view copy);

} // namespace copiedoutput

#pragma once
// One prepared page written as a web page of its own, for the page preview and the contents
// page: its media go into "ovresources/" of the page's folder, the blank picture and page that its
// layers load beside it, and the side files the page writer makes, all where the output begun on
// that media folder writes them (PlacedOutput).

#include "placedoutput.h"

#include <optional>
#include <string>
#include <vector>

class TMainForm;

namespace singlewebpage {

// Prepares the running job's one page (the first of questionFiles, the job text its page text)
// in single-page mode, naming a page left out as every output does (jobpages::prepare), and
// writes it: the page's HTML, its files written into folder, where placing writes them; the files
// that could not be written are added to unwritten, each with the reason. Nothing when the author
// did not go on without a page left out, or the media folder was refused (its message shown).
std::optional<std::string> write(TMainForm& engine, const std::string& folder, const PlacedOutput& placing,
                                 std::vector<std::string>& unwritten);

} // namespace singlewebpage

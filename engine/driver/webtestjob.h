#pragma once
// makeWebTest: the driver of the outputs built from web pages: a web test or a web test with
// server scripts (output kind 1), a SCORM package (2), a site file (3) and a site file under the
// configured suffix (4). It chooses the output, asks for the SCORM details, lets the exporter
// prepare the pages, reads the test's own files beside its list (settings, wording of the
// engine's texts, group passwords), has the test-level and question pages written, packs a site
// file's work folder into the site file (with the test as a bank for the plain kind), packs a
// SCORM package into a zip archive, and after the last job of the run says what was made or
// offers to open it.

#include "jobdriver.h"

#include <set>
#include <string>

class WebTestJob final : public JobDriver {
public:
    // False when the author cancelled a save dialog or the SCORM details (the run ends); true
    // otherwise, also when the job stopped without output.
    bool run(TMainForm& engine, int outputKind) override;

private:
    // The outputs written by earlier jobs of this run, which later jobs never overwrite.
    std::set<std::string> written;
};

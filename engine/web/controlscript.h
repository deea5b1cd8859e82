#pragma once
// The script of a web test's control page (control.htm), the frame that moves between the
// question pages, times the test, marks the answers and shows the results: the declarations of
// its globals (controldeclarations.h), then its code in parts of the script templates in random
// order (scriptparts.h), with its identifiers renamed (identifierreplacement.h). The control page
// wraps it with the control bar laid out by the same measures.

#include "controlbar.h"
#include "exportrun.h"

#include <string>

struct ControlScript {
    std::string script; // the body of the control page's script element
    ControlBar bar;
};

// Built once per export, after the last question page of multi-page mode.
ControlScript writeControlScript(ExportRun& run);

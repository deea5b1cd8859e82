// Drag items on the web page.
#include "sections.h"

void writeDrags(ExportRun&, PageState&) {}

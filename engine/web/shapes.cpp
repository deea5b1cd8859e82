// Shapes on the web page.
#include "sections.h"

void writeShape(ExportRun&, PageState&, const std::string&) {}

// Text objects on the web page.
#include "sections.h"

void writeText(ExportRun&, PageState&, const std::string&) {}

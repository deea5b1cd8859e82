// Answer buttons and true/false buttons on the web page.
#include "sections.h"

void writeButtons(ExportRun&, PageState&) {}

// Answer fields on the web page.
#include "sections.h"

void writeFields(ExportRun&, PageState&) {}

// The test-level files of a multi-page web output, written after the last page.
#include "sections.h"

void writeTestFiles(ExportRun&) {}

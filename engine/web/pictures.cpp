// Pictures on the web page, and the default start-test image of a pre-test page.
#include "sections.h"

void writePicture(ExportRun&, PageState&, const std::string&, int) {}
void writeStartTestImage(ExportRun&, PageState&) {}

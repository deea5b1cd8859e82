// Videos on the web page.
#include "sections.h"

void writeVideos(ExportRun&, PageState&) {}

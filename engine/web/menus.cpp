// Drop-down menus on the web page.
#include "sections.h"

void writeMenus(ExportRun&, PageState&) {}

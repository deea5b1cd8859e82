// The snap grid drawn on the page while it is edited.
#include "tmdichild.h"

void TMDIChild::drawGrid() {}

void TMDIChild::removeGrid() {}

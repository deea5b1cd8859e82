// Feedback boxes: a hidden frame on the question page per box, the box's own page, and the
// page's feedback rules.
#include "sections.h"

void writeFeedbackBoxes(ExportRun&, PageState&) {}

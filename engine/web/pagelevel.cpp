// Page-level elements of a question page: the cover and the results records, the rollover reset,
// the background picture, the question sound and the hidden frame that plays sounds.
#include "sections.h"

void writeCoverAndResults(ExportRun&, PageState&) {}
void writePreTestRecord(ExportRun&, PageState&) {}
void writeRolloverReset(ExportRun&, PageState&) {}
void writeBackgroundPicture(ExportRun&, PageState&) {}
void writeQuestionSound(ExportRun&, PageState&) {}
void writeSoundFrame(ExportRun&, PageState&) {}

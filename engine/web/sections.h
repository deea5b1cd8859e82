#pragma once
// The sections of the question page writer, one per kind of page content, and the test-level
// files. The frame (QuestionPageWriter) decides when each runs; a section appends its markup to
// the page (or to the page of a feedback box, PageState::place) and its entries to the per-test
// lists. Each lives in a file of its own.

#include "exportrun.h"
#include "pagestate.h"

#include <string>
#include <string_view>

// Page-level elements (pagelevel.cpp).
void writeCoverAndResults(ExportRun& run, PageState& page); // question page, multi-page mode
void writePreTestRecord(ExportRun& run, PageState& page);   // pre-test page, multi-page mode
void writeRolloverReset(ExportRun& run, PageState& page);
void writeBackgroundPicture(ExportRun& run, PageState& page);
void writeQuestionSound(ExportRun& run, PageState& page);
void writeSoundFrame(ExportRun& run, PageState& page);

// Feedback boxes and the page's feedback rules (feedbackboxes.cpp).
void writeFeedbackBoxes(ExportRun& run, PageState& page);

// One block of the current layer pass (shapes.cpp, texts.cpp, pictures.cpp). pictureIndex counts
// the picture blocks taken earlier in the same pass, of any layer.
void writeShape(ExportRun& run, PageState& page, const std::string& block);
void writeText(ExportRun& run, PageState& page, const std::string& block);
void writePicture(ExportRun& run, PageState& page, const std::string& block, int pictureIndex);
// The default start-test image of a pre-test page (pictures.cpp).
void writeStartTestImage(ExportRun& run, PageState& page);

void writeVideos(ExportRun& run, PageState& page);  // videos.cpp
void writeFields(ExportRun& run, PageState& page);  // fields.cpp
void writeButtons(ExportRun& run, PageState& page); // buttons.cpp: select and true/false buttons
void writeMenus(ExportRun& run, PageState& page);   // menus.cpp
void writeDrags(ExportRun& run, PageState& page);   // drags.cpp

// After the last page in multi-page mode: the control page, the results layout file, the
// settings page, a site file or a course package's manifest (testfiles.cpp).
void writeTestFiles(ExportRun& run, std::string_view testName);
// A SCORM package's schema files and manifest beside its Content folder (scormmanifest.cpp).
void writeScormManifest(ExportRun& run);

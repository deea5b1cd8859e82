#pragma once
// previewPage (job 600): the page that the job names becomes one web page, saved under a name
// the author chooses with its media in "ovresources/" beside it, and opened in the browser.

#include "jobdriver.h"

class PagePreviewJob final : public JobDriver {
public:
    // Always false: nothing follows a preview.
    bool run(TMainForm& engine, int unused) override;
};

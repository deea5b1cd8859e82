#pragma once
// previewQuestion (job 500): the page that the job names becomes a one-page question bank with
// the default test settings, the navigation buttons off and the preview mark, written to
// "ovLightdeck/singleq.ovb" in the private runtime folder (replaced by every preview) and
// opened in the exam program.

#include "jobdriver.h"

class QuestionPreviewJob final : public JobDriver {
public:
    // Always false: nothing follows a preview.
    bool run(TMainForm& engine, int unused) override;
};

#pragma once
// makeContentsCD: the driver of the contents of a course (kinds 101 to 104). A contents page is
// made from a question page, the suite's own or the author's, and written beside the course's
// tests: a web page listing the web tests below it (101, 103), or a contents program, the exam
// program carrying a bank of that page whose list names the banks below it (102, 104). The folder
// then gets what a CD needs: the start program (web contents), the icon and AUTORUN.INF.

#include "jobdriver.h"

class ContentsJob final : public JobDriver {
public:
    static constexpr int webContents = 101;
    static constexpr int contentsProgram = 102;
    static constexpr int authorsWebContents = 103;
    static constexpr int authorsContentsProgram = 104;

    // Always false: the run ends with the contents.
    bool run(TMainForm& engine, int kind) override;
};

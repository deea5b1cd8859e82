#pragma once
// makeBank: the driver of the question bank (argument 5) and of the standalone test program
// (argument 6). It chooses the output file, resolves the job's pages, lets the exporter prepare
// them and write the bank, reports the pages it had to leave out, builds the standalone program
// from the exam program beside the engine, and at the end of the run offers to open the result.

#include "jobdriver.h"

#include <string>

class BankJob final : public JobDriver {
public:
    static constexpr int questionBank = 5;
    static constexpr int standaloneProgram = 6;

    // True when the job is done; false when the author stopped the run (a cancelled save dialog,
    // "No" to going on without missing files or to opening the result), or when no standalone
    // program can be made in this run because there is no exam program beside the engine.
    bool run(TMainForm& engine, int kind) override;
};

#pragma once
// The exam program as the engine's jobs use it: whether the one found at the start is there and
// new enough, and opening a bank in it, through the bank file type when the exam program was
// found that way, else by the launch file and the exam program beside the engine.

#include "filebytes.h"

#include <string>

class TMainForm;

namespace examstart {

// The first version of our exam program that reads launch files and standalone test programs.
inline constexpr int firstExamMajorVersion = 1;

// The exam program that the engine found exists and is new enough: the one beside the engine came
// with it (it need not have run yet); another's recorded version (the default value of
// "Software\Orvandel\All\Exam Version", major number before the first ".") is not below
// firstExamMajorVersion.
bool isUsable(TMainForm& engine);

// Opens bankPath in the exam program without waiting; when it cannot be started (or the launch
// file cannot be left), says so with engine text examNotStarted and the job has failed. Nothing happens when no exam
// program was found (the job has said so already).
void openBank(TMainForm& engine, const std::string& bankPath);

// The exam program beside the engine, which carries standalone programs. Says so with engine
// text 1142 when it is missing or the one found at the start is not usable; "" when it is missing,
// which refuses the job.
std::string programBeside(TMainForm& engine);

// Writes the standalone program target from the exam program examProgram, the exam section of the
// run's language file and the bank at bankPath (standaloneprogram::write).
filebytes::WriteResult writeProgram(TMainForm& engine, const std::string& examProgram, const std::string& bankPath,
                                    const std::string& target);

} // namespace examstart

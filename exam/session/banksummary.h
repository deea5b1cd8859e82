#pragma once
// What the exam window shows of an opened bank until its pages can be shown: the test's name
// (the bank's file name when it has none), its numbers of question and pre-test pages and the
// media taken out of it, each under its language text (175 to 177).

#include "examstate.h"

#include <string>

namespace banksummary {

std::string text(const ExamState& state);

} // namespace banksummary

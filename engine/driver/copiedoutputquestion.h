#pragma once
// What the engine tells the author when an output is to take the place of a copy of an earlier
// one (StagedOutput): the question, No first, that names how many files and folders go and lists
// each of them, and why an output did not take its place: the author's No, the files that keep
// the folder the author's, each named, or the file that keeps it from being known as a copy.

#include "outputfolder.h"

#include <QString>

#include <string_view>

class TMainForm;

namespace copiedoutputquestion {

// A name as the file system gives it, shown so that no two names read alike: UTF-8 as it reads,
// and each byte that is no part of UTF-8 (a name written in another encoding) or a control
// character (a line break would split the name) as "\x" and its two hexadecimal digits.
QString shownName(std::string_view name);

// Asks the author in the engine's message dialog.
outputfolder::MayReplaceCopy asker(TMainForm& engine);

// Says why a folder did not take an output, and notes how the job ended: cancelled after the
// author's No, failed otherwise.
void showNotPlaced(TMainForm& engine, const outputfolder::Result& result);

} // namespace copiedoutputquestion

#pragma once
// The name File > Save Results proposes for a finished test's results file: the candidate's name
// and the test's, "Jane Smith - Rivers of Europe.ovr"; either alone when the other is unknown,
// "Results.ovr" when both are. Without the candidate's name (a test that asks for none) the date
// and time of the finish follow, "Rivers of Europe 2026-12-15 14-32-07.ovr", so candidates who
// take the test one after another on one computer are each offered a name of their own. What a
// file name cannot hold or what would lead out of its folder ("/", "\", control characters, the
// characters Windows refuses, leading dots) becomes blanks, and runs of blanks one; each name is
// cut to 80 bytes.

#include <string>
#include <string_view>

// finishStamp: the finish as "yyyymmddhhnnss"; without a stamp of that form no time is added.
std::string proposedResultsName(std::string_view candidate, std::string_view test, std::string_view finishStamp);

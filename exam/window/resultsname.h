#pragma once
// The name File > Save Results proposes for a finished test's results file: the candidate's name
// and the test's, "Jane Smith - Rivers of Europe.ovr"; either alone when the other is unknown,
// "Results.ovr" when both are. What a file name cannot hold or what would lead out of its folder
// ("/", "\", control characters, the characters Windows refuses, leading dots) becomes blanks, and
// runs of blanks one; each name is cut to 80 bytes.

#include <string>
#include <string_view>

std::string proposedResultsName(std::string_view candidate, std::string_view test);

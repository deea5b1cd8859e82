#pragma once
// The settings of an expert review: the reviewer sees every answer, result and feedback, may
// move freely, save and print, and meets no exam, time limit, random order, shuffle or pop-up.
// The bank, web and contents jobs apply them when the run is an expert review, right after the
// creation dates are stamped into the job text.

#include <string>

// Sets the 16 review options to "1", then the 16 exam options to "0", each in its fixed order.
void setReviewSettings(std::string& jobText);

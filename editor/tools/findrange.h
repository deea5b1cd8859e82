#pragma once
// The page windows a search or a Replace All of the find window covers.

#include <optional>
#include <vector>

class ToolHost;
class ToolPage;

// By SearchExtent: 0 the active page window (none when no page is open), 1 every open page
// window, 2 those whose file is exactly one of the current test list's pages; all in the main
// window's order. Range 2 without a current list tells the author (language text 427, with the
// help page on making a test list) and gives nothing.
std::optional<std::vector<ToolPage*>> pagesInRange(ToolHost& host, int extent);

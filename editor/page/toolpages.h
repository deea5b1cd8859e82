#pragma once
// The page windows (PageWindows) as the tool windows take them.

#include "toolpage.h"

#include <vector>

class PageWindows;

// The page windows as the tools take them, in window order; the one being edited (nullptr when
// none is open); whether page is still one of them.
std::vector<ToolPage*> toolPages(const PageWindows& pages);
ToolPage* activeToolPage(const PageWindows& pages);
bool isOpenPage(const PageWindows& pages, const ToolPage* page);

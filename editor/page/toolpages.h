#pragma once
// The page windows (PageWindows) as the tool windows take them.

#include "toolpage.h"

#include <functional>
#include <string>
#include <vector>

class PageWindows;

// The page windows as the tools take them, in window order; the one being edited (nullptr when
// none is open); whether page is still one of them.
std::vector<ToolPage*> toolPages(const PageWindows& pages);
ToolPage* activeToolPage(const PageWindows& pages);
bool isOpenPage(const PageWindows& pages, const ToolPage* page);

// The page's object that shows the document object at model while that object exists at the
// page's current step; nullptr for one deleted, or let go by the document, since a tool found it.
ovObject* existingObjectShowing(ToolPage& page, const DocumentObject* model);
// The page's objects of kind that exist at its current step and whose text passes (all without
// passes), in slot order: gathered before the caller shows anything on them, since what that
// stores may open a step that lets objects of the document go.
std::vector<ovObject*> existingObjectsOf(ToolPage& page, KindIndex kind,
                                         const std::function<bool(const std::string& props)>& passes = {});

#pragma once
// Replace All in one page window: every occurrence of the search in the values SearchWhich
// covers, written straight into the objects' property texts, their working copies of entries and
// the page settings, with the few controls that show them refreshed. No undo step is recorded;
// the page counts as changed until it is saved, whatever is undone meanwhile.

#include "findscope.h"

#include <string>

class PageWindows;
class TMDIChild;

// The replacements made in the page; 0 for a page that is not open or not editable. The
// replacement holds no tag marker (the caller checked it); a value that would come to hold one
// is left as it is.
int replaceAllInPage(const PageWindows& pages, TMDIChild* page, const FindQuery& query, const std::string& replacement);

#pragma once
// Replace All in a page: every occurrence of the search in the values SearchWhich covers (the
// objects' texts, names and results texts, their list entries, the page's results text), made in
// the page's property texts as one step of its history, which one Undo takes back.

#include "findscope.h"

#include <string>

class PageDocument;
class PageWindows;
class ToolPage;

// The replacements made in the document's texts, in no step of its own (the caller makes the
// change one: PageDocument::step, or a page window's). The replacement holds no tag marker (the
// caller checked it); a value that would come to hold one is left as it is.
int replaceAllInTexts(PageDocument& document, const FindQuery& query, const std::string& replacement);

// The replacements made in one page window, as one step of its history; 0 for a page that is not
// open or not editable.
int replaceAllInPage(const PageWindows& pages, ToolPage* page, const FindQuery& query, const std::string& replacement);

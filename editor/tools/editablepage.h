#pragma once
// The page windows the find tools may work on, and how they leave a page before working on it.

class PageWindows;
class ToolPage;

// False for a window that is no longer open and for a page in the preview; a page in the text
// list or the feedback rules is switched to editing first (as by the Edit item, Pause1), and
// counts when it got there.
bool editablePage(const PageWindows& pages, ToolPage* page);

// For an editable page only: every selected object deselected, kind by kind (pictures, shapes,
// videos, buttons, texts, fields, drag items, menus, feedback boxes), each in slot order; edits
// pending in them are stored as steps of their own.
void deselectPage(const PageWindows& pages, ToolPage* page);

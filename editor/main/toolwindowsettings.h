#pragma once
// The stored places and states of the editor's tool windows: applied at start to the windows
// that exist, and written back at close for each window that exists. Controls of those windows
// are found by their names (the capture window's boxes, the find window's lists).

#include "editorforms.h"
#include "editorsettings.h"
#include "registry.h"

namespace toolwindowsettings {

// Step 5 to 7 of applying: window places in their order (a window whose place is unset is placed
// when first shown), the find lists, the capture window's settings and the preferences window's
// boxes.
void applyAtStart(const EditorForms& forms, const editorsettings::EditorValues& values,
                  const editorsettings::CommonValues& common);

// The editor key's values of each existing window (its visibility, its place once shown, the capture
// window's settings), written into the open key.
void writeAtClose(platform::Registry& registry, const EditorForms& forms);

// The find window's lists as "<s>" elements; false when the find window does not exist.
bool findLists(const EditorForms& forms, std::string& findStrings, std::string& replaceStrings);

} // namespace toolwindowsettings

#pragma once
// The editor's language lines applied to its windows: component lines to the fixed windows by
// name, and the kept component table to a page window.

#include "editorforms.h"
#include "languagefile.h"

#include <QWidget>

namespace languagewindows {

// One component line on the fixed windows: "FormCaption" captions the window of that name;
// any other property goes to the first component of that name in the main window, then the
// other forms in their lookup order.
void setComponentText(QWidget* mainWindow, const EditorForms& forms, const languagefile::ComponentLine& line);

// Every row of the component table on one window (a page window) that owns such a component.
void applyLanguageToForm(QWidget* form, const std::vector<languagefile::ComponentLine>& table);

} // namespace languagewindows

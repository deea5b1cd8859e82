/*
 * Routes the translated text of language lines to live widgets. Window captions go by window name
 * through a fixed list, while other properties go through a component search across the main
 * window and the fixed forms. A page window takes the whole table instead, row by row.
 */
#include "languagewindows.h"

#include "componenttext.h"

namespace languagewindows {

void setComponentText(QWidget* mainWindow, const EditorForms& forms, const languagefile::ComponentLine& line)
{
    if (line.property == "FormCaption") {
        static constexpr std::string_view captioned[] = {
            "AboutBox", "OKBottomDlg", "OutputOptions", "Test",   "ExportChoice", "ovSpell",
            "ovPWord",  "TemplateDialog", "Inspector", "Simple", "ColourWin",    "Character",
            "History",  "ovDlg",       "ovPref",        "ovPageOptions", "ovCapture"};
        // A name outside this list changes nothing: a FormCaption line for "ovFind" is dropped,
        // although ovFind is searched for components below.
        for (const std::string_view name : captioned)
            if (name == line.component)
                componenttext::setWindowCaption(forms.form(name), line.text);
        return;
    }
    std::vector<QWidget*> windows{mainWindow};
    for (QWidget* form : forms.named({"Inspector", "Simple", "ColourWin", "Test", "ExportChoice", "ovFind",
                                      "ovCapture", "ovPWord", "ovSpell", "OKBottomDlg", "TemplateDialog",
                                      "AboutBox", "History", "OutputOptions", "ovPref", "ovPageOptions",
                                      "Character", "ovDlg"}))
        windows.push_back(form);
    componenttext::setComponentProperty(componenttext::findInWindows(windows, line.component), line.property,
                                        line.text);
}

void applyLanguageToForm(QWidget* form, const std::vector<languagefile::ComponentLine>& table)
{
    // Rows whose component this form lacks are skipped. Rows run in table order, so a later row
    // for the same property is applied last.
    for (const languagefile::ComponentLine& row : table)
        if (QObject* component = componenttext::findComponent(form, row.component))
            componenttext::setComponentProperty(component, row.property, row.text);
}

} // namespace languagewindows

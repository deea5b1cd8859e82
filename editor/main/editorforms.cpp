/*
 * Looks up the editor's forms by name, singly or as a list, with named() calling form() for each
 * entry.
 */
#include "editorforms.h"

QWidget* EditorForms::form(std::string_view name) const
{
    // The table is filled from the members on each call, so a form built since the last call is
    // found.
    const std::pair<std::string_view, QWidget*> forms[] = {
        {"Inspector", Inspector},   {"OKBottomDlg", OKBottomDlg},     {"Test", Test},
        {"OutputOptions", OutputOptions}, {"TemplateDialog", TemplateDialog}, {"History", History},
        {"ovFind", ovFind},         {"ovSpell", ovSpell},             {"ovDlg", ovDlg},
        {"ovPref", ovPref},         {"Simple", Simple},               {"Character", Character},
        {"ovPageOptions", ovPageOptions}, {"ExportChoice", ExportChoice}, {"ColourWin", ColourWin},
        {"ovPWord", ovPWord},       {"ovProg", ovProg},               {"ovCapture", ovCapture},
        {"AboutBox", AboutBox}};
    for (const auto& [formName, widget] : forms)
        if (formName == name)
            return widget;
    // An unknown name and a form not yet built give the same result.
    return nullptr;
}

std::vector<QWidget*> EditorForms::named(std::initializer_list<std::string_view> names) const
{
    std::vector<QWidget*> result;
    // Unknown names add a nullptr too, so result[i] always belongs to the i-th name.
    for (const std::string_view name : names)
        result.push_back(form(name));
    return result;
}

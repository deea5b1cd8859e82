// The Field tab's panel: an answer field's settings and its accepted answers.
#include "tinspector.h"

#include "answergrids.h"
#include "editormainwindow.h"
#include "fieldtabsheet.h"
#include "panelfiller.h"
#include "tagtext.h"

namespace {

// Shown only when no style supplies the field's look.
constexpr std::string_view fieldLookControls[] = {
    "FieldFontNameLabel", "FieldFontName",   "FieldFontStyleLabel",  "FieldFontStyle",
    "FieldFontSizeLabel", "FieldFontSize",   "FieldFontColourLabel", "FieldFontColour",
    "FieldBackColourLabel", "FieldBackColour", "FieldBorder"};

constexpr LookPlace fieldPlacesBelowLook[] = {{"FieldBevel2", 278, 144},
                                         {"FieldEditTypeLabel", 290, 156},
                                         {"FieldEditType", 286, 152},
                                         {"FieldTargetGrid", 314, 180}};

} // namespace

void TInspector::showFieldSettings(const std::string& props)
{
    shown.shownFieldProps = props;
    const std::string& field = shown.shownFieldProps;
    const PanelFiller fill(*this, field);
    FieldTab->setEnabled(true);

    showTagInEdit(field, "FieldName", emptyValue);
    for (const char* edit : {"FieldLeft", "FieldTop", "FieldWidth", "FieldHeight"})
        fill.storedText(edit);
    showTagInEdit(field, "FieldInitialValue", emptyValue);
    fill.entry("FieldEditType", 0);
    fill.storedText("FieldMarkIfIncorrect");
    fill.storedText("FieldMarkIfNotSelected");
    showTagInEdit(field, "FieldResultsText", emptyValue);

    fill.entryByText("FieldFontName", "FieldFontName", "Verdana");
    fill.entryByText("FieldFontSize", "FieldFontSize", "10");
    fill.entry("FieldFontStyle", 0);

    fill.styleAndLook("FieldStyle", editorMainWindow().styleNames(), fieldLookControls, fieldPlacesBelowLook);

    fill.colour("FieldFontColour", "FieldFontColour", "clBlack");
    fill.colour("FieldBackColour", "FieldBackColour", "clWhite");
    fill.checkByNumber("FieldLockPosition", 0);
    fill.checkByNumber("FieldBorder", 1);

    fill.answerRows("FieldTargetGrid", answergrids::listRows(getTag(field, "fAnswers"), marking::fieldListTags));
}

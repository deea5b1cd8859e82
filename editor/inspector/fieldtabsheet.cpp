#include "fieldtabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// The look controls lie between the tops 140 and 276; FieldBevel2 and the controls under it
// move up by 134 when a style supplies the look.
const Control table[] = {
    {"FieldNameLabel", K::Label, {4, 2, 152, 14}},
    {"FieldName", K::FreeEdit, {4, 16, 152, 20}},
    {"FieldLeftLabel", K::Label, {4, 40, 38, 14}},
    {"FieldTopLabel", K::Label, {44, 40, 38, 14}},
    {"FieldWidthLabel", K::Label, {84, 40, 38, 14}},
    {"FieldHeightLabel", K::Label, {124, 40, 38, 14}},
    {"FieldLeft", K::NumberEdit, {4, 54, 36, 20}},
    {"FieldTop", K::NumberEdit, {44, 54, 36, 20}},
    {"FieldWidth", K::NumberEdit, {84, 54, 36, 20}},
    {"FieldHeight", K::NumberEdit, {124, 54, 32, 20}},
    {"FieldStyleLabel", K::Label, {4, 80, 40, 14}},
    {"FieldStyle", K::TextList, {44, 78, 112, 20}},
    {"FieldLockPosition", K::Check, {4, 102, 152, 18}},
    {"FieldFontNameLabel", K::Label, {4, 142, 40, 14}},
    {"FieldFontName", K::OwnList, {44, 140, 112, 20}},
    {"FieldFontSizeLabel", K::Label, {4, 166, 40, 14}},
    {"FieldFontSize", K::OwnList, {44, 164, 40, 20}, inspectorform::fontSizeEntries},
    {"FieldFontStyleLabel", K::Label, {4, 190, 40, 14}},
    {"FieldFontStyle", K::OwnList, {44, 188, 112, 20}, {}, 8},
    {"FieldFontColourLabel", K::Label, {4, 212, 74, 14}},
    {"FieldBackColourLabel", K::Label, {82, 212, 74, 14}},
    {"FieldFontColour", K::Colour, {4, 226, 74, 20}},
    {"FieldBackColour", K::Colour, {82, 226, 74, 20}},
    {"FieldBorder", K::Check, {4, 252, 152, 18}},
    {"FieldBevel2", K::Bevel, {4, 278, 152, 2}},
    {"FieldEditTypeLabel", K::Label, {4, 290, 50, 14}},
    {"FieldEditType", K::IndexList, {56, 286, 100, 20}, {}, 5},
    {"FieldTargetGrid", K::Grid, {4, 314, 152, 106}},
    {"FieldInitialValueLabel", K::Label, {4, 424, 152, 14}},
    {"FieldInitialValue", K::FreeEdit, {4, 438, 152, 20}},
    {"FieldMarkIfIncorrectLabel", K::Label, {4, 462, 74, 14}},
    {"FieldMarkIfNotSelectedLabel", K::Label, {82, 462, 74, 14}},
    {"FieldMarkIfIncorrect", K::MarkEdit, {4, 476, 74, 20}},
    {"FieldMarkIfNotSelected", K::MarkEdit, {82, 476, 74, 20}},
    {"FieldResultsTextLabel", K::Label, {4, 500, 152, 14}},
    {"FieldResultsText", K::ResultsMemo, {4, 514, 152, 30}},
};

} // namespace

FieldTabSheet::FieldTabSheet(QWidget* parent) : InspectorTab("FieldTab", parent)
{
    addControls(table);
}

#include "dragtabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// The look controls lie between the tops 140 and 272; DragBevel2 and the grid move up by 132
// when a style supplies the look.
const Control dragTable[] = {
    {"DragNameLabel", K::Label, {4, 2, 152, 14}},
    {"DragName", K::FreeEdit, {4, 16, 152, 20}},
    {"DragLeftLabel", K::Label, {4, 40, 38, 14}},
    {"DragTopLabel", K::Label, {44, 40, 38, 14}},
    {"DragWidthLabel", K::Label, {84, 40, 38, 14}},
    {"DragHeightLabel", K::Label, {124, 40, 38, 14}},
    {"DragLeft", K::NumberEdit, {4, 54, 36, 20}},
    {"DragTop", K::NumberEdit, {44, 54, 36, 20}},
    {"DragWidth", K::NumberEdit, {84, 54, 36, 20}},
    {"DragHeight", K::NumberEdit, {124, 54, 32, 20}},
    {"DragStyleLabel", K::Label, {4, 80, 40, 14}},
    {"DragStyle", K::TextList, {44, 78, 112, 20}},
    {"DragLockPosition", K::Check, {4, 102, 76, 18}},
    {"dragCanIntersect", K::Check, {82, 102, 74, 18}},
    {"DragFontNameLabel", K::Label, {4, 142, 40, 14}},
    {"DragFontName", K::OwnList, {44, 140, 112, 20}},
    {"DragFontSizeLabel", K::Label, {4, 166, 40, 14}},
    {"DragFontSize", K::OwnList, {44, 164, 40, 20}, inspectorform::fontSizeEntries},
    {"DragFontStyleLabel", K::Label, {4, 190, 40, 14}},
    {"DragFontStyle", K::OwnList, {44, 188, 112, 20}, {}, 8},
    {"DragFontColourLabel", K::Label, {4, 212, 74, 14}},
    {"DragColourLabel", K::Label, {82, 212, 74, 14}},
    {"DragFontColour", K::Colour, {4, 226, 74, 20}},
    {"DragColour", K::Colour, {82, 226, 74, 20}},
    {"DragBorder", K::Check, {4, 252, 152, 18}},
    {"DragBevel2", K::Bevel, {4, 274, 152, 2}},
    {"DragTargetGrid", K::Grid, {4, 282, 152, 112}},
    {"DragFileLabel", K::Label, {4, 400, 36, 14}},
    {"DragFileName", K::FileLabel, {40, 398, 76, 18}},
    {"dragFilePathAbsAdd", K::FileButton, {116, 398, 20, 18}},
    {"dragFilePathAbsMin", K::FileButton, {136, 398, 20, 18}},
    {"DragOverFileLabel", K::Label, {4, 420, 36, 14}},
    {"DragOverFileName", K::FileLabel, {40, 418, 76, 18}},
    {"dragOverFilePathAbsAdd", K::FileButton, {116, 418, 20, 18}},
    {"dragOverFilePathAbsMin", K::FileButton, {136, 418, 20, 18}},
    {"DragDownFileLabel", K::Label, {4, 440, 36, 14}},
    {"DragDownFileName", K::FileLabel, {40, 438, 76, 18}},
    {"dragDownFilePathAbsAdd", K::FileButton, {116, 438, 20, 18}},
    {"dragDownFilePathAbsMin", K::FileButton, {136, 438, 20, 18}},
    {"DragMarkIfNotSelectedLabel", K::Label, {4, 464, 100, 14}},
    {"DragMarkIfNotSelected", K::MarkEdit, {106, 462, 50, 20}},
    {"DragResultsTextLabel", K::Label, {4, 486, 152, 14}},
    {"DragResultsText", K::ResultsMemo, {4, 500, 152, 42}},
};

} // namespace

DragTabSheet::DragTabSheet(QWidget* parent) : InspectorTab("DragTab", parent)
{
    addControls(dragTable);
}

/*
 * Lays out the Video tab from one constant table, which the constructor hands to the base class.
 */
#include "videotabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// TInspector::showVideoSettings finds the edits, buttons and boxes by these names, so a name
// changed here must change there too. The numbers are left, top, width and height: the labels at
// top 2, 14 high, end where the edits at 16 begin.
const Control table[] = {
    {"VideoLeftLabel", K::Label, {4, 2, 38, 14}},
    {"VideoTopLabel", K::Label, {44, 2, 38, 14}},
    {"VideoWidthLabel", K::Label, {84, 2, 38, 14}},
    {"VideoHeightLabel", K::Label, {124, 2, 38, 14}},
    {"VideoLeft", K::NumberEdit, {4, 16, 36, 20}},
    {"VideoTop", K::NumberEdit, {44, 16, 36, 20}},
    {"VideoWidth", K::NumberEdit, {84, 16, 36, 20}},
    {"VideoHeight", K::NumberEdit, {124, 16, 32, 20}},
    {"VideoFileLabel", K::Label, {4, 42, 152, 14}},
    {"VideoFileName", K::FileLabel, {4, 56, 110, 18}},
    {"videoFilePathAbsAdd", K::FileButton, {116, 56, 20, 18}},
    {"videoFilePathAbsMin", K::FileButton, {136, 56, 20, 18}},
    {"videoShowControls", K::OwnCheck, {4, 80, 152, 18}},
    {"videoAutoStart", K::Check, {4, 100, 152, 18}},
    {"VideoLockPosition", K::Check, {4, 120, 152, 18}},
};

} // namespace

VideoTabSheet::VideoTabSheet(QWidget* parent) : InspectorTab("VideoTab", parent)
{
    addControls(table);
}

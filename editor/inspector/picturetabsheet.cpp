/*
 * Lays out the Picture tab from a constant table that the constructor hands to the base class. A
 * row gives a control's name, its kind and its rectangle as left, top, width and height. The names
 * are the link to the rest of the inspector: showPictureSettings finds the controls by them, and
 * bindPicker picks the handler of a file button by them. A renamed row therefore needs the same
 * change in both places.
 */
#include "picturetabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// File rows share one grid: the label runs from 4 to 114, the Add button from 116 to 136 and the
// Min button from 136 to 156, the right edge of the full-width rows. The four file blocks start 36
// apart, at 104, 140, 176 and 212.
const Control table[] = {
    {"PictureNameLabel", K::Label, {4, 2, 152, 14}},
    {"PictureName", K::FreeEdit, {4, 16, 152, 20}},
    {"PictureLeftLabel", K::Label, {4, 40, 38, 14}},
    {"PictureTopLabel", K::Label, {44, 40, 38, 14}},
    {"PictureWidthLabel", K::Label, {84, 40, 38, 14}},
    {"PictureHeightLabel", K::Label, {124, 40, 38, 14}},
    {"PictureLeft", K::NumberEdit, {4, 54, 36, 20}},
    {"PictureTop", K::NumberEdit, {44, 54, 36, 20}},
    {"PictureWidth", K::NumberEdit, {84, 54, 36, 20}},
    {"PictureHeight", K::NumberEdit, {124, 54, 32, 20}},
    {"PictureLayerLabel", K::Label, {4, 80, 40, 14}},
    {"PictureLayer", K::IndexList, {44, 78, 44, 20}, inspectorform::layerEntries},
    {"PictureLockPosition", K::Check, {92, 80, 64, 18}},
    {"PictureFileLabel", K::Label, {4, 104, 152, 14}},
    {"PictureFileName", K::FileLabel, {4, 118, 110, 18}},
    {"picFilePathAbsAdd", K::FileButton, {116, 118, 20, 18}},
    {"picFilePathAbsMin", K::FileButton, {136, 118, 20, 18}},
    {"PictureOverFileLabel", K::Label, {4, 140, 152, 14}},
    {"PictureOverFileName", K::FileLabel, {4, 154, 110, 18}},
    {"picOverFilePathAbsAdd", K::FileButton, {116, 154, 20, 18}},
    {"picOverFilePathAbsMin", K::FileButton, {136, 154, 20, 18}},
    {"PictureDownFileLabel", K::Label, {4, 176, 152, 14}},
    {"PictureDownFileName", K::FileLabel, {4, 190, 110, 18}},
    {"picDownFilePathAbsAdd", K::FileButton, {116, 190, 20, 18}},
    {"picDownFilePathAbsMin", K::FileButton, {136, 190, 20, 18}},
    {"PictureSoundLabel", K::Label, {4, 212, 152, 14}},
    {"PictureSoundFile", K::FileLabel, {4, 226, 110, 18}},
    {"picAudioAbsAdd", K::FileButton, {116, 226, 20, 18}},
    {"picAudioAbsMin", K::FileButton, {136, 226, 20, 18}},
    {"picPositionLabel", K::Label, {4, 250, 152, 14}},
    {"picPosition", K::IndexList, {4, 264, 152, 20}, {}, 4},
    {"picturebgLabel", K::Label, {4, 290, 74, 14}},
    {"picturebgColourLabel", K::Label, {82, 290, 74, 14}},
    {"picturebg", K::IndexList, {4, 304, 74, 20}, {}, 11},
    {"picturebgColour", K::Colour, {82, 304, 74, 20}},
    {"PicStyleLabel", K::Label, {4, 330, 152, 14}},
    {"PicStyle", K::TextList, {4, 344, 152, 20}},
    {"PictureLinkLabel", K::Label, {4, 372, 30, 14}},
    {"PictureLink", K::FreeEdit, {34, 370, 122, 20}},
    {"PictureLinkNewWindow", K::Check, {4, 394, 152, 18}},
};

} // namespace

PictureTabSheet::PictureTabSheet(QWidget* parent) : InspectorTab("PictureTab", parent)
{
    // The table has static storage, so its rows and their names stay valid for as long as the tab
    // exists.
    addControls(table);
}

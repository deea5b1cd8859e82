/*
 * Lays out the Question tab from a constant table, passed to the base class when the tab is
 * constructed. Rows hold a name, a kind and a rectangle, and some lists also bring their entries.
 * bindPicker sorts the file buttons by these names: the ones ending in "Min" remove a file,
 * "questionAudioAbsAdd" adds a sound, and the background, tick and cross Add buttons add a
 * picture.
 */
#include "questiontabsheet.h"

#include <array>

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// Entry 0 is the dash, so that an entry's index equals the number it shows: index 3 shows "3". An
// entry put in front would shift that match.
constexpr std::array<std::string_view, 11> selections{"-", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Rows are placed by hand, so a taller or added control means moving the tops below it. In the
// snap row the two pairs sit side by side: label from 4 and edit from 44 to 78, then label from 82
// and edit from 122 to 156.
const Control questionTable[] = {
    {"windowSizeLabel", K::Label, {4, 2, 152, 14}},
    {"windowSize", K::IndexList, {4, 16, 152, 20}},
    {"QuestionStyleLabel", K::Label, {4, 40, 152, 14}},
    {"QuestionStyle", K::IndexList, {4, 54, 152, 20}},
    // A colour without a name shows its value ("#FFF8D8"), which takes the whole width.
    {"bgColourLabel", K::Label, {4, 78, 152, 14}},
    {"bgColour", K::Colour, {4, 92, 152, 20}},
    {"bgPositionLabel", K::Label, {4, 116, 152, 14}},
    {"bgPosition", K::IndexList, {4, 130, 152, 20}, {}, 6},
    {"bgImageLabel", K::Label, {4, 154, 152, 14}},
    {"bgImageFile", K::FileLabel, {4, 168, 110, 18}},
    {"bgFilePathAbsAdd", K::FileButton, {116, 168, 20, 18}},
    {"bgFilePathAbsMin", K::FileButton, {136, 168, 20, 18}},
    {"TickLabel", K::Label, {4, 190, 152, 14}},
    {"TickGraphic", K::FileLabel, {4, 204, 110, 18}},
    {"tickFileAbsAdd", K::FileButton, {116, 204, 20, 18}},
    {"tickFileAbsMin", K::FileButton, {136, 204, 20, 18}},
    {"CrossLabel", K::Label, {4, 226, 152, 14}},
    {"CrossGraphic", K::FileLabel, {4, 240, 110, 18}},
    {"crossFileAbsAdd", K::FileButton, {116, 240, 20, 18}},
    {"crossFileAbsMin", K::FileButton, {136, 240, 20, 18}},
    {"QuestionSoundLabel", K::Label, {4, 262, 152, 14}},
    {"QuestionSoundFile", K::FileLabel, {4, 276, 110, 18}},
    {"questionAudioAbsAdd", K::FileButton, {116, 276, 20, 18}},
    {"questionAudioAbsMin", K::FileButton, {136, 276, 20, 18}},
    {"numSelectionsLabel", K::Label, {4, 302, 104, 14}},
    {"numSelections", K::IndexList, {108, 298, 48, 20}, selections},
    {"qFinishLabel", K::Label, {4, 322, 152, 14}},
    {"qFinish", K::IndexList, {4, 336, 152, 20}, {}, 6},
    {"isPreTest", K::Check, {4, 360, 152, 18}},
    {"ResultsTextLabel", K::Label, {4, 382, 152, 14}},
    {"ResultsText", K::ResultsMemo, {4, 396, 152, 44}},
    {"xSnapLabel", K::Label, {4, 448, 40, 14}},
    {"xSnap", K::NumberEdit, {44, 444, 34, 20}},
    {"ySnapLabel", K::Label, {82, 448, 40, 14}},
    {"ySnap", K::NumberEdit, {122, 444, 34, 20}},
    {"gridColourLabel", K::Label, {4, 468, 152, 14}},
    {"gridColour", K::Colour, {4, 482, 152, 20}},
    {"ShowGrid", K::OwnCheck, {4, 506, 152, 18}},
    {"SnapToGrid", K::OwnCheck, {4, 526, 152, 18}},
};

} // namespace

QuestionTabSheet::QuestionTabSheet(QWidget* parent) : InspectorTab("QuestionTab", parent)
{
    addControls(questionTable);
}

#include "feedbacktabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

const Control feedbackTable[] = {
    {"FeedbackList", K::Grid, {4, 4, 152, 150}},
    {"FeedbackNameLabel", K::Label, {4, 158, 152, 14}},
    {"FeedbackName", K::FreeEdit, {4, 172, 152, 20}},
    {"FeedbackLeftLabel", K::Label, {4, 196, 38, 14}},
    {"FeedbackTopLabel", K::Label, {44, 196, 38, 14}},
    {"FeedbackWidthLabel", K::Label, {84, 196, 38, 14}},
    {"FeedbackHeightLabel", K::Label, {124, 196, 38, 14}},
    {"FeedbackLeft", K::NumberEdit, {4, 210, 36, 20}},
    {"FeedbackTop", K::NumberEdit, {44, 210, 36, 20}},
    {"FeedbackWidth", K::NumberEdit, {84, 210, 36, 20}},
    {"FeedbackHeight", K::NumberEdit, {124, 210, 32, 20}},
    {"FeedbackLockPosition", K::Check, {4, 234, 152, 18}},
    {"FeedbackStyleLabel", K::Label, {4, 256, 152, 14}},
    {"FeedbackStyle", K::IndexList, {4, 270, 152, 20}, {}, 4},
    {"FeedbackColorLabel", K::Label, {4, 294, 152, 14}},
    {"FeedbackColor", K::Colour, {4, 308, 152, 20}},
    {"FBStyleLabel", K::Label, {4, 332, 152, 14}},
    {"FBStyle", K::IndexList, {4, 346, 152, 20}},
    {"FeedbackSubStyleLabel", K::Label, {4, 370, 152, 14}},
    {"FeedbackSubStyle", K::TextList, {4, 384, 152, 20}},
    {"FeedbackSoundLabel", K::Label, {4, 408, 152, 14}},
    {"FeedbackSoundFile", K::FileLabel, {4, 422, 110, 18}},
    {"FeedbackAudioAbsAdd", K::FileButton, {116, 422, 20, 18}},
    {"FeedbackAudioAbsMin", K::FileButton, {136, 422, 20, 18}},
};

} // namespace

FeedbackTabSheet::FeedbackTabSheet(QWidget* parent) : InspectorTab("FeedbackTab", parent)
{
    addControls(feedbackTable);
}

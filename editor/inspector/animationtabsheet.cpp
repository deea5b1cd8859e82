#include "animationtabsheet.h"

#include <array>

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

constexpr std::array<std::string_view, 14> seconds{"0.01", "0.1", "0.5", "0.75", "1", "1.5", "2",
                                                   "3",    "4",   "5",   "6",    "7", "8",   "9"};

// AnPopup and AnSeconds stay hidden until a step row is edited; they are then placed over its
// cells.
const Control table[] = {
    {"AnimGrid", K::Grid, {4, 4, 152, 400}},
    {"AnPopup", K::OwnList, {0, 0, 85, 20}},
    {"AnSeconds", K::EditableList, {0, 0, 45, 20}, seconds},
};

} // namespace

AnimationTabSheet::AnimationTabSheet(QWidget* parent) : InspectorTab("AnimationTab", parent)
{
    addControls(table);
    control("AnPopup")->hide();
    control("AnSeconds")->hide();
}

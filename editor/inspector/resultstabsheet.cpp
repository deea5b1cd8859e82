/*
 * Builds the Results tab from a single row, a read-only memo 152 wide and 536 high.
 */
#include "resultstabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

const Control resultsTable[] = {
    {"Results", K::ReadOnlyMemo, {4, 4, 152, 536}},
};

} // namespace

ResultsTabSheet::ResultsTabSheet(QWidget* parent) : InspectorTab("ResultsTab", parent)
{
    addControls(resultsTable);
}

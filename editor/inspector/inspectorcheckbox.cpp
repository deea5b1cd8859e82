/*
 * Replaces Qt's click cycle, which would carry a grey box on to ticked.
 */
#include "inspectorcheckbox.h"

void InspectorCheckBox::nextCheckState()
{
    if (checkState() == Qt::PartiallyChecked)
        return;
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

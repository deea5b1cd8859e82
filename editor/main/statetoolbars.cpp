// The main window's tool bars follow the state of the active page: the marking buttons in the
// preview, the creation buttons in editing, the text list's fonts in the text and rules states.
#include "tmainform.h"

#include "pagestate.h"

void TMainForm::showToolbarsForState(int state)
{
    if (!resource.PMark || !resource.Create || !resource.TextEd || !pages || !pages->activePage())
        return;
    resource.Create1->setEnabled(true);
    resource.PMark->setVisible(state == pagestate::preview);
    resource.Create->setVisible(state == pagestate::editing);
    resource.TextEd->setVisible(state == pagestate::textList || state == pagestate::feedback);
    for (QToolButton* button : resource.creationButtons)
        button->setEnabled(state == pagestate::editing);
    for (QToolButton* button : resource.markingButtons)
        button->setEnabled(state == pagestate::preview);
}

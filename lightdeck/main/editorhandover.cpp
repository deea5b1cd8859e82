// The page being edited handed to the editor.
#include "tmainform.h"

void TMainForm::OpenQuestionInEditor()
{
    if (model.currentSet < 0 || model.currentQuestion < 0)
        return;
    // The editor reads the page from its file: the file holds every edit made here.
    saveQuestion();
}

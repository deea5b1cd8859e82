#include "lightdeckforms.h"

#include "tmainform.h"
#include "tovdlg.h"
#include "tovprog.h"

void createForms(TMainForm& mainForm)
{
    LightdeckForms& forms = mainForm.forms;
    forms.ovDlg = new TovDlg(&mainForm, TovDlg::Picture::AlwaysShown);
    forms.ovProg = new TovProg(&mainForm);
    forms.ovDlg->setProgressWindow(forms.ovProg);
}

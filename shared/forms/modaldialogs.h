#pragma once
// The programs' own modal forms (the editor's template chooser, the engine's SCORM details) shown
// through one seam, so tests answer them and no test waits for a person. Message dialogs and
// file dialogs have their own seams (TovDlg, DialogComponent).

class QDialog;

class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;
    // Shows the form modally and returns its result.
    virtual int showModal(QDialog& form) = 0;
};

// The seam in use: the form's own exec unless a test installed another.
ModalDialogs& modalDialogs();
void setModalDialogs(ModalDialogs* replacement);

#pragma once
// The editor's modal choosers behind one seam: the file dialogs of the page windows and the main
// window, and any modal form (the template chooser). Tests install answers of their own, so no
// test waits for a person.

#include <string>
#include <vector>

class DialogComponent;
class QDialog;

class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;
    // The file chosen in a save dialog that starts in folder; "" when cancelled.
    virtual std::string saveFileName(const DialogComponent& dialog, const std::string& folder) = 0;
    // The existing files chosen in an open dialog; none when cancelled.
    virtual std::vector<std::string> openFileNames(const DialogComponent& dialog, const std::string& folder) = 0;
    // Shows the form modally and returns its result.
    virtual int showModal(QDialog& form) = 0;
};

// The seam in use: the Qt dialogs unless a test installed others.
ModalDialogs& modalDialogs();
void setModalDialogs(ModalDialogs* replacement);

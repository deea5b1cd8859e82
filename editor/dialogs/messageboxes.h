#pragma once
// The editor's message dialog as the main window uses it: a text shown with OK, Yes/No/Cancel
// or Yes/No. Every question goes through here, so tests answer it and no test waits for a
// person.

#include <string>

class MessageBoxes {
public:
    // Modes and results as the suite's message dialog has them.
    static constexpr int modeOk = 0, modeYesNoCancel = 1, modeYesNo = 2, modeNotice = 3;
    static constexpr int resultOk = 1, resultCancel = 2, resultYes = 6, resultNo = 7;

    virtual ~MessageBoxes() = default;
    // Shows text (8-bit, current code page) under the program's own title (messageTitle) and
    // returns the modal result (0 for a notice).
    int showMessageBox(const std::string& text, int mode, int defaultButton);

protected:
    virtual int show(const std::string& title, const std::string& text, int mode, int defaultButton) = 0;
};

class QWidget;
class TovDlg;

// The editor's message dialog behind the seam; its caption is the title.
class DialogMessageBoxes final : public MessageBoxes {
public:
    explicit DialogMessageBoxes(TovDlg& dialog) : dialog(dialog) {}

protected:
    int show(const std::string& title, const std::string& text, int mode, int defaultButton) override;

private:
    TovDlg& dialog;
};

// The message boxes in use: plain Qt boxes unless a test installed others.
MessageBoxes& messageBoxes();
void setMessageBoxes(MessageBoxes* replacement);

// The title of every message box of the program (8-bit): the caption that the language gives
// the main window's message dialog, else, before it has one, the program's name.
std::string messageTitle();
// The main window's message dialog, whose caption titles the messages (not owned; it may go first).
void setMessageDialog(QWidget* dialog);

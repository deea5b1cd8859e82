/*
 * Puts the main form behind the ServerClientWindow interface, so that code using the interface
 * needs no knowledge of TMainForm. Forward declarations suffice because the form is held by
 * reference and the widgets are only pointed to.
 */
#pragma once
// The exam window as the server client sees it: each call handed to the main form's own member
// of that name.

#include "serverclientwindow.h"

class QAction;
class QWidget;
class TMainForm;

class MainFormServerWindow final : public ServerClientWindow {
public:
    explicit MainFormServerWindow(TMainForm& form) : form(form) {}

    RunPhase phase() const override;
    void resultsKept() override;
    const std::vector<std::string>& contentRecords() const override;
    void resetTest() override;
    bool openBank(const std::string& path) override;
    void reenableStart() override;
    void buildServerMenus(const std::string& contentRecordList) override;
    void removeServerMenus() override;
    void showServerPage(const std::string& selector) override;
    void freeServerPage() override;
    bool enableGoBack(bool on) override;
    void setCaption(const std::string& caption) override;
    void setConnectCaption(const std::string& caption) override;
    void showCommand(Command command, bool shown) override;
    void enableCommand(Command command, bool enabled) override;
    void closeWindow() override;

private:
    // Null for a command that is not a button; the caller then turns to action().
    QWidget* control(Command command) const;
    QAction* action(Command command) const;

    // Borrowed, not owned: the form has to outlive this object.
    TMainForm& form;
};

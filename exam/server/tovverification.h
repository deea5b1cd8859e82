#pragma once
// The verifier window ("ovVerification"): before a content that needs a supervisor's consent
// starts, a supervisor types a user name and password, or the session password, and Enter lets
// the start go on; Cancel ends it. Every box is masked: a supervisor types beside the candidate.
//
// Every showing passes through one seam, setModalHook, so tests type and click while it is on
// screen and never wait for a person.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class TovVerification : public QDialog {
    Q_OBJECT
public:
    explicit TovVerification(QWidget* mainForm);

    // Shown modally, centred on the main window (as a dialog is over its parent); Accepted when
    // Enter closed it.
    int ShowModal();
    // Called with the window once it is on screen modally; a hook that leaves it open has it
    // cancelled. An empty function removes the hook.
    static void setModalHook(std::function<void(TovVerification&)> hook);

    void FormShow();
    // Enter in the user name goes on to its password.
    void UsernameFKeyDown(int key);
    // Enter in either password box closes with OK.
    void FinishedFKeyDown(int key);
    void EnterButton() { accept(); }
    void CancelButton() { reject(); }

    QLabel* verExplanation;
    QLabel* verUsernameLabel;
    QLabel* verPasswordLabel;
    QLabel* verORLabel;
    QLabel* verSessionIDLabel;
    QLineEdit* verUsername;
    QLineEdit* verPassword;
    QLineEdit* vervPassword;
    QPushButton* verCancelB;
    QPushButton* verEnterB;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

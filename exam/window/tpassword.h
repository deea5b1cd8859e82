#pragma once
// The bank password prompt ("TPassword"): shown before a test whose bank has a password, kept for
// the program's lifetime, and remembering every password accepted in this run so that a bank
// with the same password is not asked for again.
//
// The password travels in the bank's settings and the check is made here: it keeps a casual
// candidate out and protects nothing from someone who can decode a bank. What was accepted
// stays in memory only.
//
// Every showing passes through one seam, setModalHook, so tests type and click while it is on
// screen and never wait for a person.

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;
class QTimer;

class TPassword : public QDialog {
    Q_OBJECT
public:
    // How long a wrong password holds the prompt before the candidate is told.
    static constexpr int wrongPasswordPause = 1200;

    // wrongPassword tells the candidate, waiting for OK (the main window's message 99).
    TPassword(QWidget* mainForm, std::function<void()> wrongPassword);

    // A password as it is compared: double quotes removed, blanks collapsed and trimmed, lower
    // case of the language's code page.
    static std::string comparable(std::string_view password);
    // The password (as the bank stores it) was accepted before in this run.
    bool remembers(std::string_view password) const;

    // Asks for stored, the bank's password; Accepted once the candidate typed it.
    int ShowModal(const std::string& stored);
    static void setModalHook(std::function<void(TPassword&)> hook);

    void FormShow();
    void PasswordEnterButtonClick();
    void PasswordCancelButtonClick() { reject(); }
    // The end of the pause after a wrong password.
    void PauseTimerTimer();

    QLineEdit* BankPassword;
    QPushButton* PasswordEnterButton;
    QPushButton* PasswordCancelButton;
    QTimer* PauseTimer;
    // "<p>" + password + "</p>" for each accepted password, in comparable form.
    std::string enteredPasswords;

private:
    std::function<void()> wrongPassword;
    std::string storedPassword;
};

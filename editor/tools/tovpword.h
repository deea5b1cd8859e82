#pragma once
// The page password window (TovPWord, form ovPWord), one per program, created at start. In check
// mode it asks for the password of a protected page being opened; in set mode for a new password
// that the caller gives to one or all open pages. Every password it accepts or takes joins the
// caller's remembered passwords in front, as "<p>" password "</p>" (no limit, repeats kept), and
// the drop-down's list of the run's passwords (newest first, at most 20).
//
// The page password keeps authors from editing a page by accident; it is no security.

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TovPWord final : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;
    // The drop-down keeps this many of the run's passwords.
    static constexpr int mostListed = 20;

    // remembered: the caller's run of "<p>" password "</p>" elements, newest first; it must
    // outlive the window.
    TovPWord(QWidget* owner, std::string& remembered);

    // Check mode, for the page pageName whose ovpsswrd holds stored (a digest, or an older page's
    // plain password): shown modally; 1 only after a password that opens the page, 2 on Cancel.
    int askPagePassword(const std::string& stored, const std::string& pageName);
    // Set mode, for the page pageName ("" for every open page): shown modally with an empty
    // drop-down text; 1 (OK, an empty text too) or 2.
    int setPagePassword(const std::string& pageName);
    // After 1: the password that opened the page or the new one, without blanks at either end
    // (8-bit).
    const std::string& enteredPassword() const { return accepted; }

    // OK and Enter: check mode closes with 1 after a password that opens the page, else shows
    // language text 499; set mode takes the text and closes with 1.
    void EnterCall();
    // Any key in the check mode's edit empties the warning.
    void ovPWordPWordTxtKeyDown();

    // What the window asks, and for which page.
    QLabel* PromptLabel;
    // Set mode: that letter case and blanks around the password do not count.
    QLabel* CaseNote;
    QLabel* Warning;
    QPushButton* ovPWordYes;
    QPushButton* ovPWordCancel;
    QComboBox* ovPWordPWordCB;
    QLineEdit* ovPWordPWordTxt;

    // The stored value that check mode compares with.
    std::string expectedPassword;
    // The program's language texts: after a wrong password, the prompts of check mode and of set
    // mode for one page and for every open page, and the note of set mode (the editor's numbers;
    // a program whose texts are numbered otherwise maps them to its own).
    int wrongPasswordText = 499;
    static constexpr int openPromptText = 591, protectPagePromptText = 592, protectAllPromptText = 593,
                         caseNoteText = 594;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int showCentred();
    // The text of the mode's box without blanks at either end.
    std::string typedPassword() const;
    std::string text(int n) const;
    void remember(const std::string& password);

    std::string& rememberedPasswords;
    std::string accepted;
};

#pragma once
// The message dialog of every windowed program (one instance, "ovDlg"): a modal box with OK,
// Yes/No/Cancel or Yes/No, or a modeless OK notice. Texts of 300 characters or more scroll in
// a read-only memo instead of the label; a list below a text makes the dialog as large as the
// list needs and the screen allows. A modal message refuses nested calls (result 0).
//
// Every modal message passes through one seam, setModalHook, so tests answer it (click a
// button, type a key) while it is on screen, and never wait for a person.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QTextEdit;
class TovProg;
class TzColorBtn;

class TovDlg : public QDialog {
    Q_OBJECT
public:
    // Modal results.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    // Modes of showMessageBox.
    static constexpr int modeOk = 0;
    static constexpr int modeYesNoCancel = 1;
    static constexpr int modeYesNo = 2;
    static constexpr int modeNotice = 3; // OK, modeless

    // Default buttons.
    static constexpr int defaultYes = 1;
    static constexpr int defaultNo = 2;
    static constexpr int defaultCancel = 3;

    // The editor hides the background picture when its configuration text holds
    // "<hideowlindialog>1</hideowlindialog>"; the other programs always show it.
    enum class Picture { AlwaysShown, ByConfiguration };

    // ByConfiguration reads the installed main window's configuration text.
    explicit TovDlg(QWidget* owner = nullptr, Picture picture = Picture::AlwaysShown);
    ~TovDlg() override;

    // Shows text (8-bit, current code page). Returns the modal result, or 0 for the modeless
    // mode and while a modal message is already open (then nothing is shown).
    int showMessageBox(const std::string& text, int mode, int defaultButton);
    // showMessageBox with lines below the text (8-bit, current code page), each whole on a line of
    // its own in a list that scrolls, in a dialog as large as they need and the screen allows: a
    // question about many files names each of them so that it can be read.
    int showListMessage(const std::string& text, const QStringList& lines, int mode, int defaultButton);
    // showMessageBox with the main window's language text n.
    int showLanguageMessage(int n, int mode, int defaultButton);

    // The progress window to hide before a message is shown.
    void setProgressWindow(TovProg* progress);

    bool isBusy() const { return busy; }
    // The number of the message that showMessageBox shows next, counting every message shown, so
    // that a caller can close its own message later (closeMessage) and never another one.
    std::uint64_t nextMessage() const { return shownMessages + 1; }
    // Closes message number when it is still on screen: a modal one answered 0, a notice hidden.
    void closeMessage(std::uint64_t number);
    QTextEdit* memo() const { return longText.get(); }
    // What the message shows: its text, and its list or memo below it.
    QString shownText() const;

    // Called with the dialog once each modal message is on screen; a hook that leaves the
    // message open has it closed with result 0. An empty function removes the hook.
    static void setModalHook(std::function<void(TovDlg&)> hook);

    // Controls, named as the language files know them.
    TzColorBtn* DlgYes;
    TzColorBtn* DlgNo;
    TzColorBtn* DlgCancel;
    QLabel* ovMessage;
    TzColorBtn* DlgOK;
    QLabel* Background;

    // Set by a caller before a message that has its own help page: 1 test creation, 2 text
    // areas, 3 videos, 4 drag items, anything else the general page. Cleared on hiding. F1 is
    // the program's own (the editor's key hook reads this number); the dialog leaves it alone.
    int helpTopic = 0;

    // Click handler of the four buttons (of DlgOK only in the modal modes).
    void ModalCall(QObject* sender);
    // Deactivation handler; also DlgOK's click handler in the modeless mode.
    void HideWindow();
    // Answers a modal message by the first letter of a visible button's caption; false when no
    // button matches.
    bool FormKeyPress(QChar key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    int present(int mode, int defaultButton);
    void placeOnScreen();
    // The dialog's size, the message's height above the list and the buttons' strip at the bottom.
    void useLayout(QSize client, int messageHeight);
    void showText(const std::string& text);
    void showList(const QString& text, const QStringList& lines);
    // A new memo in place of the last: read only, never focused, in the message's font.
    void newMemo();
    void place(TzColorBtn* button, int left);
    void placeButtons(int mode, int defaultButton);
    void runModalHook();

    std::unique_ptr<QTextEdit> longText;
    bool busy = false;
    std::uint64_t shownMessages = 0;
    QPointer<TovProg> progressWindow;
    bool okHidesWindow = false; // DlgOK's click runs HideWindow (modeless) or ModalCall
    QPoint buttonShift;         // of the buttons from their place in the dialog's own size
};

// The message dialog, driven offscreen: which control shows the text, which button has the
// focus, how keys answer, the refusal of nested messages, and the modeless notice that goes
// away when the program's main window is activated. Every modal message is answered by a hook.
#include "tovdlg.h"

#include "keptpictures.h"
#include "testmainwindow.h"
#include "tovprog.h"
#include "tzcolorbtn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Answers each modal message with answer(dialog), for the lifetime of the guard.
class ModalAnswer {
public:
    // The hook is static, so it answers for every TovDlg and not just one dialog. Guards must not
    // overlap: the end of one clears the hook altogether and does not put an earlier one back.
    explicit ModalAnswer(std::function<void(TovDlg&)> answer) { TovDlg::setModalHook(std::move(answer)); }
    ~ModalAnswer() { TovDlg::setModalHook({}); }
};

// GoogleTest builds a new fixture for each test, so no text, size or help topic carries over from
// one test to the next. Within a test the same dialog shows message after message, and several
// tests rely on that to check what one message leaves for the next.
class MessageDialog : public testing::Test {
protected:
    // LetterKeysAnswerByTheFirstLetterOfACaption depends on these captions: y, n, c and o are
    // their first letters.
    MessageDialog()
    {
        // The captions the language file gives the buttons.
        dialog.DlgYes->setText("Yes");
        dialog.DlgNo->setText("No");
        dialog.DlgCancel->setText("Cancel");
        dialog.DlgOK->setText("OK");
    }

    // Shows a modal message and has answer answer it once the dialog is the active window.
    int ask(int mode, int defaultButton, const std::function<void(TovDlg&)>& answer)
    {
        // The hook runs while showMessageBox is still waiting, so capturing answer by reference is
        // enough. The guard goes out of scope only after the result has been worked out.
        ModalAnswer guard([&](TovDlg& dlg) {
            // Qt reports no focus widget until one of the program's windows is active. Without
            // this wait, type would send its keys to the dialog itself and the focus checks would
            // find nothing.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
            answer(dlg);
        });
        return dialog.showMessageBox("Save the changes to the page?", mode, defaultButton);
    }

    // Types key into whatever has the focus, as a person would.
    static void type(TovDlg& dlg, Qt::Key key, const QString& text = {})
    {
        // Sending to the focused widget keeps Qt's usual route: a key that a button does not use
        // goes on to its parent, so the dialog sees letters typed while a button has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        // The release goes to the same target even if the press has already closed the message.
        // The fixture owns the dialog, so its buttons still exist then.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    // Declared before dialog, so it is built first and destroyed last. Its texts member supplies
    // the messages that are asked for by number.
    TestMainWindow host;
    TovDlg dialog;
};

TEST_F(MessageDialog, TextsFrom300CharactersScrollInAMemo)
{
    // 299 and 300 characters lie on either side of the limit: the first still goes to the label,
    // the second is the shortest text that gets a memo.
    const std::string shortText(299, 'a');
    const std::string longText(300, 'b');

    // A notice returns at once instead of waiting for an answer, so these calls need no hook and
    // the controls can be checked straight afterwards.
    dialog.showMessageBox(shortText, TovDlg::modeNotice, 0);
    EXPECT_EQ(dialog.memo(), nullptr);
    EXPECT_FALSE(dialog.ovMessage->isHidden());
    EXPECT_EQ(dialog.ovMessage->text(), QString::fromStdString(shortText));

    dialog.showMessageBox(longText, TovDlg::modeNotice, 0);
    // An ASSERT and not an EXPECT, since the lines below use the pointer and must not run with
    // null.
    ASSERT_NE(dialog.memo(), nullptr);
    EXPECT_TRUE(dialog.ovMessage->isHidden());
    EXPECT_EQ(dialog.memo()->toPlainText(), QString::fromStdString(longText));
    EXPECT_TRUE(dialog.memo()->isReadOnly());
    EXPECT_EQ(dialog.memo()->geometry(), dialog.ovMessage->geometry());
    // With NoFocus neither a click nor Tab moves the focus to the memo, so keys keep reaching the
    // buttons.
    EXPECT_EQ(dialog.memo()->focusPolicy(), Qt::NoFocus);

    dialog.showMessageBox("short again", TovDlg::modeNotice, 0);
    EXPECT_EQ(dialog.memo(), nullptr) << "a following short text removes the memo";
    EXPECT_EQ(dialog.ovMessage->text(), "short again");
    dialog.HideWindow();
}

TEST_F(MessageDialog, TextsAreShownAsTheyStand)
{
    dialog.showMessageBox("<b>Tom & Jerry</b>", TovDlg::modeNotice, 0);
    // text() returns the string as it was set, whatever the format, so the comparison below would
    // pass even if the label drew the tags as bold type. Only the format shows that the markup is
    // not interpreted.
    EXPECT_EQ(dialog.ovMessage->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.ovMessage->text(), "<b>Tom & Jerry</b>");
    dialog.HideWindow();
}

// The focused button is the default; Enter then presses it, which shows the focus is real.
TEST_F(MessageDialog, TheDefaultButtonHasTheFocusAndEnterPressesIt)
{
    struct Case {
        const char* what;
        int mode;
        int defaultButton;
        // The object name of the button expected to have the focus. It is compared as text, so a
        // failure prints the name of the button that had it instead.
        const char* focused;
        int result;
    };
    const Case cases[] = {
        {"Yes/No/Cancel, default Yes", TovDlg::modeYesNoCancel, TovDlg::defaultYes, "DlgYes", TovDlg::mrYes},
        {"Yes/No/Cancel, default No", TovDlg::modeYesNoCancel, TovDlg::defaultNo, "DlgNo", TovDlg::mrNo},
        {"Yes/No/Cancel, default Cancel", TovDlg::modeYesNoCancel, TovDlg::defaultCancel, "DlgCancel", TovDlg::mrCancel},
        {"Yes/No, default No", TovDlg::modeYesNo, TovDlg::defaultNo, "DlgNo", TovDlg::mrNo},
        {"Yes/No with Cancel as default: the first button", TovDlg::modeYesNo, TovDlg::defaultCancel, "DlgYes", TovDlg::mrYes},
        {"OK", TovDlg::modeOk, 0, "DlgOK", TovDlg::mrOk},
    };
    for (const Case& c : cases) {
        QString focused;
        const int result = ask(c.mode, c.defaultButton, [&](TovDlg& dlg) {
            // Read before Enter is sent, because Enter ends the message. If nothing has the focus
            // the string stays empty and the comparison fails with a clear message.
            if (QApplication::focusWidget())
                focused = QApplication::focusWidget()->objectName();
            type(dlg, Qt::Key_Return);
        });
        EXPECT_EQ(focused, c.focused) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST_F(MessageDialog, ButtonsArePlacedByTheMode)
{
    struct Case {
        int mode;
        std::vector<std::pair<const TzColorBtn*, int>> shown; // button and its left
    };
    // The last row needs the Yes/No row just before it: mode 7 places nothing itself and keeps the
    // buttons at 66 and 176. Buttons are listed in the order of the loop below, because comparing
    // vectors takes order into account.
    const Case cases[] = {
        {TovDlg::modeOk, {{dialog.DlgOK, 120}}},
        {TovDlg::modeYesNoCancel, {{dialog.DlgYes, 11}, {dialog.DlgNo, 121}, {dialog.DlgCancel, 227}}},
        {TovDlg::modeYesNo, {{dialog.DlgYes, 66}, {dialog.DlgNo, 176}}},
        {7, {{dialog.DlgYes, 66}, {dialog.DlgNo, 176}}}, // unknown: as the previous message, modal
    };
    for (const Case& c : cases) {
        // The checks must run inside the answer. Once the message has closed, isVisible is false
        // for every button on it. Nothing is pressed here, and the result is not looked at.
        ask(c.mode, 0, [&](TovDlg& dlg) {
            std::vector<std::pair<const TzColorBtn*, int>> shown;
            for (const TzColorBtn* button : {dlg.DlgYes, dlg.DlgNo, dlg.DlgCancel, dlg.DlgOK})
                if (button->isVisible())
                    shown.emplace_back(button, button->x());
            EXPECT_EQ(shown, c.shown) << "mode " << c.mode;
            EXPECT_TRUE(dlg.isModal()) << "mode " << c.mode;
        });
    }
}

TEST_F(MessageDialog, LetterKeysAnswerByTheFirstLetterOfACaption)
{
    struct Case {
        const char* what;
        int mode;
        Qt::Key key;
        const char* text;
        int result;
    };
    // A result of 0 means that the key answered nothing. The same c gives mrCancel with three
    // buttons and 0 with Yes/No, so only the captions of shown buttons count. Escape takes Cancel
    // first, then No, and never presses a lone OK.
    const Case cases[] = {
        {"n answers No", TovDlg::modeYesNoCancel, Qt::Key_N, "n", TovDlg::mrNo},
        {"N answers No", TovDlg::modeYesNoCancel, Qt::Key_N, "N", TovDlg::mrNo},
        {"y answers Yes", TovDlg::modeYesNoCancel, Qt::Key_Y, "y", TovDlg::mrYes},
        {"c answers Cancel", TovDlg::modeYesNoCancel, Qt::Key_C, "c", TovDlg::mrCancel},
        {"c matches no shown button of Yes/No", TovDlg::modeYesNo, Qt::Key_C, "c", 0},
        {"o answers OK", TovDlg::modeOk, Qt::Key_O, "o", TovDlg::mrOk},
        {"y does nothing when only OK is shown", TovDlg::modeOk, Qt::Key_Y, "y", 0},
        // Before, Escape did nothing: a question under another window could not be answered by keys.
        {"Escape answers Cancel", TovDlg::modeYesNoCancel, Qt::Key_Escape, "\x1b", TovDlg::mrCancel},
        {"Escape answers No where there is no Cancel", TovDlg::modeYesNo, Qt::Key_Escape, "\x1b", TovDlg::mrNo},
        {"Escape leaves a message with only OK", TovDlg::modeOk, Qt::Key_Escape, "\x1b", 0},
    };
    for (const Case& c : cases) {
        // A key that answers nothing leaves the message open, and the hook then closes it with 0.
        const int result = ask(c.mode, 0, [&](TovDlg& dlg) { type(dlg, c.key, c.text); });
        EXPECT_EQ(result, c.result) << c.what;
    }

    // Uses the mouse, so that an answer or a closed state left over from the keyed messages would
    // show up as a wrong result.
    int next = ask(TovDlg::modeYesNo, 0, [](TovDlg& dlg) { QTest::mouseClick(dlg.DlgNo, Qt::LeftButton); });
    EXPECT_EQ(next, TovDlg::mrNo) << "after keyed answers the next message is answered as usual";
}

TEST_F(MessageDialog, AButtonWithAnEmptyCaptionNeverMatches)
{
    // With its caption "No" this button would answer n, as the test above shows. Empty, it has no
    // first letter to compare, and neither "Yes" nor "Cancel" starts with n, so the message stays
    // open and ends with 0.
    dialog.DlgNo->setText("");
    const int result = ask(TovDlg::modeYesNoCancel, 0, [](TovDlg& dlg) { type(dlg, Qt::Key_N, "n"); });
    EXPECT_EQ(result, 0);
}

TEST_F(MessageDialog, AMessageAskedWhileOneIsOpenIsRefused)
{
    // Starts at -1 so that the 0 expected below can only have come from the refused call.
    int nested = -1;
    QString shownInside;
    const int result = ask(TovDlg::modeYesNo, 0, [&](TovDlg& dlg) {
        EXPECT_TRUE(dlg.isBusy());
        // The hook is still set during this call. A second message that did open would run this
        // same answer again, which would ask once more, and so on without end; the refusal has to
        // come before the hook.
        nested = dlg.showMessageBox("Another question?", TovDlg::modeYesNo, 0);
        shownInside = dlg.ovMessage->text();
        QTest::mouseClick(dlg.DlgYes, Qt::LeftButton);
    });
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(shownInside, "Save the changes to the page?") << "the refused text is not shown";
    EXPECT_EQ(result, TovDlg::mrYes);
    EXPECT_FALSE(dialog.isBusy());
}

TEST_F(MessageDialog, ClosingTheWindowAnswersCancel)
{
    // The result is mrCancel even though Yes/No shows no Cancel button. Escape differs here: in
    // the same mode it answers No.
    const int result = ask(TovDlg::modeYesNo, 0, [](TovDlg& dlg) { dlg.close(); });
    EXPECT_EQ(result, TovDlg::mrCancel);
}

TEST_F(MessageDialog, ANoticeHidesWhenTheMainWindowIsActivated)
{
    QWidget mainWindow;
    mainWindow.setObjectName("main");
    mainWindow.show();
    // The main window is active before the notice appears and loses that to the notice. Activating
    // it again further down is therefore a real change of window, which is what hides the notice.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

    dialog.helpTopic = 2;
    // 400 characters put the text in a memo, so the last check can show that hiding removes it.
    // The 0 is returned while the notice is still on the screen.
    EXPECT_EQ(dialog.showMessageBox(std::string(400, 'x'), TovDlg::modeNotice, 0), 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(dialog.isVisible());
    // Only a waiting modal message counts as busy. This is why a question can take over an open
    // notice and is not refused.
    EXPECT_FALSE(dialog.isBusy());

    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.helpTopic, 0);
    EXPECT_EQ(dialog.memo(), nullptr);
}

TEST_F(MessageDialog, ANoticeAnswersOnlyItsOkButton)
{
    dialog.showMessageBox("Saved.", TovDlg::modeNotice, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The same key does answer a modal message with only OK, so this shows that letters are tied
    // to modal messages and not to the button.
    type(dialog, Qt::Key_O, "o");
    EXPECT_TRUE(dialog.isVisible()) << "a letter has no effect on a notice";
    QTest::mouseClick(dialog.DlgOK, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MessageDialog, AModalMessageTakesOverANotice)
{
    dialog.showMessageBox("Saved.", TovDlg::modeNotice, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    bool modal = false;
    QString text;
    const int result = ask(TovDlg::modeYesNo, TovDlg::defaultNo, [&](TovDlg& dlg) {
        // Taken while the question is open; after the answer the dialog is no longer visible and
        // the check would say nothing.
        modal = dlg.isModal() && dlg.isVisible();
        text = dlg.ovMessage->text();
        QTest::mouseClick(dlg.DlgYes, Qt::LeftButton);
    });
    EXPECT_TRUE(modal);
    EXPECT_EQ(text, "Save the changes to the page?");
    EXPECT_EQ(result, TovDlg::mrYes);
}

// F1 belongs to the program's own key hook, which reads the topic before the message closes.
TEST_F(MessageDialog, TheHelpTopicLastsUntilTheMessageCloses)
{
    dialog.helpTopic = 3;
    // -1 is no topic set here, so a 3 proves that the answer ran and read the topic while the
    // message was up.
    int topicWhileShown = -1;
    ask(TovDlg::modeOk, 0, [&](TovDlg& dlg) {
        type(dlg, Qt::Key_F1);
        topicWhileShown = dlg.helpTopic;
        EXPECT_TRUE(dlg.isVisible()) << "F1 alone does not close the message";
        QTest::mouseClick(dlg.DlgOK, Qt::LeftButton);
    });
    EXPECT_EQ(topicWhileShown, 3);
    EXPECT_EQ(dialog.helpTopic, 0) << "cleared when the message closes";
    // The dialog leaves F1 alone: sending the key straight to it must not make it call the main
    // window's help by itself.
    EXPECT_EQ(host.helpCalls, 0);
}

TEST_F(MessageDialog, LanguageMessagesComeFromTheMainWindow)
{
    // Set after the fixture has built the dialog, so the text has to be looked up when the message
    // is shown. Number 59 is left without one on purpose.
    host.texts[58] = "Save the page before adding it to a test.";
    dialog.showLanguageMessage(58, TovDlg::modeNotice, 0);
    EXPECT_EQ(dialog.ovMessage->text(), "Save the page before adding it to a test.");
    dialog.showLanguageMessage(59, TovDlg::modeNotice, 0);
    EXPECT_EQ(dialog.ovMessage->text(), "") << "a number without a text shows an empty box";
    dialog.HideWindow();
}

TEST_F(MessageDialog, AMessageHidesTheProgressWindow)
{
    TovProg progress;
    progress.showProgress(0, "Saving", "Pages");
    // Without this the check after the message would also pass for a window that had never been
    // shown.
    ASSERT_TRUE(progress.isVisible());
    dialog.setProgressWindow(&progress);
    dialog.showMessageBox("Done.", TovDlg::modeNotice, 0);
    EXPECT_FALSE(progress.isVisible());
    dialog.HideWindow();
}

// Does not use the fixture, whose dialog already exists when a test begins. The configuration has
// to be set before the constructor runs, so each row builds its own dialog.
TEST(MessageDialogPicture, TheEditorSettingHidesThePicture)
{
    TestMainWindow host;
    struct Case {
        const char* config;
        TovDlg::Picture picture;
        bool hidden;
    };
    const Case cases[] = {
        {"<hideowlindialog>1</hideowlindialog>", TovDlg::Picture::ByConfiguration, true},
        {"<hideowlindialog>0</hideowlindialog>", TovDlg::Picture::ByConfiguration, false},
        {"", TovDlg::Picture::ByConfiguration, false},
        {"<hideowlindialog>1</hideowlindialog>", TovDlg::Picture::AlwaysShown, false},
    };
    for (const Case& c : cases) {
        host.config = c.config;
        TovDlg dialog(nullptr, c.picture);
        // The dialog is never shown here, so isVisible would be false in every row. isHidden tells
        // whether the picture itself has been hidden.
        EXPECT_EQ(dialog.Background->isHidden(), c.hidden) << c.config;
    }
}

// A question that names many files shows each whole on a line of its own in a list that takes the
// room it needs, as far as the screen allows (not 7 lines of a 339 by 167 box for 62 names), with
// the buttons in sight below it; the next message has the dialog's own size again.
TEST_F(MessageDialog, AListTakesTheRoomItNeedsAsFarAsTheScreenAllows)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Returns one line more than count, as the long name is added at the end: 3 gives 4 lines and
    // 62 gives 63. That name decides how wide the dialog must become.
    const auto names = [](int count) {
        QStringList lines;
        for (int k = 0; k < count; ++k)
            lines << QString("Sampletestres/q%1.htm").arg(k);
        lines << "Sampletestres/buttons/a rather long name of a picture the test shows on its pages.gif";
        return lines;
    };
    for (const int count : {3, 62}) {
        SCOPED_TRACE(count);
        const QStringList lines = names(count);
        // An ASSERT that fails inside the hook leaves only the lambda, not the test. The value
        // then stays 0 and the check after the block reports it.
        int answered = 0;
        {
            // Sets the hook directly because ask always goes through showMessageBox, while this
            // message comes from showListMessage.
            ModalAnswer guard([&](TovDlg& dlg) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
                const QTextEdit* list = dlg.memo();
                // With 3 names the whole text has 162 characters, far below 300, and still gets a
                // memo: a list does not follow the length rule of a plain message.
                ASSERT_NE(list, nullptr);
                EXPECT_EQ(dlg.shownText(), "Remove these?\n" + lines.join('\n'));
                EXPECT_TRUE(screen.contains(dlg.frameGeometry()) || dlg.height() <= screen.height());
                EXPECT_GT(dlg.width(), 339) << "the longest name is whole";
                EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
                // Whole lines in view, rounded down. For 3 names at least 4 must fit: the three
                // and the long one.
                const int shown = list->viewport()->height() / list->fontMetrics().lineSpacing();
                if (count == 3) {
                    EXPECT_GE(shown, count + 1) << "every line in sight";
                } else {
                    // The multiplication comes first because these are integers: a height of 800
                    // gives 640, while 8 / 10 alone would be 0.
                    EXPECT_GE(dlg.height(), screen.height() * 8 / 10) << "as high as the screen allows";
                    EXPECT_GT(shown, 30);
                }
                for (const TzColorBtn* button : {dlg.DlgYes, dlg.DlgNo})
                    EXPECT_GE(button->y(), list->geometry().bottom()) << "the buttons below the list";
                EXPECT_TRUE(dlg.DlgNo->hasFocus());
                if (count == 62) {
                    EXPECT_TRUE(keepPicture(dlg.grab().toImage(), "tovdlg-list.png"));
                }
                answered = 1;
                type(dlg, Qt::Key_Return);
            });
            EXPECT_EQ(dialog.showListMessage("Remove these?", lines, TovDlg::modeYesNo, TovDlg::defaultNo), TovDlg::mrNo);
        }
        EXPECT_EQ(answered, 1);
    }
    dialog.showMessageBox("short again", TovDlg::modeNotice, 0);
    // The list made the dialog larger and moved the buttons down, so size and button position must
    // both return. 120 is also the left that ButtonsArePlacedByTheMode expects for OK.
    EXPECT_EQ(dialog.size(), QSize(339, 167));
    EXPECT_EQ(dialog.memo(), nullptr);
    EXPECT_EQ(dialog.DlgOK->pos(), QPoint(120, 128));
    dialog.HideWindow();
}

// Screenshots of each mode, to look at: tovdlg-*.png (keptpictures.h).
TEST_F(MessageDialog, Screenshots)
{
    const std::string question = "You have changed this page. Do you want to save the changes before closing it?";
    const auto shoot = [](const char* name) {
        // Captures name by value, since the parameter is gone when the hook runs later. The
        // pointer stays valid because it points to a string literal.
        return [name](TovDlg& dlg) {
            EXPECT_TRUE(keepPicture(dlg.grab().toImage(), QString("tovdlg-%1.png").arg(name)));
            dlg.done(0);
        };
    };
    {
        ModalAnswer guard(shoot("ok"));
        dialog.showMessageBox("The page has been saved.", TovDlg::modeOk, 0);
    }
    {
        ModalAnswer guard(shoot("yesnocancel"));
        dialog.showMessageBox(question, TovDlg::modeYesNoCancel, TovDlg::defaultYes);
    }
    {
        ModalAnswer guard(shoot("yesno"));
        dialog.showMessageBox("Delete the selected objects?", TovDlg::modeYesNo, TovDlg::defaultNo);
    }
    std::string longText;
    // The sentence has 70 characters, so the loop stops after ten of them at exactly 700, well
    // over the 300 that call for a memo.
    while (longText.size() < 700)
        longText += "This text is long enough to scroll in the memo of the message dialog. ";
    dialog.showMessageBox(longText, TovDlg::modeNotice, 0);
    EXPECT_TRUE(keepPicture(dialog.grab().toImage(), "tovdlg-notice-long.png"));
    dialog.HideWindow();
}

} // namespace

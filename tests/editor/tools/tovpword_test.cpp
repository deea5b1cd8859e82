// The page password window on its own: check mode opens a page only for its password (digest or
// an older page's plain value, letter case and blanks around it ignored), warns until the next
// key, and cancels with 2; set mode takes any text; every password taken joins the caller's
// remembered list, while the drop-down keeps the 20 newest. The window is shown and answered
// with real keys and clicks while it is on screen.
#include "modaldialogs.h"
#include "pagepassworddigest.h"
#include "pagepasswords.h"
#include "testmainwindow.h"
#include "tovpword.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PagePasswordWindow : public testing::Test, public ModalDialogs {
protected:
    void SetUp() override
    {
        host.texts[499] = "That password is not correct.";
        setModalDialogs(this);
    }
    void TearDown() override { setModalDialogs(nullptr); }

    int showModal(QDialog& form) override
    {
        form.show();
        answer(window);
        if (form.isVisible()) {
            form.hide();
            return 0; // left open: no choice made
        }
        return form.result();
    }

    // Types text into the box of the mode, then presses Enter.
    static void typeAndEnter(TovPWord& shown, const std::string& text)
    {
        QWidget* box = shown.ovPWordPWordTxt->isVisible() ? static_cast<QWidget*>(shown.ovPWordPWordTxt)
                                                          : shown.ovPWordPWordCB->lineEdit();
        QTest::keyClicks(box, QString::fromStdString(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::string warning() const { return window.Warning->text().toStdString(); }

    TestMainWindow host;
    std::string remembered = "<p>earlier</p>";
    TovPWord window{nullptr, remembered};
    std::function<void(TovPWord&)> answer = [](TovPWord&) {};
};

TEST_F(PagePasswordWindow, CheckModeOpensOnlyForThePagesPassword)
{
    const std::string digest = pagepasswords::storedForm("Secret", "salt", pagepasswords::fewestRounds);
    struct Case {
        const char* what;
        std::string stored;
        const char* typed;
        const char* remembered; // nullptr: the password does not open the page
    };
    const Case cases[] = {
        {"the digest, typed in small letters with blanks around", digest, "  secret ", "<p>secret</p>"},
        {"the digest, typed as set", digest, "Secret", "<p>Secret</p>"},
        {"an older page's plain value", "Secret", " SECRET", "<p>SECRET</p>"},
        {"another password", digest, "secrets", nullptr},
        {"blanks inside count", digest, "sec ret", nullptr},
        {"nothing typed", digest, "", nullptr},
    };
    for (const Case& c : cases) {
        remembered.clear();
        answer = [&](TovPWord& shown) {
            typeAndEnter(shown, c.typed);
            if (shown.isVisible())
                shown.ovPWordCancel->click();
        };
        const int result = window.askPagePassword(c.stored, "Rivers");
        EXPECT_EQ(result, c.remembered ? TovPWord::mrOk : TovPWord::mrCancel) << c.what;
        EXPECT_EQ(remembered, c.remembered ? c.remembered : "") << c.what;
        if (!c.remembered) {
            EXPECT_EQ(warning(), "That password is not correct.") << c.what;
        }
    }
}

TEST_F(PagePasswordWindow, TheWarningStaysUntilTheNextKeyAndARetryOpens)
{
    const std::string digest = pagepasswords::storedForm("Secret", "salt", pagepasswords::fewestRounds);
    std::string afterWrong, afterKey;
    answer = [&](TovPWord& shown) {
        typeAndEnter(shown, "wrong");
        afterWrong = warning();
        EXPECT_TRUE(shown.isVisible()) << "a wrong password keeps the window open";
        QTest::keyClick(shown.ovPWordPWordTxt, Qt::Key_End);
        afterKey = warning();
        shown.ovPWordPWordTxt->clear();
        typeAndEnter(shown, " Secret  ");
    };
    EXPECT_EQ(window.askPagePassword(digest, "Rivers"), TovPWord::mrOk);
    EXPECT_EQ(afterWrong, "That password is not correct.");
    EXPECT_EQ(afterKey, "") << "any key, not only a typed character, clears the warning";
    EXPECT_EQ(window.enteredPassword(), "Secret");
    EXPECT_EQ(remembered, "<p>Secret</p><p>earlier</p>") << "the trimmed password joins in front";

    // The next question starts clean: no warning, no text from before.
    std::string shownText = "unset";
    answer = [&](TovPWord& shown) {
        shownText = shown.ovPWordPWordTxt->text().toStdString() + "|" + warning();
        shown.reject(); // Escape or the window manager's close
    };
    EXPECT_EQ(window.askPagePassword(digest, "Rivers"), TovPWord::mrCancel);
    EXPECT_EQ(shownText, "|");
    EXPECT_EQ(remembered, "<p>Secret</p><p>earlier</p>") << "a cancelled question remembers nothing";

    // A program whose texts are numbered otherwise names its own warning.
    host.texts[120] = "Wrong.";
    window.wrongPasswordText = 120;
    answer = [&](TovPWord& shown) {
        typeAndEnter(shown, "wrong");
        afterWrong = warning();
        shown.ovPWordCancel->click();
    };
    window.askPagePassword(digest, "Rivers");
    EXPECT_EQ(afterWrong, "Wrong.");
}

// Before, each mode showed a bare box: nothing said what it asked, for which page, or that letter
// case and blanks around the password do not count.
TEST_F(PagePasswordWindow, EachModeSaysWhatItAsksAndForWhichPage)
{
    host.texts[591] = "Type its password. The page:";
    host.texts[592] = "Protect this page. The page:";
    host.texts[593] = "Protect every open page.";
    host.texts[594] = "Letter case does not count.";
    struct Shown {
        std::string prompt, note;
        bool typedHidden = false, dropDownShown = false;
    };
    Shown shown;
    answer = [&](TovPWord& window) {
        shown = {window.PromptLabel->text().toStdString(),
                 window.CaseNote->isVisible() ? window.CaseNote->text().toStdString() : "",
                 window.ovPWordPWordTxt->isVisible() && window.ovPWordPWordTxt->echoMode() == QLineEdit::Password,
                 window.ovPWordPWordCB->isVisible()};
        window.ovPWordCancel->click();
    };
    window.askPagePassword("x", "Rivers");
    EXPECT_EQ(shown.prompt, "Type its password. The page:\nRivers");
    EXPECT_EQ(shown.note, "");
    EXPECT_TRUE(shown.typedHidden);
    EXPECT_FALSE(shown.dropDownShown);

    window.setPagePassword("Rivers");
    EXPECT_EQ(shown.prompt, "Protect this page. The page:\nRivers");
    EXPECT_EQ(shown.note, "Letter case does not count.");
    EXPECT_TRUE(shown.dropDownShown);

    window.setPagePassword("");
    EXPECT_EQ(shown.prompt, "Protect every open page.");
    EXPECT_EQ(shown.note, "Letter case does not count.");

    window.askPagePassword("x", "Lakes");
    EXPECT_EQ(shown.prompt, "Type its password. The page:\nLakes");
    EXPECT_EQ(shown.note, "") << "the note belongs to set mode";
}

TEST_F(PagePasswordWindow, SetModeKeepsTheTwentyNewestInTheDropDownAndRemembersAll)
{
    std::string expected = remembered;
    for (int n = 1; n <= 25; ++n) {
        const std::string password = "pw" + std::to_string(n);
        answer = [&](TovPWord& shown) {
            EXPECT_FALSE(shown.ovPWordPWordTxt->isVisible());
            EXPECT_EQ(shown.ovPWordPWordCB->currentText(), "") << "every showing starts empty";
            EXPECT_EQ(shown.ovPWordPWordCB->currentIndex(), -1);
            typeAndEnter(shown, " " + password + " ");
        };
        ASSERT_EQ(window.setPagePassword("Rivers"), TovPWord::mrOk);
        EXPECT_EQ(window.enteredPassword(), password);
        expected = "<p>" + password + "</p>" + expected;
    }
    EXPECT_EQ(remembered, expected) << "no limit on the remembered list";
    ASSERT_EQ(window.ovPWordPWordCB->count(), 20);
    EXPECT_EQ(window.ovPWordPWordCB->itemText(0), "pw25");
    EXPECT_EQ(window.ovPWordPWordCB->itemText(19), "pw6");

    // A password picked from the list again is kept twice; an empty one is accepted.
    answer = [&](TovPWord& shown) {
        shown.ovPWordPWordCB->setCurrentIndex(3);
        shown.ovPWordYes->click();
    };
    ASSERT_EQ(window.setPagePassword("Rivers"), TovPWord::mrOk);
    EXPECT_EQ(window.enteredPassword(), "pw22");
    EXPECT_EQ(window.ovPWordPWordCB->itemText(0), "pw22");
    EXPECT_EQ(window.ovPWordPWordCB->itemText(4), "pw22");
    answer = [&](TovPWord& shown) { typeAndEnter(shown, "   "); };
    ASSERT_EQ(window.setPagePassword("Rivers"), TovPWord::mrOk);
    EXPECT_EQ(window.enteredPassword(), "");
    EXPECT_TRUE(remembered.starts_with("<p></p><p>pw22</p><p>pw25</p>"));

    answer = [&](TovPWord& shown) {
        QTest::keyClicks(shown.ovPWordPWordCB->lineEdit(), "never");
        shown.ovPWordCancel->click();
    };
    const std::string before = remembered;
    EXPECT_EQ(window.setPagePassword("Rivers"), TovPWord::mrCancel);
    EXPECT_EQ(remembered, before);
}

} // namespace

// The simple set editor's small tool windows: the preference of naming new pages, kept over a
// restart; the character picker pasting only into a memo or edit of the main form; the pasteboard
// keeping the carried text it finds, picking a piece up with the right button too, and the memo
// refusing a piece that holds a tag marker.
#include "toolwindowfixture.h"

#include "keyvalues.h"
#include "onscreen.h"
#include "pageeditors.h"
#include "pagememo.h"
#include "pagetexts.h"
#include "pasteboardmemo.h"
#include "settexts.h"
#include "suiteprograms.h"
#include "tagtext.h"
#include "tcharacter.h"
#include "tdatreeview.h"
#include "tovpref.h"
#include "tsimple.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScrollArea>
#include <QTextCursor>
#include <QToolButton>

namespace {

class LightdeckSmallWindows : public LightdeckToolWindows {
protected:
    void SetUp() override
    {
        LightdeckFixture::SetUp();
        startWith({{settexts::setWord, "Set"}, {pagetexts::typeHere, "Type here"},
                   {pagetexts::tagMarkerInPage, "No tag markers."}});
    }

    PageMemo* memo(const char* id) const { return form->TextPanel->widget()->findChild<PageMemo*>(QString::fromLatin1(id)); }
};

TEST_F(LightdeckSmallWindows, TheOptionsMenuShowsEachWindowOnTop)
{
    const std::pair<QAction*, QWidget*> items[] = {{form->SimpleEditorMI, form->forms.Simple},
                                                   {form->CharacterMI, form->forms.Character},
                                                   {form->PreferencesMI, form->forms.ovPref}};
    for (const auto& [item, window] : items) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible());
        item->trigger();
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

TEST_F(LightdeckSmallWindows, NamingNewPagesSwitchedOffStaysOffAfterARestart)
{
    auto* preferences = dynamic_cast<TovPref*>(form->forms.ovPref);
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(frameOnScreen(*preferences).topLeft(), QPoint(180, 200)) << "its own place is its frame's corner";
    QCheckBox* autoName = preferences->box("AutoNameQFiles");
    EXPECT_TRUE(autoName->isChecked()) << "on by default";
    EXPECT_TRUE(form->model.autoNameQuestionFiles);
    autoName->click();
    EXPECT_EQ(keyValues(suiteprograms::lightdeck.key)["AutoNameQFiles"], "#0");
    EXPECT_FALSE(form->model.autoNameQuestionFiles) << "new pages ask for a name at once";

    form.reset();
    form = makeMainForm();
    EXPECT_FALSE(dynamic_cast<TovPref*>(form->forms.ovPref)->box("AutoNameQFiles")->isChecked());
    EXPECT_FALSE(form->model.autoNameQuestionFiles);
}

// A click pastes the character at the caret of the focused memo and then brings the main form to
// the front; with the tree focused nothing is pasted.
TEST_F(LightdeckSmallWindows, ACharacterIsPastedOnlyIntoAMemoOrEdit)
{
    openSet("a", {choicePage("ab", "x")});
    showPage(0);
    auto* picker = dynamic_cast<TCharacter*>(form->forms.Character);
    ASSERT_NE(picker, nullptr);
    const QList<QToolButton*> buttons = picker->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty()) << "the rows of Settings/Characters.txt";
    const QString character = buttons.first()->text();

    form->TestTree->setFocus();
    picker->CharacterSelect(buttons.first());
    EXPECT_EQ(memo("T0")->toPlainText(), QStringLiteral("ab"));

    PageMemo* title = memo("T0");
    title->setFocus();
    QTextCursor caret = title->textCursor();
    caret.setPosition(1);
    title->setTextCursor(caret);
    picker->CharacterSelect(buttons.first());
    EXPECT_EQ(title->toPlainText(), QStringLiteral("a") + character + QStringLiteral("b"));
}

// The pasteboard leaves the carried text it finds; a piece picked up with the right button is
// carried to the next memo released over; a piece holding a tag marker is refused there.
TEST_F(LightdeckSmallWindows, APiecePickedUpFromThePasteboardDropsOnTheNextMemo)
{
    form.reset();
    form = std::make_unique<TMainForm>();
    form->model.pendingInsertText = "carried";
    createForms(*form);
    EXPECT_EQ(form->model.pendingInsertText, "carried") << "making the pasteboard empties nothing";
    form->show();
    form->model.messageText[pagetexts::tagMarkerInPage] = "No tag markers.";

    openSet("a", {choicePage("Title", "x")});
    showPage(0);
    auto* pasteboard = dynamic_cast<TSimple*>(form->forms.Simple);
    ASSERT_NE(pasteboard, nullptr);
    pasteboard->show();
    struct Case {
        QString piece;
        QString memoAfter;
    };
    for (const Case& c : {Case{QStringLiteral("Paris"), QStringLiteral("Paris")},
                          Case{QStringLiteral("</ovString>"), QStringLiteral("x")}}) {
        memo("T1")->setStoredText("x");
        pasteboard->PasteBoard->setPlainText(c.piece);
        pasteboard->PasteBoard->selectAll();
        pasteboard->PasteBoardMouseUp();
        EXPECT_TRUE(pasteboard->PasteBoardMouseDown(Qt::RightButton, QPoint(2, 2), QPoint()));
        EXPECT_FALSE(form->model.pendingInsertText.empty());
        memo("T1")->selectAll();
        form->pageEditors->textMouseUp(memo("T1"));
        form->pageEditors->storeTextObject(*memo("T1"));
        EXPECT_EQ(memo("T1")->toPlainText(), c.memoAfter) << c.piece.toStdString();
        EXPECT_TRUE(form->model.pendingInsertText.empty());
    }
    EXPECT_NE(form->model.pageText.find("<ovString>Paris</ovString>"), std::string::npos);
    EXPECT_EQ(form->model.pageText.find("</ovString></ovString>"), std::string::npos);
}

} // namespace

// The page window's own commands on the real page window: undo and redo that leave a text being
// edited in place alone, the dispatcher's commands that go to the main window, the web preview
// that saves first, the notes box, and the approval box read from the page and stored with the
// injected clock.
#include "realpagetest.h"

#include "approvaltag.h"
#include "fixedclock.h"
#include "ovfile.h"
#include "ovshape.h"
#include "ovtext.h"
#include "questionpage.h"
#include "tagtext.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

class PageMenuCommands : public RealPageTest {
protected:
    // The page's own item of that name in QuestionMenu.
    QAction* item(const char* name) { return page->QuestionMenu->findChild<QAction*>(QString::fromLatin1(name)); }

    std::string approval() const { return getTag(page->document().settings, approvalTag()); }

    QTemporaryDir folder;
};

// Undo must not pull the page's history from under a text being edited in place, where Ctrl+Z
// belongs to the edit box; with an object merely selected it goes back one step, and Redo forward.
TEST_F(PageMenuCommands, UndoLeavesATextEditedInPlaceAloneAndOtherwiseStepsBack)
{
    page->CreateNewShape();
    page->CreateNewTextArea();
    auto* text = dynamic_cast<ovText*>(page->table(KindIndex::text)[0].get());
    ASSERT_NE(text, nullptr);
    const std::int32_t step = page->document().numbers.current();
    text->StartInPlaceEdit();
    ASSERT_EQ(page->keys().textEditingState(), 2);
    page->GeneralMenuCall(page->Undo);
    EXPECT_EQ(page->document().numbers.current(), step) << "undo while editing in place";

    page->selection().deselectAll();
    ASSERT_EQ(page->keys().textEditingState(), 0);
    page->selection().selectObject(*page->table(KindIndex::shape)[0]);
    page->GeneralMenuCall(page->Undo);
    EXPECT_EQ(page->document().numbers.current(), step - 1);
    EXPECT_FALSE(page->table(KindIndex::text)[0]->history.exists) << "the text's creation undone";
    page->GeneralMenuCall(page->Redo);
    EXPECT_EQ(page->document().numbers.current(), step);
    EXPECT_TRUE(page->table(KindIndex::text)[0]->history.exists);
}

// The dispatcher serves its items by name and nothing else: a new test list and the history
// window go to the main window; an action of another name, or a sender that is no menu item,
// does nothing.
TEST_F(PageMenuCommands, TheDispatcherServesItsItemsByName)
{
    pageHost.calls.clear();
    item("NewTest1")->trigger();
    item("History1")->trigger();
    QAction stranger(QStringLiteral("Undo?"));
    stranger.setObjectName(QStringLiteral("Cheat1"));
    page->GeneralMenuCall(&stranger);
    page->GeneralMenuCall(page->showNotesBox);
    page->GeneralMenuCall(nullptr);
    EXPECT_EQ(pageHost.calls, (std::vector<std::string>{"newTestList", "showHistoryWindow"}));
}

// The web preview saves the page first, so the engine shows what the author sees.
TEST_F(PageMenuCommands, TheWebPreviewSavesThePageThenQueuesIt)
{
    page->document().filePath = folder.filePath("Preview.ovq").toStdString();
    page->CreateNewShape();
    pageHost.calls.clear();
    item("ExWebPgMIC")->trigger();
    ASSERT_FALSE(page->document().modified());
    EXPECT_NE(ovOpen(page->document().filePath).find("<ovShape>"), std::string::npos);
    EXPECT_EQ(pageHost.calls.back(), "previewPageFile " + page->document().filePath);
}

// The notes box rebuilds the view and becomes what new page windows start with.
TEST_F(PageMenuCommands, TheNotesBoxIsRememberedForNewPageWindows)
{
    page->showNotesBox->click();
    EXPECT_FALSE(pageHost.notesShown);
    TMDIChild next(pageHost);
    EXPECT_FALSE(next.ShowNotes());
    page->showNotesBox->click();
    EXPECT_TRUE(pageHost.notesShown);
}

// A page holding the author's approval opens with the box checked, and opening it stores
// nothing. Clicks cycle the box: unchecked stores "0", greyed stores nothing, checked the
// injected clock's fourteen digits.
TEST_F(PageMenuCommands, TheApprovalBoxShowsAndStoresTheAuthorsApproval)
{
    const std::string path = folder.filePath("Approved.ovq").toStdString();
    const std::string settings = setTag(std::string(questionpage::newPageSettings), approvalTag(), "20250102030405");
    ASSERT_TRUE(saveOvFile(questionpage::pageText(settings, ""), path));
    ASSERT_TRUE(page->pageFile().loadPage(path, false));
    EXPECT_EQ(page->Approval->checkState(), Qt::Checked);
    EXPECT_FALSE(page->document().modified()) << "showing the approval changed the page";

    FixedClock clock;
    clock.time = {2026, 12, 14, 9, 7, 5, 0};
    platform::setClock(&clock);
    const struct {
        Qt::CheckState state;
        const char* stored;
    } clicks[] = {{Qt::Unchecked, "0"}, {Qt::PartiallyChecked, "0"}, {Qt::Checked, "20261214090705"}};
    for (const auto& click : clicks) {
        QTest::mouseClick(page->Approval, Qt::LeftButton, Qt::NoModifier, QPoint(6, page->Approval->height() / 2));
        EXPECT_EQ(page->Approval->checkState(), click.state);
        EXPECT_EQ(approval(), click.stored) << "after the click to " << click.state;
    }
    platform::setClock(nullptr);

    // A page whose approval says "0" opens unchecked.
    page->document().settings = setTag(page->document().settings, approvalTag(), "0");
    page->applyPageSettings();
    EXPECT_EQ(page->Approval->checkState(), Qt::Unchecked);
}

} // namespace

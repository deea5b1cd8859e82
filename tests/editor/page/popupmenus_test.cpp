// The page window's pop-up menus and relays on a real page window: the edit commands every pop-up
// ends with, the text-copy pop-up (names, cleaning, the page's results text, entries that must
// reach only their own kind), AddToTest, the buttons' mark menus, the inspector's text relays,
// and screenshots of the menus open on a page.
#include "realpagetest.h"

#include "componenttext.h"
#include "filebytes.h"
#include "languagefile.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovtext.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class PopUpMenus : public RealPageTest {
protected:
    // A new object of kind named name, not selected.
    ovObject* named(KindIndex kind, const std::string& name)
    {
        ovObject* made = page->createNewObject(kind);
        made->props = setTag(made->props, made->kind().nameTag, name);
        page->selection().deselectAll();
        return made;
    }

    // The entries as shown ("--" a separator, a submenu by its title; "&&" shows one "&").
    static std::vector<std::string> entries(const QMenu* menu)
    {
        std::vector<std::string> shown;
        for (QAction* item : menu->actions())
            shown.push_back(item->isSeparator() ? "--" : item->iconText().toStdString());
        return shown;
    }

    // The entries before the edit commands.
    static std::vector<std::string> ownEntries(const QMenu* menu)
    {
        std::vector<std::string> shown = entries(menu);
        shown.resize(shown.size() - editCommands.size());
        return shown;
    }

    void choose(QMenu* menu, const std::string& caption)
    {
        for (QAction* item : menu->actions())
            if (item->iconText().toStdString() == caption) {
                item->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << caption;
    }

    // A right press on a text offers its text.
    void offerText(const std::string& text)
    {
        page->popUps().setTextCopyBuffer(text);
        page->popUps().buildTextCopyMenu();
    }

    std::string newestCaption() const
    {
        return page->document().rows.row(page->document().rows.rowOf(page->document().numbers.current())).caption;
    }

    // The block every pop-up ends with (the fake main window's actions are captioned by name).
    static inline const std::vector<std::string> editCommands = {
        "--", "Cut", "Copy", "EditPaste1", "Duplicate", "SelectAll", "--", "AlgnM", "DistM", "--", "Help"};
};

// Every pop-up ends with the same edit commands, made of the page window's and the main window's
// own actions, so a shortcut exists once and an item follows its action's enabled state.
TEST_F(PopUpMenus, EveryPopUpEndsWithTheEditCommands)
{
    page->popUps().setCarriedTargets("");
    page->popUps().buildTargetsMenu("d");
    page->popUps().TargetsButtonMenu->hide();
    offerText("A text ");
    const std::vector<std::pair<QMenu*, std::vector<std::string>>> menus = {
        {page->popUps().WinPop, {"AddToTest"}},
        {page->popUps().SelectButtonMenu, {"SelectButtonMenuCorrect", "SelectButtonMenuWrong"}},
        {page->popUps().TFButtonMenu, {"TFButtonMenuTrue", "TFButtonMenuFalse", "TFButtonMenuNoSelection"}},
        {page->popUps().TargetsButtonMenu, {"text 458"}},
        {page->popUps().TextCopyPopUp, {"text 38", "--", "--", "--"}},
    };
    for (const auto& [menu, own] : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        std::vector<std::string> expected = own;
        expected.insert(expected.end(), editCommands.begin(), editCommands.end());
        EXPECT_EQ(entries(menu), expected);
        EXPECT_TRUE(menu->actions().contains(page->Cut));
        EXPECT_TRUE(menu->actions().contains(pageHost.mainAction("EditPaste1")));
    }
    EXPECT_EQ(entries(page->popUps().AlgnM), (std::vector<std::string>{"MAlignLeft", "MAlignCentre", "MAlignRight",
                                                                       "MAlignTop", "MAlignMiddle", "MAlignBottom"}));
    EXPECT_EQ(entries(page->popUps().DistM),
              (std::vector<std::string>{"MDistHoz", "MDistHozSpace", "MDistVert", "MDistVertSpace"}));

    page->popUps().buildTargetsMenu("d");
    page->popUps().TargetsButtonMenu->hide();
    EXPECT_EQ(entries(page->popUps().TargetsButtonMenu).size(), 1 + editCommands.size()) << "rebuilt, not appended twice";
}

// The text-copy pop-up offers every named answer object, drag item and text of the page, never
// one without a shown name and never a deleted one.
TEST_F(PopUpMenus, TheTextCopyMenuOffersNamedObjects)
{
    named(KindIndex::field, "Capital");
    named(KindIndex::menu, "-empty45646-");
    named(KindIndex::button, "Yes & no");
    ovObject* gone = named(KindIndex::field, "Gone");
    gone->SetSelected(true);
    page->selection().DeleteObjects();
    named(KindIndex::drag, "Paris");
    named(KindIndex::text, "Intro");
    named(KindIndex::text, "-empty45646-");
    offerText("Rome ");
    EXPECT_EQ(ownEntries(page->popUps().TextCopyPopUp),
              (std::vector<std::string>{"text 38", "--", "text 39 Capital", "text 39 Yes & no", "text 39 Paris", "--",
                                        "text 66 Paris", "--", "text 469 Intro"}));

    const std::vector<std::string> before = entries(page->popUps().TextCopyPopUp);
    offerText("");
    EXPECT_EQ(entries(page->popUps().TextCopyPopUp), before) << "nothing copied: the menu stays as it was";
}

// The copied text is used cleaned: no double quotes, single blanks, no trailing blank; the page's
// results text changes with its own undo step.
TEST_F(PopUpMenus, ThePagesResultsTextTakesTheCleanedText)
{
    offerText("He said  \"well\"   done ");
    const std::int32_t before = page->document().numbers.current();
    choose(page->popUps().TextCopyPopUp, "text 38");
    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "He said well done");
    EXPECT_EQ(page->popUps().textCopyBuffer(), "He said well done");
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_EQ(newestCaption(), "text 16");
    page->UndoClick();
    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "-empty45646-");
}

// Two fields named alike both take the results text (a deleted one of that name does not), and a
// drag item's entry renames it.
TEST_F(PopUpMenus, EveryObjectOfTheChosenNameTakesTheText)
{
    ovObject* first = named(KindIndex::field, "Capital");
    ovObject* second = named(KindIndex::field, "Capital");
    ovObject* other = named(KindIndex::field, "Other");
    ovObject* deleted = named(KindIndex::field, "Capital");
    deleted->SetSelected(true);
    page->selection().DeleteObjects();
    ovObject* item = named(KindIndex::drag, "Paris");
    offerText("Well done ");
    choose(page->popUps().TextCopyPopUp, "text 39 Capital");
    EXPECT_EQ(getTag(first->props, "FieldResultsText"), "Well done");
    EXPECT_EQ(getTag(second->props, "FieldResultsText"), "Well done");
    EXPECT_NE(getTag(other->props, "FieldResultsText"), "Well done");
    EXPECT_NE(getTag(deleted->props, "FieldResultsText"), "Well done") << "a deleted field is left alone";

    offerText("Rome ");
    choose(page->popUps().TextCopyPopUp, "text 66 Paris");
    EXPECT_EQ(getTag(item->props, "DragName"), "Rome");
}

// An entry reaches only objects of its own kind: with the results-text and other-text words of the
// same length, choosing a field's results text leaves a text of the same name alone (and the
// reverse).
TEST_F(PopUpMenus, EntriesOfWordsAlikeReachOnlyTheirOwnKind)
{
    mainWindow.otherTexts[39] = "Results of";
    mainWindow.otherTexts[469] = "Text of   ";
    ovObject* field = named(KindIndex::field, "Capital");
    auto* text = dynamic_cast<ovText*>(named(KindIndex::text, "Capital"));
    const std::string shown = getTag(text->props, "ovString");
    offerText("Well done ");
    choose(page->popUps().TextCopyPopUp, "Results of Capital");
    EXPECT_EQ(getTag(field->props, "FieldResultsText"), "Well done");
    EXPECT_EQ(getTag(text->props, "ovString"), shown);

    offerText("New words ");
    choose(page->popUps().TextCopyPopUp, "Text of    Capital");
    EXPECT_EQ(getTag(text->props, "ovString"), "New words");
    EXPECT_EQ(getTag(field->props, "FieldResultsText"), "Well done");
}

// A text chosen as the new wording of another text shows it at once, in one undo step.
TEST_F(PopUpMenus, AnotherTextTakesTheWordsAndShowsThem)
{
    auto* text = dynamic_cast<ovText*>(named(KindIndex::text, "Intro"));
    page->refreshPageView();
    const std::string old = getTag(text->props, "ovString");
    offerText("Fresh words ");
    const std::int32_t before = page->document().numbers.current();
    choose(page->popUps().TextCopyPopUp, "text 469 Intro");
    EXPECT_EQ(getTag(text->props, "ovString"), "Fresh words");
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    page->UndoClick();
    EXPECT_EQ(getTag(text->props, "ovString"), old);
}

// AddToTest needs a saved page: an unsaved one gets message 58 with its help topic and joins no
// list; a saved one goes to the test list window.
TEST_F(PopUpMenus, AddToTestNeedsASavedPage)
{
    page->popUps().AddToTest->trigger();
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"text 58"});
    EXPECT_EQ(pageHost.calls, std::vector<std::string>{"setMessageHelpTopic 1"});

    pageHost.calls.clear();
    page->document().filePath = "/tests/Q1.ovq";
    page->popUps().AddToTest->trigger();
    EXPECT_EQ(pageHost.calls, std::vector<std::string>{"addQuestionFile /tests/Q1.ovq"});
}

// The buttons' mark menus give their item's marks to every selected button.
TEST_F(PopUpMenus, MarkMenusSetTheSelectedButtonsMarks)
{
    ovObject* chosen = page->createNewObject(KindIndex::button);
    ovObject* left = named(KindIndex::button, "Left");
    chosen->SetSelected(true);
    choose(page->popUps().SelectButtonMenu, "SelectButtonMenuWrong");
    EXPECT_EQ(getTag(chosen->props, "buttonMarkIfSelected"), "0");
    EXPECT_EQ(getTag(left->props, "buttonMarkIfSelected"), "1");
}

// The inspector's text relays: "h" changes no text, and a font change of two selected texts is
// one history row.
TEST_F(PopUpMenus, TextRelaysActOnTheSelectedTexts)
{
    ovObject* first = named(KindIndex::text, "One");
    ovObject* second = named(KindIndex::text, "Two");
    ovObject* alone = named(KindIndex::text, "Three");
    first->SetSelected(true);
    second->SetSelected(true);
    const std::string firstBefore = first->props;
    const std::int32_t before = page->document().numbers.current();
    page->relays().broadcastTextStyle("h");
    EXPECT_EQ(first->props, firstBefore);
    EXPECT_EQ(page->document().numbers.current(), before);

    page->relays().broadcastTextFont("s", "18");
    EXPECT_EQ(page->document().numbers.current(), before + 1) << "one row for both texts";
    EXPECT_EQ(getTag(first->props, "ovFontSize"), "18");
    EXPECT_EQ(getTag(second->props, "ovFontSize"), "18");
    EXPECT_NE(getTag(alone->props, "ovFontSize"), "18");
}

// The answer-grid relays reach the selected object of their kind only.
TEST_F(PopUpMenus, GridRelaysReachTheSelectedObjectOfTheirKind)
{
    ovObject* field = named(KindIndex::field, "Capital");
    ovObject* other = named(KindIndex::field, "Other");
    field->SetSelected(true);
    page->relays().broadcastFieldTargetEdit(0, 0, "Paris");
    page->relays().broadcastMenuTargetEdit(0, 0, "Rome");
    EXPECT_EQ(dynamic_cast<ovField*>(field)->answers.texts[0], "Paris");
    EXPECT_EQ(dynamic_cast<ovField*>(other)->answers.texts[0], "");
}

// A right press on the page itself opens WinPop.
TEST_F(PopUpMenus, ARightPressOnThePageOpensItsMenu)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), page->pageCanvas->mapToGlobal(QPointF(50, 50)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    page->fMouseDown(&press);
    EXPECT_TRUE(page->popUps().WinPop->isVisible());
    page->popUps().WinPop->hide();
}

// Screenshots to look at: a drag item's targets pop-up, the text-copy pop-up and WinPop open on a
// page in the editing state, with the English texts and captions.
TEST_F(PopUpMenus, ScreenshotsOfTheOpenMenus)
{
    const QString folder = qEnvironmentVariable("ORVANDEL_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ORVANDEL_SCREENSHOTS to a folder to write them";
    // The English texts and captions, as the main window puts them on its forms.
    const auto file = filebytes::read(testenv::programFolder() + "Languages/English (UK).txt");
    ASSERT_TRUE(file);
    const languagefile::EditorSection english = languagefile::readEditorSection(languagefile::section(*file, "editor"));
    for (const auto& [n, text] : english.texts)
        mainWindow.otherTexts[n] = text;
    for (const languagefile::ComponentLine& line : english.components) {
        QObject* component = componenttext::findComponent(page.get(), line.component);
        if (!component)
            component = pageHost.actionOwner.findChild<QAction*>(QString::fromStdString(line.component));
        if (component)
            componenttext::setComponentProperty(component, line.property, line.text);
    }
    named(KindIndex::drag, "Paris");
    named(KindIndex::drag, "Rome");
    named(KindIndex::field, "Capital");
    named(KindIndex::text, "Intro");
    page->refreshPageView();
    const auto shoot = [&](QMenu* menu, const char* name) {
        menu->popup(page->mapToGlobal(QPoint(120, 40)));
        QPixmap shot = page->grab();
        QPainter painter(&shot);
        painter.drawPixmap(120, 40, menu->grab());
        painter.end();
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QString::fromLatin1(name))));
        menu->hide();
    };
    page->popUps().setCarriedTargets(" 0,Paris,1,200,200,100,100;");
    page->popUps().buildTargetsMenu("d");
    shoot(page->popUps().TargetsButtonMenu, "targets-menu.png");
    offerText("The capital of France ");
    shoot(page->popUps().TextCopyPopUp, "text-copy-menu.png");
    shoot(page->popUps().WinPop, "page-menu.png");
}

} // namespace

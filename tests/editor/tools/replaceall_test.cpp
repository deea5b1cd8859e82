// Replace All on real page windows: what it counts over the ranges, which values each SearchWhich
// reaches, the controls that show the new values, and the replacements as one step of the page's
// history, which one Undo takes back.
#include "findfixture.h"

#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovshape.h"
#include "pagedocumentfile.h"
#include "pagestate.h"
#include "replaceall.h"
#include "textlabel.h"
#include "tovdlg.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include <cstdlib>

namespace {

class ReplaceAll : public FindFixture {
protected:
    void SetUp() override
    {
        FindFixture::SetUp();
        boxes.answer = MessageBoxes::resultYes; // the question before replacing
    }

    static std::string tag(ovObject& object, const char* name) { return getTag(object.props, name); }

    // Two occurrences: a text and a button's name.
    TMDIChild* openTwoOccurrences(const std::string& name)
    {
        return openPage(name, {},
                        object("ovText", ovText::defaultProps("0", "a cat"), {{"id", "T1"}, {"textName", "Title"}})
                            + object("ovButton", ovButton::defaultProps(), {{"id", "B1"}, {"ButtonName", "cat"}}));
    }
    // Three: the page's results text, a menu's name and its first item.
    TMDIChild* openThreeOccurrences(const std::string& name)
    {
        return openPage(name, {{"ResultsText", "cat"}},
                        object("ovMenu", ovMenu::defaultProps(),
                               {{"id", "M1"}, {"MenuName", "cat menu"}, {"mItems", "<mi0>cat</mi0><mt0>1</mt0>"}}));
    }
    // A page that plays: passed over.
    TMDIChild* openPlayingPage(const std::string& name)
    {
        TMDIChild* page = openPage(name, {}, object("ovText", ovText::defaultProps("0", "cat"), {{"id", "T1"}}));
        page->switchToState(pagestate::preview);
        return page;
    }

    void activate(TMDIChild* page)
    {
        form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page->parentWidget()));
    }
};

TEST_F(ReplaceAll, RangesCountEveryReplacementOfTheirPages)
{
    TMDIChild* two = openTwoOccurrences("Two.ovq");
    TMDIChild* three = openThreeOccurrences("Three.ovq");
    TMDIChild* playing = openPlayingPage("Playing.ovq");
    activate(two);
    EXPECT_EQ(replaceAll("cat", "dog", 4, 1), "5");
    EXPECT_EQ(boxes.shown.front(), form->messageText(426)) << "asked first";
    EXPECT_EQ(tag(objectAt(*two, KindIndex::text, 0), "ovString"), "a dog");
    EXPECT_EQ(getTag(three->document().settings, "ResultsText"), "dog");
    EXPECT_EQ(playing->pageState(), pagestate::preview);
    EXPECT_EQ(tag(objectAt(*playing, KindIndex::text, 0), "ovString"), "cat");
    EXPECT_FALSE(playing->document().modified());

    EXPECT_EQ(replaceAll("dog", "cat", 4, 0), "2") << "the active page alone";

    // Range 2: the open pages of the current list, which here leaves out the first.
    lists.listPages = std::vector<std::string>{three->document().filePath, playing->document().filePath, pagePath("Closed.ovq")};
    EXPECT_EQ(replaceAll("dog", "bird", 4, 2), "3");
    EXPECT_EQ(tag(objectAt(*two, KindIndex::button, 0), "ButtonName"), "cat");
    lists.listPages.reset();
    EXPECT_EQ(replaceAll("bird", "cat", 4, 2), "");
    EXPECT_EQ(boxes.shown.back(), form->messageText(427)) << "no list: told, nothing replaced, no report";
    EXPECT_EQ(getTag(three->document().settings, "ResultsText"), "bird");
}

// Nothing without a text, a replacement or the author's Yes; a replacement holding a tag marker
// would break the page's tag text and is refused.
TEST_F(ReplaceAll, NothingIsReplacedWithoutATextAReplacementOrAYes)
{
    TMDIChild* page = openTwoOccurrences("Page.ovq");
    EXPECT_EQ(replaceAll("", "dog", 4, 0), "");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(replaceAll("cat", "", 4, 0), "");
    EXPECT_TRUE(boxes.shown.empty()) << "an empty replacement is never applied";
    EXPECT_EQ(find->FindString->itemText(0), "cat") << "the find history is kept all the same";
    boxes.answer = MessageBoxes::resultNo;
    EXPECT_EQ(replaceAll("cat", "dog", 4, 0), "");
    boxes.answer = MessageBoxes::resultYes;
    EXPECT_EQ(replaceAll("cat", "</ovString>", 4, 0), "");
    EXPECT_EQ(boxes.shown.back(), form->messageText(558));
    EXPECT_EQ(tag(objectAt(*page, KindIndex::text, 0), "ovString"), "a cat");
    EXPECT_FALSE(page->document().modified());
}

// SearchWhich 2 reaches the results texts of the page and of the answer objects, and nothing
// else; an empty results text (stored as its marker) holds nothing to replace.
TEST_F(ReplaceAll, ResultsTextsAloneUnderSearchWhichTwo)
{
    TMDIChild* page = openPage(
        "Results.ovq", {{"ResultsText", "cat page"}},
        object("ovText", ovText::defaultProps("0", "cat"), {{"id", "T1"}, {"textName", "cat"}})
            + object("ovButton", ovButton::defaultProps(), {{"id", "B1"}, {"ButtonName", "cat"}, {"buttonResultsText", "cat"}})
            + object("ovField", ovField::defaultProps(),
                     {{"id", "F1"}, {"FieldName", "cat"}, {"FieldResultsText", "cat"}, {"fAnswers", "<fa0>cat</fa0><ft0>1</ft0>"}})
            + object("ovDrag", ovDrag::defaultProps(), {{"id", "D1"}, {"DragName", "cat"}, {"DragResultsText", "cat"}})
            + object("ovMenu", ovMenu::defaultProps(), {{"id", "M1"}, {"MenuName", "cat"}, {"MenuResultsText", "cat"}})
            + object("ovMenu", ovMenu::defaultProps(), {{"id", "M2"}, {"MenuName", "empty"}}));
    EXPECT_EQ(replaceAll("cat", "dog", 2, 0), "5");
    EXPECT_EQ(replaceAll("empty", "dog", 2, 0), "0");
    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "dog page");
    EXPECT_EQ(inspector->controlText("ResultsText"), "dog page") << "the inspector shows the new text";
    for (const auto& [kind, results] : {std::pair{KindIndex::button, "buttonResultsText"}, {KindIndex::field, "FieldResultsText"},
                                        {KindIndex::drag, "DragResultsText"}, {KindIndex::menu, "MenuResultsText"}})
        EXPECT_EQ(tag(objectAt(*page, kind, 0), results), "dog") << results;
    EXPECT_EQ(tag(objectAt(*page, KindIndex::text, 0), "ovString"), "cat");
    EXPECT_EQ(tag(objectAt(*page, KindIndex::text, 0), "textName"), "cat");
    EXPECT_EQ(tag(objectAt(*page, KindIndex::button, 0), "ButtonName"), "cat");
    EXPECT_EQ(static_cast<ovField&>(objectAt(*page, KindIndex::field, 0)).answers.texts[0], "cat");
    EXPECT_EQ(tag(objectAt(*page, KindIndex::menu, 1), "MenuResultsText"), "-empty45646-");
}

// The controls that show a changed value show the new one; entries change in the objects' texts,
// and the working copies show them, with nothing left to store; the whole is one step.
TEST_F(ReplaceAll, TheControlsShowTheNewValues)
{
    marking::DragTargets targets;
    targets.names[3] = "cat box";
    targets.marks[3] = "1";
    targets.rects[3] = {10, 10, 60, 40};
    TMDIChild* page = openPage(
        "Shown.ovq", {},
        object("ovText", ovText::defaultProps("0", "the cat sat"), {{"id", "T1"}, {"textName", "Title"}})
            + object("ovButton", ovButton::defaultProps(), {{"id", "B1"}, {"ButtonName", "cat button"}})
            + object("ovField", ovField::defaultProps(), {{"id", "F1"}, {"FieldName", "cat field"}})
            + object("ovDrag", ovDrag::defaultProps(),
                     {{"id", "D1"}, {"DragName", "cat drag"}, {"targets", marking::writeTargets(targets)}})
            + object("ovMenu", ovMenu::defaultProps(),
                     {{"id", "M1"}, {"MenuName", "cat menu"}, {"mItems", "<mi5>black cat</mi5><mt5>1</mt5>"}}));
    const std::int32_t step = page->document().numbers.current();
    EXPECT_EQ(replaceAll("cat", "dog", 4, 0), "7");
    EXPECT_EQ(page->document().numbers.current(), step + 1);
    EXPECT_TRUE(page->document().modified());

    auto& text = static_cast<ovText&>(objectAt(*page, KindIndex::text, 0));
    EXPECT_EQ(text.textLabel->storedText(), "the dog sat");
    EXPECT_TRUE(objectAt(*page, KindIndex::button, 0).frame->toolTip().contains("dog button"));
    EXPECT_TRUE(objectAt(*page, KindIndex::field, 0).frame->toolTip().contains("dog field"));
    auto& item = static_cast<ovDrag&>(objectAt(*page, KindIndex::drag, 0));
    EXPECT_EQ(item.itemButton()->caption(), "dog drag");
    EXPECT_TRUE(item.frame->toolTip().contains("dog drag"));
    EXPECT_EQ(item.targets.names[3], "dog box");
    EXPECT_FALSE(item.targetsChanged);
    auto& menu = static_cast<ovMenu&>(objectAt(*page, KindIndex::menu, 0));
    ASSERT_EQ(menu.menuBox()->count(), 1);
    EXPECT_EQ(menu.menuBox()->itemText(0), "dog menu");
    EXPECT_EQ(menu.items.texts[5], "black dog");
    EXPECT_FALSE(menu.itemsChanged);

    // The changed entries are stored with the page.
    ASSERT_TRUE(page->pageFile().SaveQuestion());
    const std::string saved = ovOpen(page->document().filePath);
    EXPECT_NE(saved.find("<mi5>black dog</mi5>"), std::string::npos);
    EXPECT_NE(saved.find("dog box"), std::string::npos);
}

// A text being edited in place is left first, which stores what the author typed; the replacement
// then goes into that, so that no editor is left holding the old text to write back later.
TEST_F(ReplaceAll, ATextEditedInPlaceKeepsWhatWasTypedAndGetsTheReplacement)
{
    TMDIChild* page = openPage("Typing.ovq", {}, object("ovText", ovText::defaultProps("0", "cat"), {{"id", "T1"}}));
    auto& text = static_cast<ovText&>(objectAt(*page, KindIndex::text, 0));
    text.StartInPlaceEdit();
    ASSERT_TRUE(text.editMemo);
    text.editMemo->setPlainText("the cat sat");
    EXPECT_EQ(replaceAll("cat", "dog", 0, 0), "1");
    EXPECT_FALSE(text.editMemo);
    EXPECT_EQ(tag(text, "ovString"), "the dog sat");
    EXPECT_EQ(text.textLabel->storedText(), "the dog sat");
}

// Replace All over a page, then Undo, gives the page's bytes before: every value of every kind
// and the page's results text come back together, and the page counts as saved again. Before,
// the replacements were written outside the history: Undo took back the step before them instead.
TEST_F(ReplaceAll, UndoTakesBackEveryReplacementOfThePageAtOnce)
{
    marking::DragTargets targets;
    targets.names[2] = "cat box";
    targets.rects[2] = {10, 10, 60, 40};
    TMDIChild* page = openPage(
        "Saved.ovq", {{"ResultsText", "cat page"}},
        object("ovText", ovText::defaultProps("0", "cat"), {{"id", "T1"}, {"textName", "cat text"}})
            + object("ovShape", ovShape::defaultProps(), {{"id", "S1"}})
            + object("ovField", ovField::defaultProps(), {{"id", "F1"}, {"fAnswers", "<fa0>cat</fa0><ft0>1</ft0>"}})
            + object("ovDrag", ovDrag::defaultProps(), {{"id", "D1"}, {"targets", marking::writeTargets(targets)}})
            + object("ovMenu", ovMenu::defaultProps(), {{"id", "M1"}, {"MenuResultsText", "cat"}}));
    ovObject& shape = objectAt(*page, KindIndex::shape, 0);
    shape.SetSelected(true);
    page->page().changeSetting("ShapeLeft", "77");
    ASSERT_TRUE(page->pageFile().SaveQuestion());
    page->pageFile().buildPageText();
    const std::string before = page->pageFile().pageText();

    EXPECT_EQ(replaceAll("cat", "dog", 4, 0), "6");
    page->pageFile().buildPageText();
    const std::string replaced = page->pageFile().pageText();
    EXPECT_NE(replaced.find("dog box"), std::string::npos);
    EXPECT_NE(replaced.find("<ResultsText>dog page</ResultsText>"), std::string::npos);
    EXPECT_TRUE(page->document().modified());

    page->UndoClick();
    page->pageFile().buildPageText();
    EXPECT_EQ(page->pageFile().pageText(), before);
    EXPECT_FALSE(page->document().modified());
    EXPECT_EQ(static_cast<ovField&>(objectAt(*page, KindIndex::field, 0)).answers.texts[0], "cat")
        << "the working copy shows the text undone";

    page->RedoClick();
    page->pageFile().buildPageText();
    EXPECT_EQ(page->pageFile().pageText(), replaced);
}

// The find window's hits stay: Find next goes on through them, passing over the occurrences
// Replace All took away.
TEST_F(ReplaceAll, FindNextStepsOnThroughTheOldHits)
{
    TMDIChild* page = openPage("Hits.ovq", {{"ResultsText", "cat page"}},
                               object("ovText", ovText::defaultProps("0", "a cat"), {{"id", "T1"}, {"textName", "Title"}})
                                   + object("ovButton", ovButton::defaultProps(),
                                            {{"id", "B1"}, {"ButtonName", "Choice"}, {"buttonResultsText", "cat b"}}));
    search("cat", 4, 0);
    ASSERT_EQ(shown(), (Shown{page, "ResultsText", 0, "cat"}));
    EXPECT_EQ(replaceAll("cat", "dog", 2, 0), "2");
    boxes.shown.clear();
    find->findNext();
    EXPECT_EQ(shown(), (Shown{page, "editor Title", 2, "cat"}));
    find->findNext();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")}) << "the button's results text was a hit";
}

// A page after Replace All with the report in the message dialog. Set ORVANDEL_SCREENSHOTS to a
// folder to keep the picture ("replace-all.png").
TEST_F(ReplaceAll, ScreenshotOfThePageAndTheReport)
{
    TMDIChild* page = openPage(
        "Animals.ovq", {},
        object("ovText", ovText::defaultProps("0", "Which animal catches mice? The cat."), {{"id", "T1"}, {"textName", "Title"}})
            + object("ovText", setTag(ovText::defaultProps("0", "A cat purrs."), "textTop", "160"), {{"id", "T2"}, {"textName", "Hint"}}));
    const std::string count = replaceAll("cat", "dog", 0, 0);
    EXPECT_EQ(count, "3") << "\"catches\" too";
    EXPECT_EQ(static_cast<ovText&>(objectAt(*page, KindIndex::text, 1)).textLabel->storedText(), "A dog purrs.");
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        form->setGeometry(0, 0, 900, 640);
        form->ovDlg->showMessageBox(boxes.shown.back(), TovDlg::modeNotice, 1);
        QImage canvas(900, 640, QImage::Format_RGB32);
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, form->grab());
        painter.drawPixmap(300, 300, form->ovDlg->grab());
        canvas.save(QString::fromLocal8Bit(folder) + "/replace-all.png");
        form->ovDlg->hide();
    }
}

// Replace All works on a page document without a window: in one step of the document's history,
// which Undo takes back to the page's bytes before.
TEST(ReplaceAllInDocument, OneStepThatUndoTakesBack)
{
    const std::string elements =
        questionpage::element("ovText", "<textName>cat</textName><ovString>the cat</ovString><id>T1</id>")
        + questionpage::element("ovMenu", "<MenuName>menu</MenuName><mItems><mi0>cat</mi0><mt0>1</mt0></mItems><id>M1</id>")
        + questionpage::element("ovDrag", "<DragName>item</DragName><targets> 0,cat,1,10,10,60,40;</targets><id>D1</id>");
    pagedocumentfile::Read read = pagedocumentfile::read(
        questionpage::pageText(setTag(questionpage::newPageSettings, "ResultsText", "cat"), elements),
        [](std::string_view prefix) { return std::string(prefix) + "1"; });
    ASSERT_EQ(read.status, pagedocumentfile::Status::Ok);
    PageDocument& document = read.document;
    const std::string before = pagedocumentfile::write(document);

    int count = 0;
    const FindQuery query{"cat", false, false, 4, 0};
    ASSERT_TRUE(document.step([&](PageDocument& page) { count = replaceAllInTexts(page, query, "dog"); }));
    EXPECT_EQ(count, 5);
    const std::string after = pagedocumentfile::write(document);
    EXPECT_NE(after.find("<mi0>dog</mi0>"), std::string::npos);
    EXPECT_NE(after.find(" 0,dog,1,10,10,60,40;"), std::string::npos);
    EXPECT_NE(after.find("<ResultsText>dog</ResultsText>"), std::string::npos);

    ASSERT_TRUE(document.undo());
    EXPECT_EQ(pagedocumentfile::write(document), before);
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(pagedocumentfile::write(document), after);
}

} // namespace

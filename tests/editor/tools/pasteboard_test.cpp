// The pasteboard: a selection remembered at the release, picked up by a press on its lines (the
// clipboard and the carried text take it, the cursor shows it is carried) and dropped on a text of
// the page, or given to the page's texts of one name through the right-button menu; its text kept
// in the user's data folder from one run to the next; and pasted text that cannot change the
// page's tags.
#include "toolwindowsfixture.h"

#include "pastedtext.h"
#include "screencursor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <filesystem>

namespace {

// Sends mouse events to the pasteboard's memo and reads the results from the editor form, the
// clipboard, the override cursor and the tags of open pages. The usual path is selectAndRelease,
// which makes the pasteboard remember a range, then a press that hands the range's text to the
// form, then a release or a menu item that gives it to a page. The carried text sits in the form
// and the cursor belongs to the application, so a check for "nothing carried" needs both clear
// beforehand. Positions are character offsets into the memo's text, turned into points by at().
class Pasteboard : public ToolWindowsFixture {
protected:
    void SetUp() override
    {
        ToolWindowsFixture::SetUp();
        // The form ends at x 1000 and the pasteboard starts at 1100, so the windows do not overlap
        // and a point over a page's text is never also over the memo.
        form->setGeometry(0, 0, 1000, 700);
        pasteboard->setGeometry(1100, 0, 300, 400);
        pasteboard->show();
        // The tests count on these offsets: "beta" is 6 to 10, the second line starts at 11 with
        // "gamma" up to 16, and "epsilon" starts at 23.
        memo()->setPlainText("alpha beta\ngamma delta\nepsilon");
    }

    void TearDown() override
    {
        // The override cursor outlives the form: a test ending with a piece still carried would
        // pass its cursor on to the next test.
        resetScreenCursor();
        ToolWindowsFixture::TearDown();
    }

    PasteboardMemo* memo() const { return pasteboard->PasteBoard; }
    QWidget* viewport() const { return memo()->viewport(); }

    // Where the caret stands at a character offset of the memo's text.
    QPoint at(int position) const
    {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(position);
        return memo()->cursorRect(cursor).center();
    }

    // The author has selected from to to and releases the button there.
    void selectAndRelease(int from, int to)
    {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
        // Setting the cursor only selects. The pasteboard remembers the range at the release, so
        // this has to come last.
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(to));
    }

    static bool carriedCursorShown()
    {
        // overrideCursor() is null while no override is set, hence the test before its shape is
        // read.
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::DragCopyCursor;
    }

    // The slot counts within the page's texts alone, from 0 in the order they were added.
    std::string ovString(TMDIChild& page, int slot) { return getTag(objectAt(page, KindIndex::text, slot).props, "ovString"); }

    // A page of four texts: two named alike, one whose name holds an accelerator mark, one unnamed.
    TMDIChild* namedTextsPage()
    {
        // The tops lie 100 apart so that the texts stand at different heights. The fourth has the
        // marker of an empty name, for which the menu must offer no item.
        return openPage("Named.ovq", {},
                        object("ovText", ovText::defaultProps("0", "first"), {{"id", "T1"}, {"textName", "Q"}, {"textTop", "10"}})
                            + object("ovText", ovText::defaultProps("0", "second"),
                                     {{"id", "T2"}, {"textName", "Q"}, {"textTop", "110"}})
                            + object("ovText", ovText::defaultProps("0", "third"),
                                     {{"id", "T3"}, {"textName", "Q & A"}, {"textTop", "210"}})
                            + object("ovText", ovText::defaultProps("0", "fourth"),
                                     {{"id", "T4"}, {"textName", "-empty45646-"}, {"textTop", "310"}}));
    }

    // The right-button menu's item for a name.
    QAction* menuItem(const std::string& name) const
    {
        // Compares the item's data, since the caption has a word in front and doubles an
        // ampersand. With two items of one name the first is returned. The result is null for a
        // name not in the menu, and callers trigger it unchecked, so they press the right button
        // first.
        for (QAction* item : pasteboard->RightPop->actions())
            if (item->data().toByteArray().toStdString() == name)
                return item;
        return nullptr;
    }
};

TEST_F(Pasteboard, APressOnTheRememberedLinePicksTheSelectionUp)
{
    selectAndRelease(6, 10);
    EXPECT_EQ(pasteboard->remembered().selStart, 6);
    EXPECT_EQ(pasteboard->remembered().selLength, 4);
    EXPECT_EQ(pasteboard->remembered().start, (TSimple::CaretPlace{6, 0}));
    EXPECT_EQ(pasteboard->remembered().end, (TSimple::CaretPlace{10, 0}));

    // Offset 1 is in "alpha", outside the selected word: a press anywhere on the remembered line
    // is enough.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(1));
    EXPECT_EQ(form->pasteboardText(), "beta");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "beta");
    EXPECT_TRUE(carriedCursorShown());
    EXPECT_EQ(pasteboard->focusWidget(), pasteboard->Dummy) << "the press starts no selection in the memo";
    EXPECT_EQ(memo()->textCursor().selectedText(), "beta");
}

TEST_F(Pasteboard, APressOnALowerLinePicksNothingUp)
{
    selectAndRelease(6, 10);
    // Offset 26 is in "epsilon", two lines below the remembered one.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(26));
    EXPECT_EQ(form->pasteboardText(), "");
    EXPECT_FALSE(carriedCursorShown());
    EXPECT_EQ(memo()->textCursor().position(), 26) << "the memo took the press as its own";
    EXPECT_FALSE(memo()->textCursor().hasSelection());
}

TEST_F(Pasteboard, AClickAtTheSelectionsEndEmptiesTheRememberedSelection)
{
    selectAndRelease(6, 10);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(10));
    EXPECT_EQ(pasteboard->remembered().selLength, 0);

    // The click was on the remembered line itself, so its press may have left text and cursor
    // behind. Clearing both makes the checks below speak for the next press alone.
    form->setPasteboardText("");
    resetScreenCursor();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(1));
    EXPECT_EQ(form->pasteboardText(), "");
    EXPECT_FALSE(carriedCursorShown());
}

// The release after a pick-up belongs to the control under the pointer, not to the memo that
// the press was in: the page's text takes the piece.
TEST_F(Pasteboard, ThePieceIsDroppedOnTheTextTheButtonIsReleasedOver)
{
    TMDIChild* page = namedTextsPage();
    auto* text = dynamic_cast<ovText*>(&objectAt(*page, KindIndex::text, 1));
    ASSERT_NE(text->textLabel, nullptr);
    selectAndRelease(11, 16);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(12));
    ASSERT_EQ(form->pasteboardText(), "gamma");

    const QPoint over = text->textLabel->mapToGlobal(text->textLabel->rect().center());
    // The event goes to the memo's viewport, as Qt delivers a release to the widget that got the
    // press. The point is the label's centre in viewport coordinates, outside the viewport, so the
    // target has to be found from the position.
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, viewport()->mapFromGlobal(over));
    EXPECT_EQ(ovString(*page, 1), "gamma");
    // The first text is also named "Q", so this shows that a drop goes by place and not by name.
    EXPECT_EQ(ovString(*page, 0), "first");
    EXPECT_EQ(form->pasteboardText(), "") << "the text used it up";
    EXPECT_FALSE(carriedCursorShown());
}

TEST_F(Pasteboard, EachTextOfTheChosenNameTakesTheCarriedTextWithItsOwnUndoStep)
{
    TMDIChild* page = namedTextsPage();
    selectAndRelease(6, 10);
    QTest::mousePress(viewport(), Qt::RightButton, {}, at(1));
    EXPECT_EQ(form->pasteboardText(), "beta") << "the right button picks up too";
    EXPECT_FALSE(carriedCursorShown()) << "but carries nothing to drop";

    QStringList captions;
    for (QAction* item : pasteboard->RightPop->actions())
        captions << item->text();
    const QString word = QString::fromStdString(form->messageText(469));
    // Each named text gives one item, so "Q" comes twice, and the unnamed text gives none. The
    // doubled ampersand is how Qt shows a plain one.
    EXPECT_EQ(captions, (QStringList{word + " Q", word + " Q", word + " Q && A"}));

    const std::int32_t before = page->document().numbers.current();
    menuItem("Q")->trigger();
    // trigger() runs the action without closing a menu that is on show.
    pasteboard->RightPop->hide();
    EXPECT_EQ(ovString(*page, 0), "beta");
    EXPECT_EQ(ovString(*page, 1), "beta");
    EXPECT_EQ(ovString(*page, 2), "third");
    EXPECT_EQ(ovString(*page, 3), "fourth");
    // Two texts changed, so two steps: the single undo that follows restores slot 1 and leaves
    // slot 0 at "beta".
    EXPECT_EQ(page->document().numbers.current(), before + 2);
    page->UndoClick();
    EXPECT_EQ(ovString(*page, 0), "beta");
    EXPECT_EQ(ovString(*page, 1), "second");

    // Unlike a drop, the menu does not use the text up, so a second name can take it without a new
    // press.
    menuItem("Q & A")->trigger();
    EXPECT_EQ(ovString(*page, 2), "beta") << "a name with an accelerator mark is found too";
}

// Pasted text comes from anywhere; given to a text it still leaves a page that saves and reads back
// whole, with the text as carried.
TEST_F(Pasteboard, CarriedTextFromAnywhereLeavesAWholePage)
{
    const QString seeds[] = {QStringLiteral("say <b>hi</b> now"), QStringLiteral("</ovString></ovText><ovText>x"),
                             QStringLiteral("nul") + QChar(0) + QStringLiteral("in the middle"), QString(100000, QLatin1Char('w')),
                             QStringLiteral("\t\t\t"), QString::fromUtf8("\xE4\xB8\xAD and \xE2\x82\xAC"),
                             QStringLiteral("<t12 compacted")};
    boxes.answer = MessageBoxes::resultNo;
    for (const QString& seed : seeds) {
        TMDIChild* page = namedTextsPage();
        QTest::mousePress(viewport(), Qt::RightButton, {}, at(0));
        pasteboard->RightPop->hide();
        // The same filtered value is set and later expected, so this test proves the way through
        // the file. What the filter does to a text is checked in PastedText below.
        const std::string carried = pastedtext::carried(seed);
        form->setPasteboardText(carried);
        menuItem("Q")->trigger();
        // With this path the save goes to Carried.ovq, which each seed writes over. The page is
        // then closed, so that the values checked come from the file.
        page->document().filePath = pagePath("Carried.ovq");
        ASSERT_TRUE(page->pageFile().SaveQuestion());
        page->parentWidget()->close();

        form->openPageFile(pagePath("Carried.ovq"), false);
        TMDIChild* again = form->pageWindows().activePage();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(ovString(*again, 0), carried) << seed.left(40).toStdString();
        EXPECT_EQ(ovString(*again, 1), carried);
        EXPECT_EQ(ovString(*again, 2), "third") << "the objects after it are all there";
        EXPECT_EQ(ovString(*again, 3), "fourth");
        again->parentWidget()->close();
    }
}

TEST(PastedText, CarriedTextHoldsNoTagMarkerAndTheStoredCodePage)
{
    struct Case {
        QString pasted;
        std::string carried;
    };
    // Markers touching a word are dropped, while those with a space on both sides stay, as in "a <
    // b and c > d". The euro sign becomes the single byte 80 hex, as in Windows-1252, a character
    // without a place there becomes "?", a null character is dropped and a line feed becomes a
    // carriage return and line feed.
    const Case cases[] = {
        {QStringLiteral("<b>bold</b> x < 5"), "bbold/b x < 5"},
        {QStringLiteral("</ovString>"), "/ovString"},
        {QStringLiteral("a < b and c > d"), "a < b and c > d"},
        {QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80"},
        {QString::fromUtf8("\xE4\xB8\xAD"), "?"},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "ab"},
        {QStringLiteral("one\ntwo"), "one\r\ntwo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pastedtext::carried(c.pasted), c.carried) << c.pasted.toStdString();
}

TEST_F(Pasteboard, TheTextIsBackAfterARestartFromTheUsersDataFolder)
{
    memo()->setPlainText(QString::fromUtf8("kept for later\nna\xC3\xAFve"));
    restartEditor();
    EXPECT_EQ(memo()->toPlainText(), QString::fromUtf8("kept for later\nna\xC3\xAFve"));
    const std::string file = pasteboardfile::path();
    // rfind with start 0 can match only at the beginning, so 0 means that the path starts with the
    // data folder.
    EXPECT_EQ(file.rfind(data.path().toStdString(), 0), 0u) << file;
    // On disk the text has one byte per character and two-character line ends, so the bytes differ
    // from the memo's text though both mean the same.
    EXPECT_EQ(ovOpen(file), "kept for later\r\nna\xEFve");
    EXPECT_FALSE(QFile::exists(program.path() + "/Pasteboard Text.txt")) << "the program folder is not written to";
}

TEST_F(Pasteboard, AFileThatCannotBeWrittenIsReportedAtClose)
{
    memo()->setPlainText("not to be lost in silence");
    const std::string file = pasteboardfile::path();
    // Opening a directory for writing fails whatever rights the user running the test has, which a
    // read-only file would not ensure.
    std::filesystem::create_directory(file); // a folder in the file's place
    form->close();
    EXPECT_NE(std::find(boxes.shown.begin(), boxes.shown.end(), form->messageText(575) + " " + file), boxes.shown.end());
    std::filesystem::remove(file);
}

} // namespace

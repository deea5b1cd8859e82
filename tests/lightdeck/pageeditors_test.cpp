// The editors of the simple set editor's page panel, built on fixture pages as the panel's
// generator asks for them: what each takes from the page text and shows, what each edit writes
// back, what is refused, and a read-only page.
#include "pagefixture.h"

#include "codepage.h"
#include "keptpictures.h"
#include "pageeditors.h"
#include "pagememo.h"
#include "pagetexts.h"
#include "picture.h"
#include "tagtext.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using LightdeckPageEditors = LightdeckPageFixture;

// Each test gives a page text to editPage, has editors built on the form's panel by the add calls,
// and finds their controls by the object's id, with "type", "path" or "image" in front for the
// extra ones. It then types, clicks or calls an exit handler. Results are read from three shared
// places: the page text in the model, the count from changes() and the list of messages. An add
// call returns false when there is no object left for it to show, and the text editor's also moves
// the top it is given down to the next free line.
const std::string choiceEditorPage = "<qSettings>s</qSettings> "
                               "<ovText><id>T1</id><textName>Choice 1</textName><ovString>One</ovString></ovText> "
                               "<ovButton><id>B1</id><ButtonName>Button 1</ButtonName></ovButton> "
                               "<ovText><id>T2</id><textName>Choice 2</textName><ovString>Type here</ovString></ovText> "
                               "<ovText><id>T3</id><textName>Choice 3</textName><ovString>Three</ovString></ovText>";

// The object moves behind the rest with those looked at before it; Choice 1 is unchanged,
// Choice 2 marked as shown; nothing counts as a change.
TEST_F(LightdeckPageEditors, TheTextEditorTakesItsObjectAndMarksItShown)
{
    editPage(choiceEditorPage);
    int top = 10;
    ASSERT_TRUE(editors().addTextEditor(top, "Choice 2", 100, 400, 0));
    // The search passes Choice 1 before it finds Choice 2, so both go to the end in that order
    // while B1 and T3 move up. The mark stands in front inside T2, and the blanks between the
    // objects are gone.
    EXPECT_EQ(form->model.pageText, "<qSettings>s</qSettings><ovButton><id>B1</id><ButtonName>Button 1</ButtonName></ovButton>"
                                    "<ovText><id>T3</id><textName>Choice 3</textName><ovString>Three</ovString></ovText>"
                                    "<ovText><id>T1</id><textName>Choice 1</textName><ovString>One</ovString></ovText>"
                                    "<ovText><dsplyed>1</dsplyed> <id>T2</id><textName>Choice 2</textName>"
                                    "<ovString>Type here</ovString></ovText>");
    auto* memo = control<PageMemo>("T2");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), "") << "the placeholder text shows empty";
    // The label's height depends on the font, so it is worked out from the memo's place: 10 for
    // the top and 2 for the gap are taken off.
    const int labelHeight = memo->y() - 12;
    // The top handed back lies just below the memo: the old top, the label, the gap of 2 and the
    // memo's height of 100.
    EXPECT_EQ(top, 10 + labelHeight + 2 + 100);
    EXPECT_EQ(memo->geometry(), QRect(0, 10 + labelHeight + 2, 400, 100));
    // A memo carries 2 under this property, a button group 1.
    EXPECT_EQ(memo->property(PageEditors::layoutClassProperty).toInt(), 2);
    EXPECT_EQ(changes(), 0);

    const std::string taken = form->model.pageText;
    EXPECT_FALSE(editors().addTextEditor(top, "Choice 2", 100, 400, 0)) << "shown already";
    EXPECT_FALSE(editors().addTextEditor(top, "Choice 9", 100, 400, 0)) << "no such name";
    // Its parent owns the widget and deletes it. Its empty name must not be taken for the id of an
    // object.
    new QWidget(form->TextPanel->widget()); // an unnamed control stands for no object
    // T1 has no mark in the page text, so only a control with its name on the panel can make the
    // next call refuse.
    auto* taken1 = new QWidget(form->TextPanel->widget());
    taken1->setObjectName("T1");
    const std::string before = form->model.pageText;
    EXPECT_FALSE(editors().addTextEditor(top, "Choice 1", 100, 400, 0)) << "a control of its id is on the panel";
    // A refused call also leaves the order of the objects alone.
    EXPECT_EQ(form->model.pageText, before);

    // Left untouched, the memo stores nothing: the page stays as read.
    editors().textExit(memo);
    editors().commitPendingEdits();
    EXPECT_EQ(changes(), 0);
    // The memo is empty while the page holds "Type here". Storing on exit without a check for an
    // edit would replace that text by nothing.
    EXPECT_NE(objectWithId("ovText", "T2").find("<ovString>Type here</ovString>"), std::string::npos);
}

// Typing stores the text at each key release; prose with angle brackets is kept, a tag marker is
// refused and the memo shows the stored text again.
TEST_F(LightdeckPageEditors, TheMemoStoresWhatIsTypedAndRefusesTagMarkers)
{
    editPage(choiceEditorPage);
    int top = 0;
    ASSERT_TRUE(editors().addTextEditor(top, "Choice 3", 100, 400, 0));
    auto* memo = control<PageMemo>("T3");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " x < 5");
    EXPECT_EQ(getTag(objectWithId("ovText", "T3"), "ovString"), "Three x < 5");
    // The six characters typed, blanks included, count as one change each.
    EXPECT_EQ(changes(), 6);
    EXPECT_TRUE(messages.empty());

    memo->selectAll();
    // Inserted text brings no key release, so nothing is stored or refused until textExit is
    // called.
    memo->insertPlainText("Three</ovString><ovText>");
    editors().textExit(memo);
    EXPECT_EQ(messages, std::vector<std::string>{"No tag markers."});
    EXPECT_EQ(memo->toPlainText(), "Three x < 5");
    EXPECT_EQ(getTag(objectWithId("ovText", "T3"), "ovString"), "Three x < 5");
    // The refused text does not count, and neither does putting the stored text back into the
    // memo.
    EXPECT_EQ(changes(), 6);

    memo->selectAll();
    memo->insertPlainText("line 1\nline 2");
    editors().commitPendingEdits();
    // The memo separates lines with a single line feed; the page stores a carriage return and a
    // line feed. The whole insertion is one change.
    EXPECT_EQ(getTag(objectWithId("ovText", "T3"), "ovString"), "line 1\r\nline 2");
    EXPECT_EQ(changes(), 7);

    memo->selectAll();
    memo->insertPlainText(QString(PageEditors::memoMaxLength + 50, QLatin1Char('a')));
    // The limit holds for inserted text as well as for typing: the last 50 characters are dropped.
    EXPECT_EQ(memo->toPlainText().size(), PageEditors::memoMaxLength);
}

// heldText tells without a memo what a memo gives back of a stored text, for every byte, line end
// and code page: the find passes pages over by it.
TEST_F(LightdeckPageEditors, HeldTextIsWhatTheMemoGivesBack)
{
    // Single, paired and reversed line ends are mixed, because a text widget keeps just one kind
    // of line break and what comes back can differ from what was stored.
    std::vector<std::string> texts = {"a\rb", "a\nb", "a\r\nb", "a\n\rb", "a\r\r\nb", "\r\n", "\r", "\n", "two\r\n\r\n", "\ttab"};
    // The counter is an int because an unsigned char would wrap round before 256 and never end the
    // loop. Byte 0 is tested too, since a std::string can hold it.
    for (int byte = 0; byte < 256; ++byte)
        texts.push_back(std::string("a") + static_cast<char>(byte) + "b");
    PageMemo memo(nullptr, PageEditors::memoMaxLength);
    // The code page is shared by the whole process, so it is remembered here and put back after
    // the loop for the tests that follow.
    const int before = codepage::current();
    // Code page 932 has characters of two bytes: after byte 0x81 the "b" belongs to the same
    // character, so the text cannot be converted byte by byte.
    for (const int codePage : {1252, 1251, 932}) {
        codepage::setCurrent(codePage);
        for (const std::string& text : texts) {
            memo.setStoredText(text);
            EXPECT_EQ(PageMemo::heldText(text), memo.storedText())
                << "code page " << codePage << ": " << testing::PrintToString(text);
        }
    }
    codepage::setCurrent(before);
    // The literal is split because a hexadecimal escape takes every hex digit after it, and "b" is
    // one.
    EXPECT_EQ(PageMemo::heldText("a\xA0" "b"), "a b") << "a non-breaking space comes back a blank";
}

// The pasteboard's text goes into the memo released over, once; a tag marker in it is refused.
TEST_F(LightdeckPageEditors, APendingPasteboardTextIsPastedIntoTheMemoReleasedOver)
{
    editPage(choiceEditorPage);
    int top = 0;
    ASSERT_TRUE(editors().addTextEditor(top, "Choice 1", 100, 400, 0));
    auto* memo = control<PageMemo>("T1");
    // Text on the clipboard alone is not enough: without a pending text in the model, a release
    // leaves the memo as it is.
    QApplication::clipboard()->setText("pasted");
    editors().textMouseUp(memo);
    EXPECT_EQ(memo->toPlainText(), "One") << "nothing is pending";

    form->model.pendingInsertText = "pasted";
    // The cursor is set as it would be while text is being carried, so that the release has one to
    // take away.
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    memo->moveCursor(QTextCursor::End);
    // The release goes to the viewport, where Qt delivers mouse events of a scrolling text widget,
    // so the way from the event to the handler is tested as well.
    QTest::mouseRelease(memo->viewport(), Qt::LeftButton);
    EXPECT_EQ(memo->toPlainText(), "Onepasted");
    // Clearing the pending text is what limits it to one paste; a second release over the memo
    // would otherwise insert it again.
    EXPECT_EQ(form->model.pendingInsertText, "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    editors().textExit(memo);
    EXPECT_EQ(getTag(objectWithId("ovText", "T1"), "ovString"), "Onepasted");

    form->model.pendingInsertText = "<b>";
    QApplication::clipboard()->setText("<b>");
    editors().textMouseUp(memo);
    EXPECT_EQ(memo->toPlainText(), "Onepasted");
    // Here the refusal comes at the release itself, before the memo is left.
    EXPECT_EQ(messages, std::vector<std::string>{"No tag markers."});
}

// The choice the marks show when the editor opens; opening is no edit.
TEST_F(LightdeckPageEditors, TheButtonEditorOpensOnTheChoiceTheMarksShow)
{
    struct Case {
        const char* marks;
        std::vector<std::string> items;
        int shown;
    };
    // For two choices, marks of 1 and 0 open on the right answer, while equal marks, 0 and 0 or
    // 0.5 and 0.5, open on the wrong one. With three, all zero opens on True. True 0, False 1 and
    // no answer 1 opens on False, so False goes before no answer when both have the highest mark.
    const Case cases[] = {
        {"<buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>",
         {"Right answer", "Wrong answer"}, 0},
        {"<buttonMarkIfSelected>0</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>",
         {"Right answer", "Wrong answer"}, 1},
        {"<buttonMarkIfSelected>0.5</buttonMarkIfSelected><buttonMarkIfNotSelected>0.5</buttonMarkIfNotSelected>",
         {"Right answer", "Wrong answer"}, 1},
        {"<buttonType>1</buttonType><buttonMarkIfTrueSelected>0</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>0"
         "</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>0</buttonMarkIfNoTFSelection>",
         {"True", "No answer", "False"}, 0},
        {"<buttonType>1</buttonType><buttonMarkIfTrueSelected>0</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>1"
         "</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>1</buttonMarkIfNoTFSelection>",
         {"True", "No answer", "False"}, 2},
    };
    for (const Case& c : cases) {
        // Without this the group of the case before would still be on the panel under the name B1.
        editors().clear();
        editPage(std::string("<ovButton><id>B1</id><ButtonName>Button 1</ButtonName>") + c.marks + "</ovButton>");
        // The arguments are top, name, height, width and left, so 5, 80, 200 and 300 become the
        // rectangle (300, 5, 200, 80).
        ASSERT_TRUE(editors().addButtonEditor(5, "Button 1", 80, 200, 300)) << c.marks;
        auto* group = control<QGroupBox>("B1");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), "Button 1");
        EXPECT_EQ(group->geometry(), QRect(300, 5, 200, 80));
        EXPECT_EQ(group->property(PageEditors::layoutClassProperty).toInt(), 1);
        std::vector<std::string> items;
        for (const QRadioButton* item : group->findChildren<QRadioButton*>())
            items.push_back(item->text().toStdString());
        EXPECT_EQ(items, c.items);
        // The button group's ids follow the order of the items, so the id checked is the index in
        // the list above.
        EXPECT_EQ(group->findChild<QButtonGroup*>()->checkedId(), c.shown) << c.marks;
        EXPECT_EQ(changes(), 0) << c.marks;
    }
}

TEST_F(LightdeckPageEditors, AClickOnAnotherChoiceWritesItsMarks)
{
    editPage("<ovButton><id>B7</id><ButtonName>-empty45646-</ButtonName><buttonType>1</buttonType>"
             "<buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected></ovButton>");
    // The object is looked up by the name as stored, placeholder included; only the title leaves
    // it out.
    ASSERT_TRUE(editors().addButtonEditor(0, "-empty45646-", 60, 200, 0));
    auto* group = control<QGroupBox>("B7");
    EXPECT_EQ(group->title(), "") << "the placeholder of an empty name";
    // The items are in the order True, No answer, False, so index 2 is False.
    QTest::mouseClick(group->findChildren<QRadioButton*>()[2], Qt::LeftButton);
    const std::string button = objectWithId("ovButton", "B7");
    // The three marks are joined in the order true, false, none: "010" gives the mark to False and
    // takes it from True. The page had only the first of these tags, so the click also added the
    // other two.
    EXPECT_EQ(getTag(button, "buttonMarkIfTrueSelected") + getTag(button, "buttonMarkIfFalseSelected") +
                  getTag(button, "buttonMarkIfNoTFSelection"),
              "010");
    EXPECT_EQ(getTag(button, "buttonType"), "1");
    EXPECT_EQ(changes(), 1);
}

// A record is two tags with the same number, the text and its mark: mi1 and mt1 for a menu, fa0
// and ft0 for a field.
const std::string answerPage = "<ovMenu><id>M1</id><MenuName>Menu 1</MenuName><mItems><mi0>red</mi0><mt0>1</mt0>"
                               "<mi1>blue</mi1><mt1>0</mt1></mItems></ovMenu>"
                               "<ovField><id>F3</id><FieldName>Field 1</FieldName><FieldEditType>2</FieldEditType>"
                               "<fAnswers><fa0>42</fa0><ft0>2</ft0></fAnswers></ovField>";

// A grid shows the stored records and, when left after an edit, writes them back as the editor's
// grids do; the field's entry-type list writes its choice at once.
TEST_F(LightdeckPageEditors, AnswerGridsAndTheEntryTypeWriteBack)
{
    editPage(answerPage);
    ASSERT_TRUE(editors().addMenuEditor(0, "Menu 1", 200, 300, 0));
    ASSERT_TRUE(editors().addFieldEditor(210, "Field 1", 200, 300, 0));
    auto* menu = control<QTableWidget>("M1");
    auto* field = control<QTableWidget>("F3");
    auto* entryType = control<QComboBox>("typeF3");
    // One check covers all three pointers, which are used without another test from here on.
    ASSERT_TRUE(menu && field && entryType);
    // The grid has 200 rows whatever is stored, so there is room to add answers below the two
    // read.
    EXPECT_EQ(menu->rowCount(), 200);
    EXPECT_EQ(menu->horizontalHeaderItem(0)->text(), "Menu item");
    EXPECT_EQ(field->horizontalHeaderItem(0)->text(), "Accepted answer");
    EXPECT_EQ(menu->item(1, 0)->text(), "blue");
    EXPECT_EQ(field->item(0, 1)->text(), "2");
    EXPECT_EQ(entryType->currentIndex(), 2);
    EXPECT_EQ(entryType->count(), 5);
    // QRect::bottom() is the last row of pixels inside, so one is added: the top of 210 and the
    // height of 200 give 410. The list below the grid is part of that height.
    EXPECT_EQ(entryType->geometry().bottom() + 1, 410) << "the field's editor fills its rectangle";
    EXPECT_EQ(entryType->geometry().top(), field->geometry().bottom() + 1 + 2);

    editors().menuItemsExit(menu);
    editors().fieldAnswersExit(field);
    EXPECT_EQ(changes(), 0) << "grids only looked at store nothing";

    // Row 1 is emptied and row 2 filled, so the write has to drop one record and add another in
    // the same step.
    menu->item(1, 0)->setText("");
    menu->item(1, 1)->setText("");
    menu->item(2, 0)->setText("green");
    menu->item(2, 1)->setText("1.999");
    editors().menuItemsExit(menu);
    // The records are written from the highest row down, the mark before the text. They keep their
    // row numbers, so the emptied row 1 leaves a gap between 2 and 0. The mark 1.999 is cut to
    // 1.99, not rounded up to 2.
    EXPECT_EQ(getTag(objectWithId("ovMenu", "M1"), "mItems"), "<mt2>1.99</mt2> <mi2>green</mi2> <mt0>1</mt0> <mi0>red</mi0> ");
    // Four cells were changed, but leaving the grid counts as one edit.
    EXPECT_EQ(changes(), 1);

    field->item(0, 0)->setText("");
    field->item(0, 1)->setText("");
    editors().fieldAnswersExit(field);
    EXPECT_EQ(getTag(objectWithId("ovField", "F3"), "fAnswers"), " ") << "an emptied list keeps one blank";
    EXPECT_EQ(changes(), 2);

    // The list needs no exit call: changing the index writes the tag and counts at once.
    entryType->setCurrentIndex(3);
    EXPECT_EQ(getTag(objectWithId("ovField", "F3"), "FieldEditType"), "3");
    EXPECT_EQ(changes(), 3);

    menu->item(0, 0)->setText("<b>red</b>");
    editors().menuItemsExit(menu);
    EXPECT_EQ(messages, std::vector<std::string>{"No tag markers."});
    EXPECT_EQ(menu->item(0, 0)->text(), "red") << "the grid shows what is stored again";
    EXPECT_EQ(getTag(objectWithId("ovMenu", "M1"), "mItems"), "<mt2>1.99</mt2> <mi2>green</mi2> <mt0>1</mt0> <mi0>red</mi0> ");
    EXPECT_EQ(changes(), 3);

    // A cell being typed in is stored when the page is saved.
    menu->setCurrentCell(5, 0);
    // This opens a line edit over the cell. What is typed stays in that line edit, not in the
    // cell, until the editor is closed.
    menu->editItem(menu->item(5, 0));
    auto* cellEditor = menu->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cellEditor, nullptr);
    QTest::keyClicks(cellEditor, "pink");
    // The open cell editor has to be closed before the grid is read, or "pink" would be missing
    // from the records.
    editors().commitPendingEdits();
    EXPECT_NE(getTag(objectWithId("ovMenu", "M1"), "mItems").find("<mi5>pink</mi5>"), std::string::npos);
}

// Handlers do nothing for a control of another kind, and count an edit of an object that is gone.
TEST_F(LightdeckPageEditors, HandlersCheckTheirSender)
{
    editPage(answerPage);
    QLabel stranger;
    // The label has the name of an object that does exist, so only the check of the control's kind
    // can stop the handlers.
    stranger.setObjectName("M1");
    // All six handlers have the same signature, which lets one loop call them through member
    // pointers.
    for (auto handler : {&PageEditors::textExit, &PageEditors::buttonMarkingClick, &PageEditors::menuItemsExit,
                         &PageEditors::fieldAnswersExit, &PageEditors::fieldTypeChange, &PageEditors::choosePicture})
        (editors().*handler)(&stranger);
    EXPECT_EQ(changes(), 0);
    EXPECT_EQ(form->model.pageText, answerPage);

    QComboBox orphan;
    // This control is of the right kind, but the page has no field F9 to write to.
    orphan.setObjectName("typeF9");
    orphan.addItems({"a", "b"});
    orphan.setCurrentIndex(1);
    editors().fieldTypeChange(&orphan);
    EXPECT_EQ(changes(), 1);
}

// A picture in a file of its own: a small GIF whose left half is transparent.
void writeHalfTransparentGif(const std::string& path)
{
    // The image has 4 by 4 pixels of 4 bytes, 64 in all, and 255 everywhere makes it opaque white.
    picture::Image image{4, 4, std::vector<std::uint8_t>(64, 255)};
    // The alpha is the fourth byte of a pixel. For column 1 in row 2 it is at (2 * 4 + 1) * 4 + 3,
    // which is 39.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            image.rgba[static_cast<std::size_t>((y * 4 + x) * 4 + 3)] = 0;
    const picture::Encoded gif = picture::encodeGif(image);
    // A failure here ends this helper but not the test that called it, which would then miss its
    // file.
    ASSERT_TRUE(gif.ok);
    ASSERT_TRUE(filebytes::write(path, gif.bytes).ok);
}

TEST_F(LightdeckPageEditors, ThePictureEditorShowsThePictureFoundBesideTheSet)
{
    fs::create_directories(inDocuments("resources"));
    writeHalfTransparentGif(inDocuments("resources/logo.gif"));
    writeHalfTransparentGif(inDocuments("shout.GIF"));
    // Neither path of P1 leads to a file. The picture is found by its file name in the resources
    // folder beside the set. P2 has only a relative path, and that one is right.
    editPage("<ovPicture><id>P1</id><PictureName>Logo</PictureName><picFilePathAbs>C:\\old\\logo.gif</picFilePathAbs>"
             "<picFilePathRel>pics\\logo.gif</picFilePathRel></ovPicture>"
             "<ovPicture><id>P2</id><PictureName>Shout</PictureName><picFilePathRel>shout.GIF</picFilePathRel></ovPicture>");
    // No name is given: each call takes the next picture not yet shown, so the third call finds
    // none left.
    ASSERT_TRUE(editors().addPictureEditor(0, 0, 200, 576));
    ASSERT_TRUE(editors().addPictureEditor(210, 0, 200, 576));
    EXPECT_FALSE(editors().addPictureEditor(420, 0, 200, 576)) << "every picture is shown";
    const std::string found = inDocuments("resources/logo.gif");
    // The place found is written back into both tags, yet this repair does not count as a change.
    EXPECT_EQ(getTag(objectWithId("ovPicture", "P1"), "picFilePathAbs"), found);
    EXPECT_EQ(getTag(objectWithId("ovPicture", "P1"), "picFilePathRel"), "resources/logo.gif");
    EXPECT_EQ(control<QLabel>("pathP1")->text().toStdString(), found);
    // The picture is a square at the right edge: 576 less 200 gives 376. The button ends 20 to the
    // left of it, so its left edge is 376 - 20 - 120, or 236.
    EXPECT_EQ(control<QLabel>("imageP1")->geometry(), QRect(376, 0, 200, 200));
    EXPECT_EQ(control<QPushButton>("P1")->geometry(), QRect(236, 180, 120, 24));
    const QImage logo = control<QLabel>("imageP1")->pixmap().toImage();
    const QImage shout = control<QLabel>("imageP2")->pixmap().toImage();
    // The top left pixel lies in the transparent half of both pictures, so only the different
    // treatment of the two names can explain the result.
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0) << "a path ending in .gif is shown transparent";
    EXPECT_EQ(shout.pixelColor(0, 0).alpha(), 255) << "an upper-case .GIF is not";
    EXPECT_EQ(changes(), 0);
}

// Before, every picture was stretched to the square box: a wide banner showed tall and thin.
TEST_F(LightdeckPageEditors, ThePicturePreviewKeepsThePicturesProportions)
{
    const picture::Encoded banner = picture::encodeGif(picture::Image{8, 2, std::vector<std::uint8_t>(64, 255)});
    ASSERT_TRUE(banner.ok);
    ASSERT_TRUE(filebytes::write(inDocuments("banner.gif"), banner.bytes).ok);
    editPage("<ovPicture><id>P1</id><PictureName>Banner</PictureName><picFilePathRel>banner.gif</picFilePathRel>"
             "</ovPicture>");
    ASSERT_TRUE(editors().addPictureEditor(0, 0, 200, 576));
    // The width of 8 grows to 200, a factor of 25, and the height of 2 with the same factor
    // becomes 50.
    EXPECT_EQ(control<QLabel>("imageP1")->pixmap().size(), QSize(200, 50));
}

// A page whose picture file was gone showed an empty box: the teacher could not tell which file
// to look for. It now says that the picture is missing and shows the path its page names; a
// picture without a file yet (as a picture template's) says that none is chosen, until one is.
TEST_F(LightdeckPageEditors, AMissingPictureShowsItsPathAndThatItIsMissing)
{
    const std::string gone = inDocuments("photos/gone.jpg");
    // The form is shown and its events are handled first, so that the panel has its real width
    // when the editors are placed by it.
    form->show();
    form->TestPages->setCurrentWidget(form->QuestionDisplayTab);
    QApplication::processEvents();
    // P1 names an absolute path to nothing. P2 has 0 there, which counts as no path, so its
    // relative path is shown as written. P3 has neither, and that alone means no picture was
    // chosen.
    editPage("<ovPicture><id>P1</id><PictureName>Gone</PictureName><picFilePathAbs>" + gone +
             "</picFilePathAbs><picFilePathRel>photos/gone.jpg</picFilePathRel></ovPicture>"
             "<ovPicture><id>P2</id><PictureName>Old</PictureName><picFilePathAbs>0</picFilePathAbs>"
             "<picFilePathRel>pics\\old.gif</picFilePathRel></ovPicture>"
             "<ovPicture><id>P3</id><PictureName>Picture</PictureName><picFilePathAbs>0</picFilePathAbs>"
             "<picFilePathRel></picFilePathRel></ovPicture>");
    const int width = form->TextPanel->width() - 24;
    for (int top : {0, 210, 420})
        ASSERT_TRUE(editors().addPictureEditor(top, 0, 200, width));
    const struct {
        const char* id;
        std::string path, preview;
    } rows[] = {
        {"P1", gone, "Picture missing"},
        {"P2", "pics\\old.gif", "Picture missing"},
        {"P3", "", "No picture chosen yet"},
    };
    for (const auto& row : rows) {
        const std::string id = row.id;
        EXPECT_EQ(control<QLabel>(("path" + id).c_str())->text().toStdString(), row.path) << id;
        const QLabel* preview = control<QLabel>(("image" + id).c_str());
        EXPECT_EQ(preview->text().toStdString(), row.preview) << id;
        EXPECT_NE(preview->frameShape(), QFrame::NoFrame) << id << ": a box, not nothing";
        // The box has the same size and place at the right edge as a picture would have, so the
        // layout does not depend on whether the file is found.
        EXPECT_EQ(preview->geometry(), QRect(width - 200, preview->y(), 200, 200)) << id;
    }
    EXPECT_EQ(changes(), 0) << "showing says nothing of a change";

    // The last editor starts at 420 and is 200 high, so 640 leaves room for all three in the
    // picture kept.
    form->TextPanel->widget()->resize(form->TextPanel->width(), 640);
    QApplication::processEvents();
    EXPECT_TRUE(keepPicture(form->TextPanel->widget()->grab(), "lightdeck-missing-picture.png"));

    const std::string chosen = inDocuments("sun.gif");
    writeHalfTransparentGif(chosen);
    // The fixture answers the panel's file dialog with this path.
    chosenFile = chosen;
    control<QPushButton>("P3")->click();
    EXPECT_EQ(control<QLabel>("pathP3")->text().toStdString(), chosen);
    EXPECT_TRUE(control<QLabel>("imageP3")->text().isEmpty()) << "the picture chosen is shown";
    EXPECT_FALSE(control<QLabel>("imageP3")->pixmap().isNull());
    // Showing the missing pictures counted nothing, so this first change is the choice itself.
    EXPECT_EQ(changes(), 1);
}

// A picture chosen from a browser's cache is copied beside the page under the first free name;
// with every name taken nothing is copied and the tags keep their values.
TEST_F(LightdeckPageEditors, ChoosingAPictureFromTheBrowsersCacheCopiesIt)
{
    // The folder's name is what marks the file as coming from a browser's cache. The slash at the
    // end matters too, because lastPictureFolder is compared with this string below.
    const std::string cache = inDocuments("Temporary Internet Files/");
    fs::create_directories(cache);
    writeHalfTransparentGif(cache + "logo[2].gif");
    // The name for the copy drops the "[2]" and starts from logo.gif. That and logo_1.gif are
    // taken, so the copy becomes logo_2.gif; the 2 comes from counting, not from the brackets.
    writeHalfTransparentGif(inDocuments("logo.gif"));
    writeHalfTransparentGif(inDocuments("logo_1.gif"));
    const std::string page = "<ovPicture><id>P1</id><PictureName>Logo</PictureName><picFilePathAbs>" + inDocuments("logo.gif") +
                             "</picFilePathAbs><picFilePathRel>logo.gif</picFilePathRel></ovPicture>";
    editPage(page);
    ASSERT_TRUE(editors().addPictureEditor(0, 0, 200, 576));
    auto* choose = control<QPushButton>("P1");

    // An empty path is what a cancelled dialog gives back.
    chosenFile = "";
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(changes(), 0) << "a dialog cancelled changes nothing";

    chosenFile = cache + "logo[2].gif";
    QTest::mouseClick(choose, Qt::LeftButton);
    const std::string copy = inDocuments("logo_2.gif");
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(messages, std::vector<std::string>{"Copied beside the question:\r\n\r\n" + copy});
    EXPECT_EQ(getTag(objectWithId("ovPicture", "P1"), "picFilePathAbs"), copy);
    EXPECT_EQ(getTag(objectWithId("ovPicture", "P1"), "picFilePathRel"), "logo_2.gif");
    EXPECT_EQ(control<QLabel>("pathP1")->text().toStdString(), copy);
    EXPECT_EQ(form->model.lastPictureFolder, cache);
    EXPECT_EQ(changes(), 1);

    // With logo.gif, logo_1.gif and these, every name up to logo_99.gif is taken, and the search
    // for a free one has to give up.
    for (int i = 2; i <= 99; ++i)
        writeHalfTransparentGif(inDocuments("logo_" + std::to_string(i) + ".gif"));
    // The message about the first copy is removed, so that the next comparison sees only the new
    // one.
    messages.clear();
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{"Not copied:\r\n\r\n" + chosenFile});
    // The tags still name the earlier copy, so the page never points to a file that was not
    // written.
    EXPECT_EQ(getTag(objectWithId("ovPicture", "P1"), "picFilePathAbs"), copy);
    EXPECT_EQ(changes(), 1);

    // This file is outside the cache, so it is used where it lies and no copy is made, although no
    // name would be free for one.
    chosenFile = inDocuments("logo_50.gif");
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(getTag(objectWithId("ovPicture", "P1"), "picFilePathAbs"), chosenFile) << "referred to where it is";
    EXPECT_EQ(changes(), 2);
}

// Nothing on a read-only page takes an edit.
TEST_F(LightdeckPageEditors, EveryEditorOfAReadOnlyPageIsDisabled)
{
    editPage(choiceEditorPage + answerPage + "<ovPicture><id>P1</id></ovPicture>", true);
    // Only the text editor moves this top. The other editors are placed over one another, which
    // does not matter for what is checked here.
    int top = 0;
    ASSERT_TRUE(editors().addTextEditor(top, "Choice 1", 100, 300, 0));
    ASSERT_TRUE(editors().addButtonEditor(top, "Button 1", 60, 200, 300));
    ASSERT_TRUE(editors().addMenuEditor(top, "Menu 1", 200, 300, 0));
    ASSERT_TRUE(editors().addFieldEditor(top, "Field 1", 200, 300, 0));
    ASSERT_TRUE(editors().addPictureEditor(top, 0, 200, 576));
    // The field has two controls, its grid and its list of entry types, and both must be disabled.
    for (const char* name : {"T1", "B1", "M1", "F3", "typeF3", "P1"})
        EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
    chosenFile = inDocuments("x.gif");
    control<QPushButton>("P1")->click();
    EXPECT_EQ(changes(), 0) << "the choose button has no handler";
}

// Looked at by eye: a question's editors placed as the panel's generator places them.
TEST_F(LightdeckPageEditors, ScreenshotOfAPagesEditors)
{
    const std::string pictureFile = inDocuments("sun.gif");
    picture::Image sun{40, 40, std::vector<std::uint8_t>(40 * 40 * 4, 0)};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The limit of 300 is the square of a radius a little over 17 pixels: 17 to the side
            // gives 289 and is inside, 18 gives 324 and is not.
            const bool inside = (x - 20) * (x - 20) + (y - 20) * (y - 20) < 300;
            const std::size_t at = static_cast<std::size_t>((y * 40 + x) * 4);
            // Pixels outside the disc get the same colour and differ only in their alpha of 0.
            sun.rgba[at] = 250, sun.rgba[at + 1] = 200, sun.rgba[at + 2] = 30, sun.rgba[at + 3] = inside ? 255 : 0;
        }
    ASSERT_TRUE(filebytes::write(pictureFile, picture::encodeGif(sun).bytes).ok);
    editPage("<ovText><id>T0</id><textName>Title</textName><ovString>Which of these are planets?</ovString></ovText>"
             "<ovText><id>T1</id><textName>Choice 1</textName><ovString>Mars</ovString></ovText>"
             "<ovButton><id>B1</id><ButtonName>Button 1</ButtonName><buttonMarkIfSelected>1</buttonMarkIfSelected></ovButton>"
             "<ovText><id>T2</id><textName>Choice 2</textName><ovString>The Moon</ovString></ovText>"
             "<ovButton><id>B2</id><ButtonName>Button 2</ButtonName><buttonType>1</buttonType>"
             "<buttonMarkIfFalseSelected>1</buttonMarkIfFalseSelected></ovButton>"
             "<ovMenu><id>M1</id><MenuName>Closest star</MenuName><mItems><mi0>The Sun</mi0><mt0>1</mt0><mi1>Sirius</mi1>"
             "<mt1>0</mt1></mItems></ovMenu>"
             "<ovField><id>F1</id><FieldName>Planets in the solar system</FieldName><fAnswers><fa0>8</fa0><ft0>1</ft0>"
             "<fa1>eight</fa1><ft1>0.5</ft1></fAnswers><FieldEditType>3</FieldEditType></ovField>"
             "<ovPicture><id>P1</id><PictureName>The Sun</PictureName><picFilePathRel>sun.gif</picFilePathRel></ovPicture>");
    form->show();
    form->TestPages->setCurrentWidget(form->QuestionDisplayTab);
    QApplication::processEvents();
    const int width = form->TextPanel->width() - 24;
    int top = 0;
    editors().addTextEditor(top, "Title", 70, width, 0);
    top += 10;
    for (const char* n : {"1", "2"}) {
        // The text editor moves this copy down while top stays, so the button editor can start on
        // the same line. The difference of the two is the height of the label and memo together,
        // and both editors end level.
        int below = top;
        // The text is 220 narrower than the panel and the buttons start 200 from its right edge,
        // which leaves a gap of 20 between them.
        editors().addTextEditor(below, std::string("Choice ") + n, 100, width - 220, 0);
        editors().addButtonEditor(top, std::string("Button ") + n, below - top, 200, width - 200);
        top = below + 10;
    }
    editors().addMenuEditor(top, "Closest star", 100, width, 0);
    // The menu editor does not move top, so its height of 100 and a gap of 10 are added by hand.
    top += 110;
    editors().addFieldEditor(top, "Planets in the solar system", 100, width, 0);
    top += 110;
    editors().addPictureEditor(top, 0, 200, width);
    // The picture editor is 200 high, and 10 more leave a margin below it. The panel's content
    // must be this tall before it is grabbed, or the lower editors would be cut off.
    form->TextPanel->widget()->resize(form->TextPanel->width(), top + 210);
    QApplication::processEvents();
    EXPECT_TRUE(keepPicture(form->TextPanel->widget()->grab(), "lightdeck-page-editors.png"));
}

} // namespace

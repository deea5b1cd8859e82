// The answer button in the editor: its default text and pictures, where missing pictures come
// from, the style folders (confined to the buttons folder), sizes and stretching, inspector edits
// with their undo steps, the mark pop-ups and its text-list entry. A fault here shows the author a
// button other than the one the candidate will get, or loses an edit on undo.
#include "buttontest.h"

#include "answerrecord.h"
#include "buttonpictures.h"
#include "filetags.h"
#include "programfolder.h"
#include "tagtext.h"

#include <QGroupBox>
#include <QImage>
#include <QRadioButton>

namespace {

using Captions = std::vector<std::string>;

// The fixture adds only stateless static helpers. The host, the loading functions and the fake
// main window used below are inherited.
class ButtonEditing : public ButtonTest {
protected:
    // Ends in a slash, so a picture name or a folder such as "Round/" can be appended directly.
    static std::string buttons() { return platform::programFolder() + "buttons/"; }
    // QImage gives a null image for a file it cannot read, so a missing picture comes back here as
    // an empty size and not as an error.
    static QSize pictureSize(const std::string& file) { return QImage(QString::fromStdString(file)).size(); }
    // The slot is dereferenced unchecked, so it must hold a picture: a select button has nothing
    // in slot 3, while a true/false button fills slots up to 6.
    static QImage shownPicture(const ovButton* button, int slot)
    {
        return button->images[static_cast<std::size_t>(slot)]->pixmap().toImage();
    }
};

TEST_F(ButtonEditing, ANewButtonTakesTheStandardPicturesAndTheirSize)
{
    ovButton* button = host->CreateNewButton();
    ASSERT_NE(button, nullptr);
    for (const char* tag : buttonpictures::tags) {
        EXPECT_EQ(getTag(button->props, tag), buttons() + tag + ".gif") << tag;
        // The partners start empty; the first build writes those of the pictures it uses.
        const std::string partner = tag[0] == 's' ? relativePath(host->document().filePath, buttons() + tag + ".gif") : "";
        // A partner is named after its tag with an r added, s1 with s1r, and holds the path
        // relative to the page file. A new button is a select button, so only the tags beginning
        // with s have theirs filled.
        EXPECT_EQ(getTag(button->props, std::string(tag) + "r"), partner) << tag;
    }
    EXPECT_EQ(getTag(button->props, "ButtonName"), "text 108 1");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfSelected"), "1");
    EXPECT_EQ(getTag(button->props, "ButtonStyle"), "0");
    const QSize s1 = pictureSize(buttons() + "s1.gif");
    // Stops here if the picture did not load, since the size checks below would otherwise compare
    // against an empty size.
    ASSERT_FALSE(s1.isEmpty());
    EXPECT_EQ(tagInt(button, "buttonWidth"), s1.width());
    EXPECT_EQ(tagInt(button, "buttonHeight"), s1.height());
    EXPECT_EQ(frameOf(button)->geometry(), QRect(450, 350, s1.width(), s1.height()));
    EXPECT_EQ(host->undoSteps().back().second, "text 14");
}

TEST_F(ButtonEditing, TheShippedPicturesDecodeWithTheirRolesSizes)
{
    for (const char* folder : {"", "Round/"}) {
        const QSize select = pictureSize(buttons() + folder + "s1.gif");
        const QSize trueFalse = pictureSize(buttons() + folder + "tf1.gif");
        for (const char* tag : buttonpictures::tags) {
            const QSize size = pictureSize(buttons() + folder + tag + ".gif");
            // Sizes are compared within one folder only: the s pictures must match s1 and the
            // others tf1, so that switching slots never changes the button's size. Round may
            // differ in size from the standard set.
            EXPECT_EQ(size, tag[0] == 's' ? select : trueFalse) << folder << tag;
        }
    }
    // Files that all failed to load would also have equal sizes; a fixed width shows that the
    // standard tf1 really decodes.
    EXPECT_EQ(pictureSize(buttons() + "tf1.gif").width(), 100);
    EXPECT_EQ(buttonpictures::styleFolders(), (std::vector<std::string>{"Hotspot", "Round"}));
}

TEST_F(ButtonEditing, TheOlderStyleTagIsTakenOver)
{
    // The older tag differs from the current one only in the case of its first letter. Its values
    // move up by one when taken over: buttonStyle 0 becomes ButtonStyle 1, and 1 becomes 2.
    const std::string base = "<buttonLeft>10</buttonLeft><buttonTop>10</buttonTop><buttonType>0</buttonType>";
    ovButton* custom = loadButton(base + "<buttonStyle>0</buttonStyle>");
    ovButton* standard = loadButton(base + "<buttonStyle>1</buttonStyle>");
    ovButton* current = loadButton(base + "<buttonStyle>1</buttonStyle><ButtonStyle>Round</ButtonStyle>");
    EXPECT_EQ(getTag(custom->props, "ButtonStyle"), "1");
    EXPECT_EQ(getTag(standard->props, "ButtonStyle"), "2");
    EXPECT_EQ(getTag(current->props, "ButtonStyle"), "Round") << "a present ButtonStyle stays";
    EXPECT_EQ(getTag(current->props, "s1"), buttons() + "Round/s1.gif");
}

TEST_F(ButtonEditing, StretchModesAndTheSplit)
{
    // One row gives the stored tags and what the build must make of them; split is the expected
    // splitX, the x position dividing the two halves of a true/false button.
    struct Case {
        const char* name;
        int type;
        const char* stretch;
        int width, height;
        QSize expected;
        bool scaled;
        int split;
    };
    const QSize standard = pictureSize(buttons() + "tf1.gif");
    // The split is half the final width: 120 gives 60, and 200 gives 100. At 2 pixels wide half
    // would be 1, but splitX must stay at 50. In mode 0 the stored 200 by 100 is ignored and the
    // split follows the picture.
    const Case cases[] = {
        {"0: the pictures' own size", 1, "0", 200, 100, standard, false, standard.width() / 2},
        {"1: stretched to the stored size", 1, "1", 120, 40, QSize(120, 40), true, 60},
        {"2: the stored size, not stretched", 1, "2", 200, 100, QSize(200, 100), false, 100},
        {"2 pixels wide keeps the split", 1, "1", 2, 40, QSize(2, 40), true, 50},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh host, so no button from the case before is on the page.
        newHost();
        ovButton* button = loadButton("<buttonLeft>10</buttonLeft><buttonTop>10</buttonTop><buttonWidth>" +
                                      std::to_string(c.width) + "</buttonWidth><buttonHeight>" +
                                      std::to_string(c.height) + "</buttonHeight><buttonStretch>" + c.stretch +
                                      "</buttonStretch><buttonType>" + std::to_string(c.type) +
                                      "</buttonType><ButtonStyle>2</ButtonStyle>");
        EXPECT_EQ(button->images[0]->size(), c.expected) << c.name;
        EXPECT_EQ(button->images[6]->size(), c.expected) << c.name;
        EXPECT_EQ(button->images[0]->hasScaledContents(), c.scaled) << c.name;
        // The tags must agree with what is shown: in mode 0 the stored 200 by 100 is overwritten
        // with the picture's own size.
        EXPECT_EQ(QSize(tagInt(button, "buttonWidth"), tagInt(button, "buttonHeight")), c.expected) << c.name;
        EXPECT_EQ(button->splitX, c.split) << c.name;
    }
}

TEST_F(ButtonEditing, AMissingPictureIsReplacedAndTheFrameTurnsRed)
{
    // Both the path in s1 and its partner s1r lead nowhere, so the search has to fall back to the
    // standard picture, which then replaces the path in the tag.
    ovButton* button = loadButton(buttonText(0, 10, 10, "<s1>/no/such/picture.gif</s1><s1r>gone.gif</s1r>", "1"));
    ASSERT_EQ(getTag(button->props, "ButtonStyle"), "1");
    EXPECT_TRUE(button->pictureSubstituted());
    EXPECT_EQ(getTag(button->props, "s1"), buttons() + "s1.gif");
    EXPECT_EQ(frameOf(button)->brushStyle(), ShapeWidget::BrushStyle::Solid);
    EXPECT_EQ(frameOf(button)->brushColour(), QColor(Qt::red));

    // The counterpart: a button whose pictures are all found keeps a clear frame, so the solid red
    // above comes from the substitution alone.
    ovButton* whole = selectButton("1", "0", 100, 10);
    EXPECT_FALSE(whole->pictureSubstituted());
    EXPECT_EQ(frameOf(whole)->brushStyle(), ShapeWidget::BrushStyle::Clear);
}

TEST_F(ButtonEditing, AHotspotShowsItsPointerPictureOnlyWhileEditing)
{
    // Also with a name outside plain ASCII (code page bytes), which is searched another way.
    ovButton* button = loadButton(buttonText(0, 10, 10, "", "Hotspot"));
    // The hex escape ends at the p, which is no hex digit, so it makes exactly one byte. A
    // following letter from a to f would be swallowed into it.
    ovButton* named = loadButton(buttonText(0, 10, 10, "<ButtonName>Kn\xf6pfe</ButtonName>", "Hotspot"));
    const QImage pointer(QString::fromStdString(buttons() + "Hotspot/s2.gif"));
    const QImage normal(QString::fromStdString(buttons() + "Hotspot/s1.gif"));
    // Both sides are converted to one format because QImage comparison also compares formats, and
    // a picture that has passed through a pixmap need not keep that of its file.
    for (const ovButton* shown : {button, named})
        EXPECT_EQ(shownPicture(shown, 0).convertToFormat(QImage::Format_ARGB32), pointer.convertToFormat(QImage::Format_ARGB32));
    // The same two buttons are looked at again, so the change of state itself must swap slot 0
    // from s2 to s1.
    host->setState(3);
    for (const ovButton* shown : {button, named})
        EXPECT_EQ(shownPicture(shown, 0).convertToFormat(QImage::Format_ARGB32), normal.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(ButtonEditing, StyleNamesCannotLeadOutOfTheButtonsFolder)
{
    EXPECT_EQ(buttonpictures::stylePicture("..", "s1"), "");
    // This path would lead back into the buttons folder, yet it must be refused just like "..":
    // the name counts, not where it ends up.
    EXPECT_EQ(buttonpictures::stylePicture("../buttons", "s1"), "");
    EXPECT_EQ(buttonpictures::stylePicture("Round", "s1"), buttons() + "Round/s1.gif");
    EXPECT_EQ(buttonpictures::stylePicture("", "tf7"), buttons() + "tf7.gif");

    // A page style naming such a folder leaves the pictures alone.
    host->setPageStyle("0", "<ovButton><ButtonStyle>../../etc</ButtonStyle></ovButton>");
    // Style 0 leaves the choice to the page's style, which is why the page style set above and the
    // one set below can reach this button.
    ovButton* button = loadButton(buttonText(0, 10, 10, "", "0"));
    EXPECT_EQ(getTag(button->props, "s1"), buttons() + "s1.gif");
    host->setPageStyle("0", "<ovButton><ButtonStyle>Round</ButtonStyle></ovButton>");
    host->refreshPageView();
    EXPECT_EQ(getTag(button->props, "s1"), buttons() + "Round/s1.gif") << "a style folder of the page's style";
    EXPECT_EQ(getTag(button->props, "s1r"), relativePath(host->document().filePath, buttons() + "Round/s1.gif"));
}

TEST_F(ButtonEditing, AStyleChangeResizesAndAPictureOfOnesOwnMakesTheStyleCustom)
{
    ovButton* button = host->CreateNewButton();
    const std::size_t rows = host->undoSteps().size();
    // A button just created is already the current object, so the edit reaches it without the
    // SetSelected and setCurrentObject calls that the tests with loaded buttons make first.
    host->changeSetting("ButtonStyle", "Round");
    EXPECT_EQ(getTag(button->props, "s1"), buttons() + "Round/s1.gif");
    EXPECT_EQ(tagInt(button, "buttonWidth"), pictureSize(buttons() + "Round/s1.gif").width())
        << "the size follows the new pictures";
    host->changeSetting("ButtonStyle", "text 45");
    EXPECT_EQ(getTag(button->props, "ButtonStyle"), "2") << "the standard entry of the list";

    // The file comes from a shipped folder on purpose: choosing a single picture makes the style
    // custom (1) wherever the picture lies.
    const std::string own = buttons() + "Round/s3.gif";
    host->changeSetting("s1", own);
    EXPECT_EQ(getTag(button->props, "ButtonStyle"), "1");
    // The two style changes make one row each. The picture edit makes two, its own and then the
    // style's, so undo meets the style's first.
    EXPECT_EQ(captionsSince(rows), (Captions{"text 87", "text 87", "text 93", "text 87"}));
    // Two steps: the style step goes first, then the picture's.
    host->undo();
    EXPECT_EQ(getTag(button->props, "ButtonStyle"), "2");
    // This undo takes back the picture. Redo then runs in recorded order: the picture returns
    // first with the style still 2, and only the second redo sets it to 1.
    host->undo();
    host->redo();
    EXPECT_EQ(getTag(button->props, "ButtonStyle"), "2");
    host->redo();
    EXPECT_EQ(getTag(button->props, "ButtonStyle"), "1");
    EXPECT_EQ(getTag(button->props, "s1"), own);
}

TEST_F(ButtonEditing, MarksPopUpsAndTheTextList)
{
    ovButton* button = loadButton(buttonText(1, 10, 10));
    button->SetSelected(true);
    host->selection().setCurrentObject(button);
    // Marks are tidied before they are stored: 1.50 loses its trailing zero, and text that is no
    // number becomes 0.
    host->changeSetting("buttonMarkIfTrueSelected", "1.50");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfTrueSelected"), "1.5");
    host->changeSetting("buttonMarkIfFalseSelected", "none");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfFalseSelected"), "0");

    QTest::mousePress(frameOf(button), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(host->popUps().TFButtonMenu->isVisible());
    host->popUps().TFButtonMenu->hide();
    EXPECT_EQ(button->dragMode, 0) << "a right press drags nothing";
    host->buttonPopItem("TFButtonMenuNoSelection");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfTrueSelected"), "0");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfNoTFSelection"), "1");

    // The text list shows the marks as a choice, and a choice sets them.
    host->setState(0);
    ASSERT_TRUE(button->choiceGroup);
    const auto items = button->choiceGroup->findChildren<QRadioButton*>();
    // The count is asserted before the entries are used by index; findChildren returns them in the
    // order they were added to the group.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), "text 277");
    EXPECT_TRUE(items[1]->isChecked()) << "Neither";
    items[0]->click();
    EXPECT_EQ(getTag(button->props, "buttonMarkIfTrueSelected"), "1");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfFalseSelected"), "0");
    EXPECT_EQ(getTag(button->props, "buttonMarkIfNoTFSelection"), "0");
    EXPECT_FALSE(button->selected);
    // One undo brings back only the mark written last, so taking back the whole choice needs
    // further undos.
    host->undo();
    EXPECT_EQ(getTag(button->props, "buttonMarkIfNoTFSelection"), "1") << "each mark its own step";
}

TEST_F(ButtonEditing, ChangingTheTypeRebuildsWithSevenPictures)
{
    ovButton* button = selectButton("1", "0");
    // A select button uses slots 0 to 2 and a true/false button 0 to 6, so slots 3 and 6 tell
    // which kind was built.
    EXPECT_FALSE(button->images[3]);
    button->SetSelected(true);
    host->selection().setCurrentObject(button);
    host->changeSetting("buttonType", "1");
    EXPECT_TRUE(button->images[6]);
    // The pop-up must follow the new type as well. The frame is asked for again here, after the
    // rebuild, and not kept from before.
    QTest::mousePress(frameOf(button), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(host->popUps().TFButtonMenu->isVisible());
    host->popUps().TFButtonMenu->hide();
    host->undo();
    EXPECT_FALSE(button->images[3]) << "undo gives back the select button";
}

TEST_F(ButtonEditing, AGroupMemberTakesTheArrowMoveButNoOtherEdit)
{
    ovButton* button = selectButton("1", "0", 40, 40, "<ButtonName>Old</ButtonName>");
    button->showGroupFrame(button->groupID);
    button->SetSelected(true);
    host->keys().arrowMoveBroadcast("arrowLeft");
    button->SetSelected(false);
    button->showGroupFrame(button->groupID);
    host->changeSetting("arrowLeft", "");
    host->changeSetting("ButtonName", "New", true);
    // Over both arrow calls the button moves one pixel in all, from 40 to 39, and the picture must
    // move with the tag.
    EXPECT_EQ(tagInt(button, "buttonLeft"), 39);
    EXPECT_EQ(button->images[0]->x(), 39);
    EXPECT_EQ(getTag(button->props, "ButtonName"), "Old");
}

TEST_F(ButtonEditing, ANameHoldingATagMarkerIsRefused)
{
    ovButton* button = selectButton("1", "0");
    button->SetSelected(true);
    host->selection().setCurrentObject(button);
    // Properties are kept as tag text, so this name, if stored, would put a second buttonLeft
    // element among them. The old name must stay and exactly one message appear.
    host->changeSetting("ButtonName", "<buttonLeft>900</buttonLeft>");
    EXPECT_EQ(getTag(button->props, "ButtonName"), "Pick");
    EXPECT_EQ(mainWindow.messages, (std::vector<int>{558}));
}

TEST_F(ButtonEditing, SavedAndLoadedAgain)
{
    host->createBackground();
    selectButton("1", "0", 30, 40);
    trueFalseButton("1", "0", "0", 30, 90);
    // The text is copied out before newHost replaces the host. Saving the reloaded page must give
    // the same text byte for byte.
    const std::string page = host->savedText();
    newHost();
    host->loadObjects(page);
    EXPECT_EQ(host->savedText(), page);
    // The true/false button was made second, so finding it in slot 1 shows that loading keeps the
    // order.
    ASSERT_TRUE(host->buttons[1]);
    EXPECT_TRUE(host->buttons[1]->isTrueFalse());
}

} // namespace

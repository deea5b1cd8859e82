/*
 * Puts a line edit through acceptDigitsOnly, then sends it keys, a context menu, a drop, a middle
 * click and input method text, and compares what it holds afterwards. The tests start from the
 * fixture's state: the text 12 with the cursor behind it, and 34 on the clipboard, so a paste let
 * through shows as changed text. The isReadOnly checks see that refusing input has not left the
 * box read-only.
 */
#include "digitsonly.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DigitsOnlyBox : public testing::Test {
protected:
    void SetUp() override
    {
        acceptDigitsOnly(box);
        box.setText("12");
        box.show();
        box.activateWindow();
        box.setFocus();
        box.setCursorPosition(2);
        // The clipboard outlives a test while the box does not, and the copying test leaves 1
        // there, so it is filled anew each time.
        QApplication::clipboard()->setText("34");
    }

    QLineEdit box;
};

TEST_F(DigitsOnlyBox, DigitsDeleteAndBackspaceChangeTheText)
{
    QTest::keyClicks(&box, "5");
    // A digit from the number pad carries a modifier, which must not get it refused as a shortcut.
    QTest::keyClick(&box, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(box.text(), "1257");
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "25");
    EXPECT_FALSE(box.isReadOnly());
}

TEST_F(DigitsOnlyBox, LettersSignsAndPastingKeysAreRefused)
{
    QTest::keyClicks(&box, "a-+ .Z");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    // Without a selection Ctrl+X would change nothing even if it were let through.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "12");
    EXPECT_FALSE(box.isReadOnly());
}

// A refused key is still handled by the box: moving, selecting and copying go on working.
TEST_F(DigitsOnlyBox, NavigationAndCopyingStillWork)
{
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box.selectedText(), "1");
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1");
    // End also drops the selection; otherwise the 9 would replace the 1 and give 92.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), "129");
}

TEST_F(DigitsOnlyBox, TheContextMenuOffersNoPaste)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &event);
    EXPECT_FALSE(box.isReadOnly());
    // The box's menu pops up without waiting.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Finding Select All enabled proves the right menu was read; an empty one would pass the paste
    // check too.
    bool pasteOffered = false, selectAllOffered = false;
    for (QAction* action : menu->actions()) {
        pasteOffered = pasteOffered || (action->text().contains("Paste") && action->isEnabled());
        selectAllOffered = selectAllOffered || (action->text().contains("Select All") && action->isEnabled());
        // Choosing paste anyway changes nothing.
        if (action->text().contains("Paste"))
            action->trigger();
    }
    menu->close();
    EXPECT_EQ(box.text(), "12");
    EXPECT_FALSE(pasteOffered);
    EXPECT_TRUE(selectAllOffered);
}

TEST_F(DigitsOnlyBox, DropsMiddleClicksAndInputMethodsAreRefused)
{
    QMimeData data;
    data.setText("56");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);

    QApplication::clipboard()->setText("78", QClipboard::Selection);
    QTest::mouseClick(&box, Qt::MiddleButton, {}, QPoint(5, 5));

    QInputMethodEvent input;
    // One letter refuses the whole string: the 9 is not kept.
    input.setCommitString("9x");
    QApplication::sendEvent(&box, &input);
    EXPECT_EQ(box.text(), "12");
    // Digits from an input method are typing like any other.
    QInputMethodEvent digits;
    digits.setCommitString("90");
    QApplication::sendEvent(&box, &digits);
    // The 90 lands before the 12 because an earlier event moved the cursor from the end to the
    // start.
    EXPECT_EQ(box.text(), "9012");
}

} // namespace

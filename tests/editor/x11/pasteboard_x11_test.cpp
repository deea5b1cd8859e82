// The system clipboard between programs on a real X server: a piece picked up in the pasteboard
// is on the X clipboard, where another program (xclip) reads it; text another program put there
// reaches the focused box of the find window through the editor's paste command. Runs under
// xvfb-run.
#include "editorfixture.h"

#include "pasteboardmemo.h"
#include "tmainform.h"
#include "toolwindows.h"
#include "findwindow.h"
#include "tovfind.h"
#include "tsimple.h"

#include <QClipboard>
#include <QComboBox>
#include <QProcess>
#include <QTest>

namespace {

class ClipboardOnX11 : public EditorFixture {
protected:
    static QPoint at(const PasteboardMemo& memo, int position)
    {
        QTextCursor cursor(memo.document());
        cursor.setPosition(position);
        return memo.cursorRect(cursor).center();
    }
};

TEST_F(ClipboardOnX11, APieceThePasteboardPicksUpIsReadByAnotherProgram)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TMainForm form;
    auto* pasteboard = installPasteboardWindow(form);
    form.show();
    pasteboard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pasteboard));
    PasteboardMemo& memo = *pasteboard->PasteBoard;
    memo.setPlainText("carried across programs");
    QTextCursor word(memo.document());
    word.setPosition(0);
    word.setPosition(7, QTextCursor::KeepAnchor);
    memo.setTextCursor(word);
    QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, at(memo, 7));
    QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, at(memo, 12));
    ASSERT_EQ(form.pasteboardText(), "carried");

    QProcess reader;
    reader.start("xclip", {"-o", "-selection", "clipboard"});
    // The clipboard's owner answers in its event loop, which must run while xclip asks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(reader.readAllStandardOutput(), "carried");
    QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, at(memo, 12));
}

TEST_F(ClipboardOnX11, TextAnotherProgramCopiedIsPastedIntoTheFocusedFindBox)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TMainForm form;
    TovFind* find = installFindWindow(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QProcess writer;
    writer.start("xclip", {"-selection", "clipboard", "-i"});
    writer.write("from another program");
    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished(10000)); // xclip stays behind to serve the clipboard
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "from another program"; }, 10000));

    form.showFindWindow(false);
    find->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    find->FindString->setFocus();
    form.PasteMainCall();
    EXPECT_EQ(find->FindString->currentText(), "from another program");
}

} // namespace

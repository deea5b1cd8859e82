// Typing on a real X server, the keys sent by xdotool, then Ctrl+W: a text typed in place, saved
// with Ctrl+S and typed into again; an answer typed into a field's row of the text list, its cell
// editor still open. Runs under xvfb-run.
#include "editorfixture.h"

#include "ovfield.h"
#include "ovfile.h"
#include "ovtext.h"
#include "tagtext.h"
#include "textmemo.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute("xdotool", arguments) == 0;
}

class TypingOnX11 : public EditorFixture {
protected:
    // The editor shown at 1100x760 with the page of that text saved as name open.
    TMDIChild* openPage(TMainForm& form, const char* name, const std::string& pageText)
    {
        path = (documents.path() + "/" + name).toStdString();
        EXPECT_TRUE(saveOvFile(pageText, path));
        form.setGeometry(0, 0, 1100, 760);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.openPageFile(path, false);
        return form.pageWindows().activePage();
    }

    // Ctrl+W, answered Yes: the page goes.
    void closeWithCtrlW(QPointer<TMDIChild>& page)
    {
        boxes.answer = MessageBoxes::resultYes;
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+w"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.isNull() || !page->isVisible(); }, 30000)) << "Ctrl+W closed the page";
    }

    // Double clicks at the point where() gives until started() holds; under load the first may
    // come too slowly.
    static bool doubleClickUntil(const std::function<QPoint()>& where, const std::function<bool()>& started)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QPoint at = where();
            if (!xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
                          "2", "--delay", "80", "1"}))
                return false;
            if (QTest::qWaitFor(started, 10000))
                return true;
        }
        return false;
    }

    std::string path;
};

// Before, the save took the typing into a step and the typing after it went into that same step:
// the page read as saved, Ctrl+W closed it without a question and " two" was lost. Now the close
// asks, and Yes writes the last typing.
TEST_F(TypingOnX11, TypingAfterASaveMakesTheCloseAskAndYesWritesIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TMainForm form;
    QPointer<TMDIChild> page =
        openPage(form, "Rivers.ovq",
                 "<ovQuestion><qSettings><version>2</version><xSize>640</xSize><ySize>434</ySize></qSettings><ovText>"
                 "<id>T1</id><textLeft>40</textLeft><textTop>60</textTop><textWidth>300</textWidth><textHeight>40"
                 "</textHeight><feedback>0</feedback><ovString>Which river is the longest?</ovString></ovText> </ovQuestion>");
    ASSERT_NE(page, nullptr);
    page->switchToState(2);
    auto* text = dynamic_cast<ovText*>(page->table(KindIndex::text)[0].get());
    ASSERT_NE(text, nullptr);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    ASSERT_TRUE(doubleClickUntil([&] { return page->pageCanvas->mapToGlobal(text->frame->geometry().center()); },
                                 [text] { return text->EditState() == 2; }))
        << "a double click on the text began its edit";
    const auto typed = [text](const char* ending) {
        return QTest::qWaitFor(
            [text, ending] { return text->editMemo && text->editMemo->toPlainText().endsWith(QLatin1String(ending)); },
            30000);
    };
    ASSERT_TRUE(xdotool({"key", "End", "type", "--delay", "30", " one"}));
    ASSERT_TRUE(typed("longest? one"));

    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+s"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ovOpen(path).find("longest? one<") != std::string::npos; }, 30000))
        << "Ctrl+S wrote the typing";
    EXPECT_EQ(text->EditState(), 2) << "the edit goes on after the save";

    ASSERT_TRUE(xdotool({"type", "--delay", "30", " two"}));
    ASSERT_TRUE(typed("longest? one two"));
    EXPECT_TRUE(page->modified()) << "the typing since the save is a change";

    closeWithCtrlW(page);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the close asked";
    EXPECT_NE(boxes.shown[0].find("Rivers"), std::string::npos) << boxes.shown[0];
    EXPECT_EQ(getTag(getTag(ovOpen(path), "ovText"), "ovString"), "Which river is the longest? one two");
}

// The close took the open cell editor for no change and asked nothing; tearing the window down,
// the editor then handed its text to the field's grid handlers after the field was freed, and the
// editor crashed with every unsaved page. Now the close asks, Yes writes the answer, and the
// window goes without a crash (the sanitizers would name a call into freed memory).
TEST_F(TypingOnX11, AnAnswerTypedWithoutReturnMakesCtrlWAskAndYesWritesIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TMainForm form;
    QPointer<TMDIChild> page = openPage(form, "Capitals.ovq",
                                        "<ovQuestion><qSettings><version>2</version><xSize>640</xSize><ySize>434</ySize>"
                                        "</qSettings><ovField><id>F1</id><FieldName>Capital</FieldName>"
                                            + ovField::defaultProps() + "</ovField> </ovQuestion>");
    ASSERT_NE(page, nullptr);
    page->switchToState(0);
    auto* field = dynamic_cast<ovField*>(page->table(KindIndex::field)[0].get());
    ASSERT_NE(field, nullptr);
    QPointer<QTableWidget> grid = field->listGrid();
    ASSERT_NE(grid, nullptr) << "the field has its entry in the text list";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    ASSERT_TRUE(doubleClickUntil([&] { return grid->viewport()->mapToGlobal(grid->visualItemRect(grid->item(0, 0)).center()); },
                                 [&grid] { return grid->indexWidget(grid->currentIndex()) != nullptr; }))
        << "a double click on the first \"Accepted answer\" cell opened its editor";
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "one"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&grid] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && grid->isAncestorOf(editor) && editor->text() == QLatin1String("one");
        },
        30000))
        << "the answer was typed into the open editor";

    closeWithCtrlW(page);
    // The window's teardown, where the freed field was called, runs from the event loop.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the close asked";
    EXPECT_NE(boxes.shown[0].find("Capitals"), std::string::npos) << boxes.shown[0];
    EXPECT_EQ(getTag(getTag(getTag(ovOpen(path), "ovField"), "fAnswers"), "fa0"), "one");
}

} // namespace

// An answer typed into a field's row of the text list, its cell editor still open when Ctrl+W
// closes the page, on a real X server with the keys sent by xdotool. Runs under xvfb-run.
#include "editorfixture.h"

#include "ovfield.h"
#include "ovfile.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTest>

namespace {

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute("xdotool", arguments) == 0;
}

class AnswerListOnX11 : public EditorFixture {};

// The close took the open cell editor for no change and asked nothing; tearing the window down,
// the editor then handed its text to the field's grid handlers after the field was freed, and the
// editor crashed with every unsaved page. Now the close asks, Yes writes the answer, and the
// window goes without a crash (the sanitizers would name a call into freed memory).
TEST_F(AnswerListOnX11, AnAnswerTypedWithoutReturnMakesCtrlWAskAndYesWritesIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const std::string path = (documents.path() + "/Capitals.ovq").toStdString();
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>2</version><xSize>640</xSize><ySize>434</ySize>"
                           "</qSettings><ovField><id>F1</id><FieldName>Capital</FieldName>"
                           + ovField::defaultProps() + "</ovField> </ovQuestion>",
                           path));
    TMainForm form;
    form.setGeometry(0, 0, 1100, 760);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.openPageFile(path, false);
    QPointer<TMDIChild> page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->switchToState(0);
    auto* field = dynamic_cast<ovField*>(page->table(KindIndex::field)[0].get());
    ASSERT_NE(field, nullptr);
    QPointer<QTableWidget> grid = field->listGrid();
    ASSERT_NE(grid, nullptr) << "the field has its entry in the text list";
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // A double click on the first "Accepted answer" cell opens its editor; under load the first
    // may come too slowly.
    bool editing = false;
    for (int attempt = 0; attempt < 3 && !editing; ++attempt) {
        const QRect cell = grid->visualItemRect(grid->item(0, 0));
        const QPoint at = grid->viewport()->mapToGlobal(cell.center());
        ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
                             "--repeat", "2", "--delay", "80", "1"}));
        editing = QTest::qWaitFor([&grid] { return grid->indexWidget(grid->currentIndex()) != nullptr; }, 10000);
    }
    ASSERT_TRUE(editing) << "the cell's editor opened";
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "one"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&grid] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && grid->isAncestorOf(editor) && editor->text() == QLatin1String("one");
        },
        30000))
        << "the answer was typed into the open editor";

    boxes.answer = MessageBoxes::resultYes;
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+w"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isNull() || !page->isVisible(); }, 30000)) << "Ctrl+W closed the page";
    // The window's teardown, where the freed field was called, runs from the event loop.
    QTest::qWait(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(boxes.shown.size(), 1u) << "the close asked";
    EXPECT_NE(boxes.shown[0].find("Capitals"), std::string::npos) << boxes.shown[0];
    EXPECT_EQ(getTag(getTag(getTag(ovOpen(path), "ovField"), "fAnswers"), "fa0"), "one");
}

} // namespace

// The text list's answer grids (a field's answers, a menu's items, a drag item's targets) with a
// cell's editor open and typed into when their object goes with the page.
#include "realpagetest.h"

#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "pagestate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

class AnswerEntries : public RealPageTest {};

// Closing a page freed the field with its entry still on the text list: the open editor, hidden as
// the window went, handed its text to the grid's handlers, which called the freed field (the
// editor crashed with every unsaved page). An entry goes with its object, and nothing it says on
// the way reaches the object; the sanitizers name any call into freed memory.
TEST_F(AnswerEntries, AnOpenCellEditorGoesWithItsObjectWithoutCallingIt)
{
    struct Row {
        const char* name;
        KindIndex kind;
        std::string props;
        std::function<QTableWidget*(ovObject&)> grid;
    };
    const auto listGrid = [](ovObject& object) { return dynamic_cast<AnswerListObject&>(object).listGrid(); };
    const Row rows[] = {
        {"field", KindIndex::field, ovField::defaultProps(), listGrid},
        {"menu", KindIndex::menu, ovMenu::defaultProps(), listGrid},
        {"drag item", KindIndex::drag, ovDrag::defaultProps(),
         [](ovObject& object) { return dynamic_cast<ovDrag&>(object).listGrid(); }},
    };
    const std::pair<const char*, std::function<void(std::unique_ptr<TMDIChild>&)>> goings[] = {
        {"the window frees its objects", [](std::unique_ptr<TMDIChild>& window) { window->freeAllObjects(); }},
        {"the window is destroyed", [](std::unique_ptr<TMDIChild>& window) { window.reset(); }},
    };
    for (const Row& row : rows) {
        for (const auto& [going, makeGo] : goings) {
            SCOPED_TRACE(std::string(row.name) + ", " + going);
            page = std::make_unique<TMDIChild>(pageHost);
            mainWindow.activePage = &page->page();
            page->show();
            page->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
            ovObject* object = page->createStoredObject(row.kind, row.props, false, "0");
            ASSERT_NE(object, nullptr);
            page->switchToState(pagestate::textList);
            QPointer<QTableWidget> grid = row.grid(*object);
            ASSERT_NE(grid, nullptr);
            grid->setCurrentCell(0, 0);
            grid->editItem(grid->item(0, 0));
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
            ASSERT_NE(editor, nullptr);
            editor->setFocus();
            QTest::keyClicks(editor, "one");

            makeGo(page);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(grid.isNull()) << "the entry went with its object";
        }
    }
}

} // namespace

// Text typed into any control of a page window or its Properties window and not yet taken in (a
// grid cell's editor still open, a text box still holding the keyboard) is part of the page on
// every road that saves, asks, undoes or previews. The controls are found by walking both windows'
// widget trees for the kinds an author types into, in every state and with every kind of object
// selected, so a control added later joins the table by itself.
#include "answeredfiledialogs.h"
#include "editorfixture.h"

#include "ovfile.h"
#include "ovtext.h"
#include "pagecontrol.h"
#include "pagestate.h"
#include "sleeper.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "ttest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The test list window's question: save the list's open pages first.
constexpr int saveOpenPagesFirst = 492;
// PageKeys::textEditingState while a text is edited in place.
constexpr int editedInPlace = 2;

// The first cell of the first column that takes typing (a heading row takes none).
QModelIndex firstTypedCell(const QAbstractItemView& view)
{
    const QAbstractItemModel* model = view.model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        if (model->flags(model->index(row, 0)) & Qt::ItemIsEditable)
            return model->index(row, 0);
    return {};
}

bool withinItemView(const QWidget& control, const QWidget& root)
{
    for (const QWidget* w = control.parentWidget(); w && w != &root; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

bool readOnly(const QWidget& control)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(&control))
        return text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&control))
        return text->isReadOnly();
    return false;
}

bool takesTyping(QWidget& control, const QWidget& root)
{
    if (!control.isVisibleTo(&root) || !control.isEnabled())
        return false;
    if (auto* view = qobject_cast<QAbstractItemView*>(&control))
        return !qobject_cast<QHeaderView*>(view) && view->editTriggers() != QAbstractItemView::NoEditTriggers
               && firstTypedCell(*view).isValid();
    // Text boxes of every kind (line edits, memos, spin boxes, editable lists) take input methods.
    return control.testAttribute(Qt::WA_InputMethodEnabled) && !readOnly(control) && !withinItemView(control, root);
}

// A control's place in root's tree, by class, name and rank among like siblings: the same control
// in a window opened again.
std::string placeOf(const QWidget& control, const QWidget& root)
{
    std::string place;
    for (const QWidget* w = &control; w && w != &root; w = w->parentWidget()) {
        int rank = 0;
        for (const QObject* sibling : w->parentWidget()->children()) {
            if (sibling == w)
                break;
            if (sibling->metaObject() == w->metaObject() && sibling->objectName() == w->objectName())
                ++rank;
        }
        place = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + "#"
                + std::to_string(rank) + (place.empty() ? "" : "/" + place);
    }
    return place;
}

QWidget* controlAt(QWidget& root, const std::string& place)
{
    for (QWidget* control : root.findChildren<QWidget*>())
        if (takesTyping(*control, root) && placeOf(*control, root) == place)
            return control;
    return nullptr;
}

QString textOf(QWidget& control)
{
    if (auto* line = qobject_cast<QLineEdit*>(&control))
        return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(&control))
        return text->toPlainText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(&control))
        return text->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(&control))
        return list->currentText();
    return {};
}

void selectAll(QWidget& control)
{
    if (auto* list = qobject_cast<QComboBox*>(&control); list && list->lineEdit())
        list->lineEdit()->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(&control))
        line->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(&control))
        text->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(&control))
        text->selectAll();
}

void typeOver(QWidget& control, const QString& typed)
{
    selectAll(control);
    QTest::keyClicks(&control, typed);
}

// Where an author finds a control: the page's state, the object selected (by kind, slot 0), the
// page's text being edited in place.
struct Place {
    std::string name;
    int state = pagestate::editing;
    std::optional<KindIndex> selected;
    bool editingInPlace = false;
    // The Properties window's tab there, once met.
    int propertiesTab = -1;
};

// A control to type into: its window (the page window or the Properties window) and its place.
struct Control {
    Place where;
    bool inProperties = false;
    std::string place;
    std::string className;
};

// What typing left open: a word, or a number no element of the page held before (a box that takes
// numbers only; sought as ">" and the number), and the page's last step then.
struct Typed {
    std::string word;
    bool number = false;
    std::int32_t step = 0;
};

class OpenEdits : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        path = (documents.path() + "/Every kind.ovq").toStdString();
        // A new object's attention frame flashes without waiting.
        platform::setSleeper([](int) {});
    }

    void TearDown() override
    {
        form.reset();
        platform::setSleeper({});
        EditorFixture::TearDown();
    }

    // The editor with a page holding one object of every kind, saved and in a saved test list.
    void startWithEveryKind()
    {
        startEditor();
        for (int kind = 0; kind < kindCount; ++kind)
            ASSERT_NE(page->createNewObject(static_cast<KindIndex>(kind)), nullptr);
        dialogs.saveAs = path;
        ASSERT_TRUE(page->pageFile().SaveAsQuestion());
        const std::string listPath = (documents.path() + "/Every kind.ovt").toStdString();
        ASSERT_TRUE(saveOvFile("<ovTestList> <version>2</version> <TestName>Every kind</TestName> <questionFiles>"
                               "<ovQuestionRef><ovFileAbs>" + path + "</ovFileAbs><ovFileRel> </ovFileRel></ovQuestionRef>"
                               "</questionFiles> </ovTestList>",
                               listPath));
        list->LoadTestList(listPath);
    }

    void startEditor()
    {
        form.reset();
        form = std::make_unique<TMainForm>();
        list = installTestListWindow(*form);
        form->show();
        QApplication::processEvents();
        page = form->pageWindows().activePage();
        ASSERT_NE(page, nullptr);
    }

    QWidget& root(bool inProperties) { return inProperties ? *static_cast<QWidget*>(form->inspectorWindow) : *page; }

    ovObject* objectOf(const Place& where) const
    {
        return where.editingInPlace ? page->table(KindIndex::text)[0].get()
               : where.selected     ? page->table(*where.selected)[0].get()
                                    : nullptr;
    }

    // The page is at the place already (entering it again would rebuild what is shown).
    bool at(const Place& where) const
    {
        const ovObject* current = page->selection().currentObject();
        const bool inPlace = page->keys().textEditingState() == editedInPlace;
        return page->pageState() == where.state && inPlace == where.editingInPlace
               && current == objectOf(where) && (!current || current->selected)
               && form->inspectorWindow->Pages->currentIndex() == where.propertiesTab;
    }

    void enter(const Place& where)
    {
        if (at(where))
            return;
        page->selection().deselectAll();
        page->switchToState(where.state);
        if (ovObject* object = objectOf(where))
            page->selection().selectObject(*object);
        if (auto* text = dynamic_cast<ovText*>(objectOf(where)); text && where.editingInPlace)
            text->StartInPlaceEdit();
        QApplication::processEvents();
    }

    // Every place an author meets: the text list, the feedback state, the editing state with
    // nothing and with each object selected, and the text edited in place.
    std::vector<Place> places()
    {
        std::vector<Place> found = {{"the text list", pagestate::textList, std::nullopt, false},
                                    {"the feedback state", pagestate::feedback, std::nullopt, false},
                                    {"editing", pagestate::editing, std::nullopt, false}};
        for (int kind = 0; kind < kindCount; ++kind) {
            const auto index = static_cast<KindIndex>(kind);
            if (const ovObject* object = page->table(index)[0].get())
                found.push_back({std::string("editing, ") + object->kind().element + " selected", pagestate::editing, index,
                                 false});
        }
        found.push_back({"the text edited in place", pagestate::editing, std::nullopt, true});
        return found;
    }

    // Every control that takes typing, each once, at the first place it shows.
    std::vector<Control> controls()
    {
        std::vector<Control> found;
        std::set<std::pair<bool, std::string>> seen;
        for (Place& where : places()) {
            enter(where);
            where.propertiesTab = form->inspectorWindow->Pages->currentIndex();
            for (bool inProperties : {false, true}) {
                QWidget& window = root(inProperties);
                for (QWidget* control : window.findChildren<QWidget*>()) {
                    if (!takesTyping(*control, window))
                        continue;
                    const std::string place = placeOf(*control, window);
                    if (seen.insert({inProperties, place}).second)
                        found.push_back({where, inProperties, place, control->metaObject()->className()});
                }
            }
        }
        return found;
    }

    // One control of each class in each window.
    static std::vector<Control> oneOfEachKind(const std::vector<Control>& all)
    {
        std::vector<Control> chosen;
        std::set<std::pair<bool, std::string>> kinds;
        for (const Control& control : all)
            if (kinds.insert({control.inProperties, control.className}).second)
                chosen.push_back(control);
        return chosen;
    }

    // Types into the control as an author would and leaves the edit open: a grid's first cell
    // opened and typed into, a text box given the keyboard and typed over.
    Typed typeInto(const Control& control)
    {
        enter(control.where);
        Typed typed{"Qz" + std::string(1, static_cast<char>('a' + words++ % 26)) + "word", false,
                    page->document().numbers.current()};
        QWidget* found = controlAt(root(control.inProperties), control.place);
        if (!found) {
            ADD_FAILURE() << "not found again";
            return typed;
        }
        found->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(found->window()));
        const QString word = QString::fromStdString(typed.word);
        if (auto* grid = qobject_cast<QAbstractItemView*>(found)) {
            const QModelIndex cell = firstTypedCell(*grid);
            grid->setFocus();
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            QWidget* editor = grid->indexWidget(cell);
            EXPECT_NE(editor, nullptr) << "the cell's editor opened";
            if (editor)
                typeOver(*editor, word);
            return typed;
        }
        found->setFocus();
        typeOver(*found, word);
        if (!textOf(*found).contains(word)) {
            const std::string before = saved();
            int number = 100 + words % 800;
            while (before.find(">" + std::to_string(number)) != std::string::npos)
                ++number;
            typeOver(*found, QString::number(number));
            typed.word = ">" + std::to_string(number);
            typed.number = true;
        }
        return typed;
    }

    std::string saved() const { return ovOpen(path); }

    // The file holds what was typed; a number the save gives another value (a button's size follows
    // its picture) was taken in as a step of its own.
    bool holds(const std::string& text, const Typed& typed) const
    {
        return text.find(typed.word) != std::string::npos
               || (typed.number && page && page->document().numbers.current() > typed.step);
    }

    void save() { EXPECT_TRUE(page->pageFile().SaveQuestion()); }

    // A road from typing to the page: the answer to its question, whether it asks, whether every
    // control takes it (else one of each kind in each window), how it is taken and what it leaves.
    struct Road {
        const char* name;
        int answer;
        bool asks;
        bool everyControl;
        std::function<void()> take;
        std::function<void(const Typed&)> check;
    };

    void runRoad(const Road& road, const std::vector<Control>& controls)
    {
        for (const Control& control : controls) {
            SCOPED_TRACE(std::string(road.name) + ": " + (control.inProperties ? "Properties, " : "page window, ")
                         + control.where.name + ", " + control.place);
            ASSERT_TRUE(page) << "the page stayed open";
            // Each typing alone makes the page modified.
            if (page->document().modified())
                save();
            const Typed typed = typeInto(control);
            const std::size_t asked = boxes.shown.size();
            boxes.answer = road.answer;
            road.take();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(boxes.shown.size(), asked + (road.asks ? 1 : 0)) << "the road asked about the typing";
            road.check(typed);
        }
    }

    QAction* pageItem(const char* name) const { return page->QuestionMenu->findChild<QAction*>(name); }

    // The page is written by the road itself.
    std::function<void(const Typed&)> written()
    {
        return [this](const Typed& typed) { EXPECT_TRUE(holds(saved(), typed)) << "the typing is in the file"; };
    }

    // The road asked and was cancelled; what Yes does then (the page's save) writes the typing.
    std::function<void(const Typed&)> writtenByYes()
    {
        return [this](const Typed& typed) {
            ASSERT_TRUE(page) << "Cancel keeps the page";
            save();
            EXPECT_TRUE(holds(saved(), typed)) << "the typing is in the file";
        };
    }

    AnsweredDialogs dialogs;
    // The picture and video a new object asks for are not given.
    AnsweredFileDialogs files;
    std::unique_ptr<TMainForm> form;
    TTest* list = nullptr;
    QPointer<TMDIChild> page;
    std::string path;
    int words = 0;
};

// An answer typed into a menu's grid and a drag target's name were lost at Ctrl+W, and a field's
// answer crashed the close: the close saw the objects' working copies only. Every control takes
// the roads out of an edit: Ctrl+S writes what was typed and asks nothing; the close and File >
// Exit ask (Cancel keeps the page for the next control; Yes is the page's save, and once at the end
// each closes for real); Save all and the test list window's check before an output write it. One
// control of each kind in each window takes the other roads: Save As writes it, Undo takes it back
// whole (a text edited in place keeps its own undo), and the preview counts it.
TEST_F(OpenEdits, TypingNotTakenInReachesThePageOnEveryRoad)
{
    startWithEveryKind();
    const std::vector<Control> every = controls();
    ASSERT_GT(every.size(), 10u);
    const std::vector<Control> kinds = oneOfEachKind(every);
    const Road roads[] = {
        {"Ctrl+S", MessageBoxes::resultYes, false, true, [this] { pageItem("Save1")->trigger(); }, written()},
        {"close", MessageBoxes::resultCancel, true, true, [this] { EXPECT_FALSE(page->parentWidget()->close()); },
         writtenByYes()},
        {"File > Exit", MessageBoxes::resultCancel, true, true,
         [this] {
             form->resource.action("FileExit1")->trigger();
             EXPECT_TRUE(form->isVisible());
         },
         writtenByYes()},
        {"Save all", MessageBoxes::resultYes, false, true, [this] { form->resource.action("SaveAllA")->trigger(); },
         written()},
        {"the test list window's check", MessageBoxes::resultYes, true, true,
         [this] { EXPECT_TRUE(list->checkOpenPagesSaved(saveOpenPagesFirst)); }, written()},
        {"Save As", MessageBoxes::resultYes, false, false,
         [this] {
             dialogs.saveAs = path;
             pageItem("SaveAs1")->trigger();
         },
         written()},
        {"Undo", MessageBoxes::resultYes, false, false, [this] { page->Undo->trigger(); },
         [this](const Typed&) {
             const bool inPlace = page->keys().textEditingState() == editedInPlace;
             EXPECT_EQ(page->modified(), inPlace) << "undone whole, and nothing typed comes back";
         }},
        {"the preview", MessageBoxes::resultYes, false, false, [this] { page->Play1->trigger(); },
         [this](const Typed& typed) {
             EXPECT_TRUE(page->modified()) << "the typing counts";
             page->Pause1->trigger();
             save();
             EXPECT_TRUE(holds(saved(), typed)) << "the typing is in the file";
         }},
    };
    for (const Road& road : roads)
        runRoad(road, road.everyControl ? every : kinds);

    // Yes at the close and at the editor's end writes what was typed in the text list's grid.
    const Control& grid = *std::find_if(kinds.begin(), kinds.end(), [](const Control& control) {
        return !control.inProperties && control.className == "QTableWidget";
    });
    const Typed atClose = typeInto(grid);
    boxes.answer = MessageBoxes::resultYes;
    EXPECT_TRUE(page->parentWidget()->close());
    EXPECT_TRUE(holds(saved(), atClose));
    form->openPageFile(path, false);
    page = form->pageWindows().activePage();
    const Typed atExit = typeInto(grid);
    form->resource.action("FileExit1")->trigger();
    EXPECT_FALSE(form->isVisible()) << "the editor ended";
    EXPECT_TRUE(holds(saved(), atExit));
}

} // namespace

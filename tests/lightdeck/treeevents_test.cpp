// The tree of sets in the simple set editor's window: presses and selections that make sets and
// pages current (in either order of the two events), pages dragged within a set and onto another
// one, the pop-ups, the open and closed set icons, the double click, the splitter and the wheel.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "keyvalues.h"
#include "questiontexts.h"
#include "recordinglauncher.h"
#include "suiteprograms.h"
#include "tagtext.h"
#include "tdatreeview.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWheelEvent>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

class TreeEvents : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = startMainForm();
        form->resize(720, 500);
        QApplication::processEvents();
        form->model.messageText[questiontexts::copyToOtherSet] = "Copy into the other set?";
        form->model.messageText[questiontexts::cannotAdd] = "Cannot be done.";
        form->ListPopUp->addAction(QStringLiteral("Page item"));
        form->ListParentPopup->addAction(QStringLiteral("Set item"));
    }

    std::string folderOf(const std::string& set) const { return documents.path().toStdString() + "/" + set + "/"; }

    // A set named set in a folder of its own, with one page per name (its title the name too),
    // opened; its path.
    std::string openSet(const std::string& set, const std::vector<std::string>& pages)
    {
        fs::create_directories(folderOf(set));
        std::string list;
        for (const std::string& name : pages) {
            const std::string path = folderOf(set) + name + ".ovq";
            EXPECT_TRUE(saveOvFile(pageTitled(name), path));
            list += "<ovQuestionRef>" + reference(path, name + ".ovq") + "</ovQuestionRef>";
        }
        const std::string path = folderOf(set) + set + ".ovl";
        writeSet(path, "<version>2</version><TestName>" + set + "</TestName><questionFiles>" + list + "</questionFiles>");
        form->openList(path);
        QApplication::processEvents();
        return path;
    }

    static std::string pageTitled(const std::string& title)
    {
        return "<ovQuestion><qSettings><version>2</version></qSettings><ovText><id>T1</id><textName>Title</textName>"
               "<ovString>" + title + "</ovString></ovText></ovQuestion>";
    }

    // The pages of slot's set by name, in the order of its references and of its tree nodes.
    std::vector<std::string> referenced(int slot) const
    {
        std::vector<std::string> names;
        for (const std::string& reference : form->model.pageRefs[slot]) {
            if (reference.empty())
                break;
            names.push_back(fs::path(getTag(reference, "ovFileAbs")).stem().string());
        }
        return names;
    }

    std::vector<std::string> nodes(int slot) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < form->setRoots[slot]->childCount(); ++i)
            names.push_back(form->setRoots[slot]->child(i)->text(0).toStdString());
        return names;
    }

    QTreeWidgetItem* root(int slot) const { return form->setRoots[slot]; }
    QTreeWidgetItem* pageNode(int slot, int q) const { return form->setRoots[slot]->child(q); }
    QPoint at(QTreeWidgetItem* node) const { return form->TestTree->visualItemRect(node).center(); }

    // A click on node as the user makes it: the tree selects it, then runs the press handling.
    void press(QTreeWidgetItem* node, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form->TestTree->viewport(), button, {}, at(node));
        QTest::mouseRelease(form->TestTree->viewport(), button, {}, at(node));
    }

    // The last pressed page dropped onto destination.
    void dropOnto(QTreeWidgetItem* destination) { form->TestTree->DragDrop(form->TestTree, at(destination)); }

    // The page being edited gets a new title, counted as a change.
    void editTitle(const std::string& title)
    {
        form->model.pageText = setTag(form->model.pageText, "ovString", title);
        form->model.countPageChange();
    }

    std::string storedTitle(const std::string& set, const std::string& page) const
    {
        return getTag(storedText(folderOf(set) + page + ".ovq"), "ovString");
    }

};

// Dragging a page within its set: the pressed page is the one being edited, so besides the new
// order the page being edited must keep its own place (else the next press on the page now at
// its old place would not load).
TEST_F(TreeEvents, APageDraggedWithinItsSetChangesPlacesAndStaysTheOneEdited)
{
    struct Row {
        const char* name;
        int dragged;
        int destination; // -1: the set's root
        std::vector<std::string> order;
        int newPlace;
    };
    const Row rows[] = {
        {"A onto C", 0, 2, {"B", "C", "A", "D"}, 2},
        {"D onto B", 3, 1, {"A", "B", "D", "C"}, 2},
        {"C onto the root", 2, -1, {"C", "A", "B", "D"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.reset();
        form = startMainForm();
        QApplication::processEvents();
        openSet("s", {"A", "B", "C", "D"});
        press(pageNode(0, row.dragged));
        ASSERT_EQ(form->model.currentQuestion, row.dragged);
        const std::string draggedFile = form->model.pageFile;
        dropOnto(row.destination < 0 ? root(0) : pageNode(0, row.destination));

        EXPECT_EQ(referenced(0), row.order);
        EXPECT_EQ(nodes(0), row.order);
        EXPECT_EQ(form->TestTree->currentItem(), pageNode(0, row.newPlace));
        EXPECT_EQ(form->model.setModified[0], 1);
        EXPECT_EQ(form->model.currentQuestion, row.newPlace);
        EXPECT_EQ(form->model.pageFile, draggedFile);
        EXPECT_EQ(form->TestPages->currentWidget(), form->QuestionDisplayTab);

        // The page now where the dragged one was is another page, and loads.
        const int oldPlace = row.dragged;
        press(pageNode(0, oldPlace));
        EXPECT_EQ(form->model.pageFile, folderOf("s") + row.order[oldPlace] + ".ovq");
    }
}

TEST_F(TreeEvents, DropsThatMoveNothing)
{
    openSet("s", {"A", "B"});
    press(pageNode(0, 1));
    dropOnto(pageNode(0, 1)); // onto itself
    press(root(0));
    dropOnto(pageNode(0, 0)); // a set is no page to drag
    EXPECT_EQ(referenced(0), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->model.setModified[0], 0);
    EXPECT_TRUE(messages.empty());
}

// A page dropped onto another set and confirmed is copied there: it stands in both sets, the
// destination is current and its settings are shown, so what is typed next lands in it.
TEST_F(TreeEvents, APageDroppedOntoAnotherSetIsCopiedBehindTheDestination)
{
    struct Row {
        const char* name;
        int destination; // a page of set b, or -1 for its root
        std::vector<std::string> order;
    };
    const Row rows[] = {
        {"onto a page", 0, {"X", "A", "Y"}},
        {"onto the root", -1, {"A", "X", "Y"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form.reset();
        form = startMainForm();
        QApplication::processEvents();
        messages.clear();
        openSet("a", {"A", "B"});
        openSet("b", {"X", "Y"});
        press(pageNode(0, 0));
        editTitle("A edited");
        dropOnto(row.destination < 0 ? root(1) : pageNode(1, row.destination));

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(referenced(0), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(referenced(1), row.order);
        EXPECT_EQ(nodes(1), row.order);
        EXPECT_EQ(form->model.setModified[1], 2);
        EXPECT_EQ(form->model.setModified[0], 0);
        EXPECT_EQ(form->model.currentSet, 1);
        EXPECT_EQ(form->TestPages->currentWidget(), form->TestDetails);
        EXPECT_EQ(form->TestName->text(), "b");
        // The page left for the settings was written.
        EXPECT_EQ(storedTitle("a", "A"), "A edited");

        QTest::keyClicks(form->ExaminerName, "Ann");
        EXPECT_EQ(getTag(form->model.setSettings[1], "ExaminerName"), "Ann");
        EXPECT_EQ(getTag(form->model.setSettings[0], "ExaminerName"), "");
    }
}

TEST_F(TreeEvents, ADeclinedOrImpossibleCopyChangesNothing)
{
    openSet("a", {"A"});
    openSet("b", {"X"});
    press(pageNode(0, 0));
    answer = TovDlg::mrNo;
    dropOnto(root(1));
    EXPECT_EQ(referenced(1), (std::vector<std::string>{"X"}));
    EXPECT_EQ(form->model.setModified[1], 0);

    // A full set takes no more: it says so and stays current.
    answer = TovDlg::mrYes;
    for (int q = 1; q < MainFormModel::pageLimit; ++q)
        form->model.pageRefs[1][q] = form->model.pageRefs[1][0];
    messages.clear();
    press(pageNode(0, 0));
    dropOnto(pageNode(1, 0));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Cannot be done.");
    EXPECT_EQ(form->model.currentSet, 1);
    EXPECT_EQ(form->TestPages->currentWidget(), form->TestDetails);
    EXPECT_EQ(form->TestName->text(), "b");
    EXPECT_EQ(form->model.setModified[1], 0);
    EXPECT_EQ(referenced(1).size(), static_cast<std::size_t>(MainFormModel::pageLimit));
}

// With a page of set a edited, a press on the root of set b writes the page before anything of it
// is let go, whichever of the tree's selection and press reaches the window first.
TEST_F(TreeEvents, APressOnAnotherSetsRootWritesTheEditedPageInEitherOrderOfEvents)
{
    for (const bool pressFirst : {false, true}) {
        SCOPED_TRACE(pressFirst ? "press, then selection" : "selection, then press");
        form.reset();
        form = startMainForm();
        QApplication::processEvents();
        openSet("a", {"A"});
        openSet("b", {"X"});
        press(pageNode(0, 0));
        editTitle(pressFirst ? "second" : "first");
        if (pressFirst) {
            form->TestTreeMouseDown(Qt::LeftButton, at(root(1)));
            form->TestTree->setCurrentItem(root(1));
        } else {
            press(root(1));
        }
        EXPECT_EQ(storedTitle("a", "A"), pressFirst ? "second" : "first");
        EXPECT_EQ(form->model.currentSet, 1);
        EXPECT_EQ(form->model.currentQuestion, -1);
        EXPECT_EQ(form->model.pageFile, "");
        EXPECT_EQ(form->TestPages->currentWidget(), form->TestDetails);
        EXPECT_EQ(form->TestName->text(), "b");
    }
}

TEST_F(TreeEvents, APressLoadsThePageOfItsOwnSetAndAllowsDraggingUnlessItIsRefused)
{
    openSet("a", {"A"});
    openSet("b", {"X", "Old"});
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>99</version></qSettings></ovQuestion>", folderOf("b") + "Old.ovq"));
    press(pageNode(0, 0));
    EXPECT_EQ(form->model.currentSet, 0);
    EXPECT_EQ(getTag(form->model.pageText, "ovString"), "A");
    EXPECT_TRUE(form->TestTree->DragDropEnabled());

    // Page 0 of set b, at the index of the page being edited, is another page.
    press(pageNode(1, 0));
    EXPECT_EQ(form->model.currentSet, 1);
    EXPECT_EQ(form->model.pageFile, folderOf("b") + "X.ovq");
    EXPECT_EQ(getTag(form->model.pageText, "ovString"), "X");
    EXPECT_EQ(form->TestPages->currentWidget(), form->QuestionDisplayTab);

    press(pageNode(1, 1)); // made by a newer version
    EXPECT_EQ(form->model.currentQuestion, -1);
    EXPECT_FALSE(form->TestTree->DragDropEnabled());
    press(pageNode(1, 0));
    EXPECT_TRUE(form->TestTree->DragDropEnabled());
}

// A right click opens the set's or the page's pop-up, but none on a page that may not be changed;
// a read-only set has its pop-up, with only what leaves the set as it is enabled (it once had
// none, and could not be closed from the tree).
TEST_F(TreeEvents, RightClicksOpenThePopUpsOnlyWhereTheSetOrPageCanBeChanged)
{
    openSet("a", {"A"});
    const std::string readOnlySet = openSet("r", {"R"});
    ::chmod(readOnlySet.c_str(), 0444);
    ::chmod((folderOf("r") + "R.ovq").c_str(), 0444);

    struct Row {
        const char* name;
        QTreeWidgetItem* node;
        QMenu* expected;
    };
    const Row rows[] = {
        {"a page", pageNode(0, 0), form->ListPopUp},
        {"a set", root(0), form->ListParentPopup},
        {"a read-only page", pageNode(1, 0), nullptr},
        {"a read-only set", root(1), form->ListParentPopup},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        press(row.node, Qt::RightButton);
        for (QMenu* menu : {form->ListPopUp, form->ListParentPopup}) {
            EXPECT_EQ(menu->isVisible(), menu == row.expected) << menu->objectName().toStdString();
            menu->hide();
        }
        if (row.expected == form->ListParentPopup) {
            const bool writable = row.node == root(0);
            for (QAction* item : form->ListParentPopup->actions()) {
                const bool changesTheSet = item->objectName() == "LstNewQMI" || item->objectName() == "LstAddQMI";
                EXPECT_EQ(item->isEnabled(), writable || !changesTheSet) << item->objectName().toStdString();
            }
        }
    }
    ::chmod(readOnlySet.c_str(), 0644);
    ::chmod((folderOf("r") + "R.ovq").c_str(), 0644);
}

TEST_F(TreeEvents, SetNodesShowWhetherTheyAreOpenAndADoubleClickWritesThePageForTheEditor)
{
    openSet("a", {"A"});
    root(0)->setExpanded(false);
    EXPECT_EQ(TDATreeView::imageIndex(root(0)), 0);
    root(0)->setExpanded(true);
    EXPECT_EQ(TDATreeView::imageIndex(root(0)), 1);
    EXPECT_EQ(TDATreeView::selectedImageIndex(root(0)), 1);

    press(pageNode(0, 0));
    editTitle("for the editor");
    testenv::RecordingLauncher launcher;
    form->model.editorPath = "/opt/orvandel/OVE";
    QTest::mouseDClick(form->TestTree->viewport(), Qt::LeftButton, {}, at(pageNode(0, 0)));
    EXPECT_EQ(storedTitle("a", "A"), "for the editor");
    ASSERT_EQ(launcher.started.size(), 1u) << "the page handed over and the editor started";
    EXPECT_EQ(form->model.currentQuestion, -1);
}

// The splitter is dragged with the mouse: the tree keeps at least 100 pixels, the page control and
// the two buttons follow it, and the width is remembered.
TEST_F(TreeEvents, TheSplitterKeepsATreeOfAtLeast100PixelsAndRemembersItsWidth)
{
    const auto dragSplitterTo = [this](int x) {
        QFrame* split = form->TreeSplit;
        const QPoint grip(1, 10);
        QMouseEvent press(QEvent::MouseButtonPress, grip, split->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(split, &press);
        const QPoint to = split->mapFromParent(QPoint(x + 1, 10));
        QMouseEvent move(QEvent::MouseMove, to, split->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(split, &move);
        const QPoint end = split->mapFromParent(QPoint(x + 1, 10));
        QMouseEvent release(QEvent::MouseButtonRelease, end, split->mapToGlobal(end), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(split, &release);
    };
    for (const auto& [to, width] : {std::pair{200, 200}, std::pair{40, 100}}) {
        SCOPED_TRACE(to);
        dragSplitterTo(to);
        EXPECT_EQ(form->TestTree->width(), width);
        EXPECT_EQ(form->TreeSplit->x(), width);
        EXPECT_EQ(form->TestPages->x(), width + form->TreeSplit->width());
        EXPECT_EQ(form->NewQuestionBtn->x(), width + 4);
        EXPECT_EQ(form->PreviewQuestionBtn->x(), width + 49);
        EXPECT_EQ(keyValues(suiteprograms::lightdeck.key)["TreeWidth"], "#" + std::to_string(width));
    }
}

TEST_F(TreeEvents, TheWheelScrollsThePagePanelOnlyWhileAPageIsShown)
{
    openSet("a", {"A"});
    press(pageNode(0, 0));
    ASSERT_EQ(form->TestPages->currentWidget(), form->QuestionDisplayTab);
    form->TextPanel->widget()->setMinimumHeight(3000);
    form->TextPanel->widget()->resize(form->TextPanel->widget()->width(), 3000);
    QApplication::processEvents();
    QScrollBar* bar = form->TextPanel->verticalScrollBar();
    bar->setValue(0);
    // A wheel turned over the sheet shown: the page panel, or the settings.
    const auto wheel = [this](int delta) {
        QWidget* under = form->TestPages->currentWidget() == form->QuestionDisplayTab ? form->TextPanel->viewport()
                                                                                     : form->TestDetails;
        const QPointF point(10, 10);
        QWheelEvent event(point, under->mapToGlobal(point), {}, QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(wheel(-120));
    EXPECT_EQ(bar->value(), 20);
    wheel(-240);
    EXPECT_EQ(bar->value(), 60);
    wheel(120);
    EXPECT_EQ(bar->value(), 40);

    form->TestPages->setCurrentWidget(form->TestDetails);
    wheel(-120);
    EXPECT_EQ(bar->value(), 40);
}

} // namespace

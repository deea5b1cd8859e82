// The compound edits (delete, cut, paste, duplicate, a new object, deleting a drag item's target)
// through the real page window: each is one undo step, and it and its undo show only the objects
// they add, remove or change. The others keep their controls as they lie, untouched, and their
// focus; the objects the step brings take their place in the drawing order.
#include "realpagetest.h"

#include "ovdrag.h"
#include "pagedocumentfile.h"
#include "tagtext.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct CompoundEdit {
    const char* name;
    std::function<void(TMDIChild&)> run;
};

void PrintTo(const CompoundEdit& edit, std::ostream* out)
{
    *out << edit.name;
}

class CompoundSteps : public RealPageTest, public testing::WithParamInterface<CompoundEdit> {
protected:
    void SetUp() override
    {
        RealPageTest::SetUp();
        // Shapes at the bottom and on top that no edit touches, and a selected shape between
        // them that the edits take.
        below = onLayer(page->createNewObject(KindIndex::shape), "ShapeLayer", "9");
        subject = onLayer(page->createNewObject(KindIndex::shape), "ShapeLayer", "5");
        above = onLayer(page->createNewObject(KindIndex::shape), "ShapeLayer", "0");
        page->refreshPageView();
        page->selection().deselectAll();
        subject->SetSelected(true);
        page->Copy->trigger();
        ASSERT_TRUE(below->frame && above->frame);
    }

    ovObject* onLayer(ovObject* object, const char* tag, const char* layer)
    {
        object->props = setTag(object->props, tag, layer);
        object->layer = std::stoi(layer);
        return object;
    }

    // Each object's frame, bottom first, as the page stacks them.
    std::vector<const QWidget*> stackedFrames()
    {
        std::vector<const QWidget*> frames;
        for (const QObject* child : page->page().pageArea()->children()) {
            page->forEachObject([&](ovObject& object) {
                if (object.frame == child)
                    frames.push_back(object.frame);
            });
        }
        return frames;
    }

    // The unrelated objects are left as they lie, one of them with the focus.
    void markUntouched()
    {
        below->frame->move(1, 1);
        above->frame->move(2, 2);
        above->frame->setFocusPolicy(Qt::StrongFocus);
        above->frame->setFocus();
        belowFrame = below->frame;
        aboveFrame = above->frame;
    }

    void expectUntouched(const char* when)
    {
        EXPECT_EQ(below->frame, belowFrame) << when << ": the same control";
        EXPECT_EQ(above->frame, aboveFrame) << when << ": the same control";
        ASSERT_TRUE(belowFrame && aboveFrame) << when;
        EXPECT_EQ(belowFrame->pos(), QPoint(1, 1)) << when << ": not laid out again";
        EXPECT_EQ(aboveFrame->pos(), QPoint(2, 2)) << when << ": not laid out again";
        EXPECT_TRUE(aboveFrame->hasFocus()) << when;
        // The stacking is the one the whole view builds.
        const std::vector<const QWidget*> stacked = stackedFrames();
        page->refreshPageView();
        EXPECT_EQ(stacked, stackedFrames()) << when << ": the drawing order";
        markUntouched();
    }

    ovObject* below = nullptr;
    ovObject* subject = nullptr;
    ovObject* above = nullptr;
    QPointer<QWidget> belowFrame;
    QPointer<QWidget> aboveFrame;
};

TEST_P(CompoundSteps, OnlyTheStepsObjectsAreShownAgainAndUndoTakesItBackWhole)
{
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    const std::string pageBefore = pagedocumentfile::write(page->document());
    const std::int32_t step = page->document().numbers.current();
    markUntouched();

    GetParam().run(*page);
    EXPECT_EQ(page->document().numbers.current(), step + 1) << "one step";
    EXPECT_NE(pagedocumentfile::write(page->document()), pageBefore);
    expectUntouched("after the edit");

    page->UndoClick();
    EXPECT_EQ(page->document().numbers.current(), step);
    EXPECT_EQ(pagedocumentfile::write(page->document()), pageBefore) << "the page reads as before";
    expectUntouched("after its undo");

    page->RedoClick();
    expectUntouched("after its redo");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CompoundSteps,
    testing::Values(CompoundEdit{"delete", [](TMDIChild& page) { page.Delete1->trigger(); }},
                    CompoundEdit{"cut", [](TMDIChild& page) { page.Cut->trigger(); }},
                    CompoundEdit{"paste", [](TMDIChild& page) { page.pasteIntoPage(); }},
                    CompoundEdit{"duplicate", [](TMDIChild& page) { page.Duplicate->trigger(); }},
                    CompoundEdit{"newShape", [](TMDIChild& page) { page.CreateNewShape(); }},
                    CompoundEdit{"newText", [](TMDIChild& page) { page.CreateNewTextArea(); }},
                    CompoundEdit{"newMenu", [](TMDIChild& page) { page.CreateNewMenu(); }}),
    [](const testing::TestParamInfo<CompoundEdit>& info) { return std::string(info.param.name); });

// Delete and Cut take only a drag item's chosen target, which changes the item's text where the
// other selected objects go whole; still the command is one step, one row of the history window,
// that one undo takes back whole and redo makes again.
struct TargetDelete {
    const char* name;
    bool withShape;
    const char* caption;
    std::function<void(TMDIChild&)> run;
};

void PrintTo(const TargetDelete& edit, std::ostream* out)
{
    *out << edit.name;
}

class DragTargetDeletes : public RealPageTest, public testing::WithParamInterface<TargetDelete> {};

TEST_P(DragTargetDeletes, AreOneStepThatUndoTakesBackWhole)
{
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    auto* item = dynamic_cast<ovDrag*>(page->createNewObject(KindIndex::drag));
    ASSERT_NE(item, nullptr);
    item->props = setTag(item->props, "targets", " 0,Paris,1,200,200,100,100;1,Rome,0,320,200,100,100;");
    // As the item's saved text has it: the answer Cut writes into the text is there already.
    item->props = setTag(item->props, "userAnswer", "-1");
    ovObject* shape = page->createNewObject(KindIndex::shape);
    page->refreshPageView();
    page->selection().deselectAll();
    shape->SetSelected(GetParam().withShape);
    item->SetSelected(true);
    ASSERT_NE(item->targetShape(1), nullptr);
    QTest::mouseClick(item->targetShape(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(item->currentTarget, 1);
    const std::string itemBefore = item->props;
    const std::string pageBefore = pagedocumentfile::write(page->document());
    const PageDocument& document = page->document();
    const std::int32_t step = document.numbers.current();
    const auto targetsLeft = [&] { return getTag(item->props, "targets"); };

    GetParam().run(*page);
    EXPECT_EQ(document.numbers.current(), step + 1) << "one step";
    const int row = document.rows.rowOf(step + 1);
    ASSERT_EQ(row, document.rows.rowOf(step) + 1) << "one row for it";
    EXPECT_EQ(document.rows.row(row).caption, GetParam().caption);
    EXPECT_EQ(document.rows.numberAt(row + 1), 0) << "and no row after it";
    EXPECT_EQ(targetsLeft(), " 0,Paris,1,200,200,100,100;");
    EXPECT_TRUE(item->history.exists);
    EXPECT_EQ(shape->history.exists, !GetParam().withShape);

    page->UndoClick();
    EXPECT_EQ(document.numbers.current(), step);
    EXPECT_EQ(item->props, itemBefore) << "the target is back";
    EXPECT_TRUE(shape->history.exists);
    EXPECT_EQ(pagedocumentfile::write(document), pageBefore);

    page->RedoClick();
    EXPECT_EQ(document.numbers.current(), step + 1);
    EXPECT_EQ(targetsLeft(), " 0,Paris,1,200,200,100,100;");
    EXPECT_EQ(shape->history.exists, !GetParam().withShape);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DragTargetDeletes,
    testing::Values(TargetDelete{"delete", false, "text 28", [](TMDIChild& page) { page.Delete1->trigger(); }},
                    TargetDelete{"deleteWithAShape", true, "text 28", [](TMDIChild& page) { page.Delete1->trigger(); }},
                    TargetDelete{"cutWithAShape", true, "text 33", [](TMDIChild& page) { page.Cut->trigger(); }}),
    [](const testing::TestParamInfo<TargetDelete>& info) { return std::string(info.param.name); });

} // namespace

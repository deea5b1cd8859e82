// The compound edits (delete, cut, paste, duplicate, a new object) through the real page window:
// each is one undo step, and it and its undo show only the objects they add, remove or change.
// The others keep their controls as they lie, untouched, and their focus; the objects the step
// brings take their place in the drawing order.
#include "realpagetest.h"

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

} // namespace

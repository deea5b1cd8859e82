// Undo and redo on a page: every change must come back exactly, a discarded redo branch must stay
// gone, deleted objects must return and be freed when out of reach.
#include "pageobjectstest.h"
#include "tagtext.h"

#include <functional>
#include <string>

namespace {

using Action = std::function<void(TestPageHost&)>;

// The colour item 0 saves into the page, "" when it is not saved.
std::string savedColour(TestPageHost& host)
{
    return host.shapes[0] ? getTag(host.shapes[0]->SaveToText(), "ShapeColor") : std::string();
}

ovShape& item(TestPageHost& host, int index)
{
    return *host.shapes[index];
}

Action change(std::string colour)
{
    return [colour](TestPageHost& host) {
        host.selection().deselectAll();
        item(host, 0).SetSelected(true);
        host.changeSetting("ShapeColor", colour);
    };
}

Action changeOther(std::string colour)
{
    return [colour](TestPageHost& host) {
        host.selection().deselectAll();
        item(host, 1).SetSelected(true);
        host.changeSetting("ShapeColor", colour);
    };
}

// A change that reaches an object which is not selected (a drop on its text-list entry, a
// background edit).
Action changeUnselected(std::string colour)
{
    return [colour](TestPageHost& host) {
        host.selection().deselectAll();
        host.page().broadcastHistoryNumber();
        item(host, 0).SetProperty("ShapeColor", colour);
    };
}

Action deleteIt()
{
    return [](TestPageHost& host) {
        host.selection().deselectAll();
        item(host, 0).SetSelected(true);
        host.selection().DeleteObjects();
    };
}

Action undo()
{
    return [](TestPageHost& host) { host.undo(); };
}

Action redo()
{
    return [](TestPageHost& host) { host.redo(); };
}

struct Scenario {
    const char* name;
    std::vector<Action> actions;
    std::string savedColour; // of item 0; "" = absent from the saved page
    bool canRedo;
    int steps;               // undo steps opened
};

class HistoryScenarios : public PageObjectsTest {};

TEST_F(HistoryScenarios, Table)
{
    const Scenario scenarios[] = {
        {"a change", {change("clRed")}, "clRed", false, 1},
        {"change then undo", {change("clRed"), undo()}, "clYellow", true, 1},
        {"change, undo, redo", {change("clRed"), undo(), redo()}, "clRed", false, 1},
        {"two changes undone one by one", {change("clRed"), change("clBlue"), undo(), undo()}, "clYellow", true, 2},
        {"a change after undo discards redo", {change("clRed"), undo(), change("clBlue"), redo()}, "clBlue", false, 2},
        {"the discarded change never comes back", {change("clRed"), undo(), change("clBlue"), undo(), redo(), redo()},
         "clBlue", false, 2},
        {"delete", {deleteIt()}, "", false, 1},
        {"delete then undo", {deleteIt(), undo()}, "clYellow", true, 1},
        {"delete, undo, redo", {deleteIt(), undo(), redo()}, "", false, 1},
        {"undo past the first step does nothing", {undo(), undo()}, "clYellow", false, 0},
        {"no step for an empty value", {change("")}, "clYellow", false, 0},
        {"no step for an equal value", {change("clYellow")}, "clYellow", false, 0},
        {"an unselected object's own change undoes", {changeUnselected("clRed"), undo()}, "clYellow", true, 1},
        {"and redoes", {changeUnselected("clRed"), undo(), redo()}, "clRed", false, 1},
        {"another object's change leaves it alone", {change("clRed"), changeOther("clLime"), undo()}, "clRed", true, 2},
        {"undoing another object's change then its own", {change("clRed"), changeOther("clLime"), undo(), undo()},
         "clYellow", true, 2},
    };
    for (const auto& scenario : scenarios) {
        newHost();
        host->placeShape(setTag(ovShape::defaultProps(), "ShapeColor", "clYellow"));
        host->placeShape(setTag(ovShape::defaultProps(), "ShapeColor", "clYellow"));
        for (const auto& action : scenario.actions)
            action(*host);
        EXPECT_EQ(savedColour(*host), scenario.savedColour) << scenario.name;
        EXPECT_EQ(host->document().numbers.canRedo(), scenario.canRedo) << scenario.name;
        EXPECT_EQ(static_cast<int>(host->undoSteps().size()), scenario.steps) << scenario.name;
    }
}

TEST_F(HistoryScenarios, StepsCarryTheCaptionsOfTheirTags)
{
    ovShape* it = host->placeShape(ovShape::defaultProps(), false);
    it->SetSelected(true);
    host->selection().setCurrentObject(it);
    host->changeSetting("ShapeColor", "clRed");
    host->changeSetting("ShapeLeft", "50");
    host->changeSetting("ShapeName", "n"); // not held: ignored
    host->changeSetting("ShapeLockPosition", "1");
    ASSERT_EQ(host->undoSteps().size(), 3u);
    EXPECT_EQ(host->undoSteps()[0], (std::pair<std::int32_t, std::string>{2, "text 217"}));
    EXPECT_EQ(host->undoSteps()[1], (std::pair<std::int32_t, std::string>{3, "text 211"}));
    EXPECT_EQ(host->undoSteps()[2], (std::pair<std::int32_t, std::string>{4, "text 213"}));
}

// A move or resize stores four tags as one step, captioned by what changed.
TEST_F(HistoryScenarios, FourTagsInOneStep)
{
    ovShape* it = host->placeShape(setTag(ovShape::defaultProps(), "ShapeHeight", "60"), true);
    const auto geometry = [](const char* width, const char* height, const char* left, const char* top) {
        return std::array<ovObject::TagValue, 4>{{{"ShapeWidth", width}, {"ShapeHeight", height}, {"ShapeLeft", left}, {"ShapeTop", top}}};
    };
    struct Case {
        const char* what;
        std::array<ovObject::TagValue, 4> pairs;
        std::string group;
        std::string caption; // "" = no step
    };
    const Case cases[] = {
        {"nothing changed", geometry("100", "60", "10", "100"), "", ""},
        {"a move", geometry("100", "60", "30", "100"), "", "text 211"},
        {"a resize that also moves", geometry("100", "80", "40", "110"), "", "text 212"},
        {"a move of a grouped object", geometry("100", "80", "50", "110"), "gp", "text 76"},
    };
    for (const auto& c : cases) {
        const std::size_t rows = host->undoSteps().size();
        it->groupID = c.group;
        host->page().broadcastHistoryNumber();
        it->SetPropertyPair(c.pairs, 212, 211);
        if (c.caption.empty()) {
            EXPECT_EQ(host->undoSteps().size(), rows) << c.what;
            continue;
        }
        ASSERT_EQ(host->undoSteps().size(), rows + 1) << c.what;
        EXPECT_EQ(host->undoSteps().back().second, c.caption) << c.what;
        for (const auto& pair : c.pairs)
            EXPECT_EQ(getTag(it->props, pair.tag), pair.value) << c.what;
    }
    host->undo();
    host->undo();
    host->undo();
    EXPECT_EQ(getTag(it->props, "ShapeLeft"), "10");
    EXPECT_EQ(getTag(it->props, "ShapeHeight"), "60");
}

// Only the last 50 changes of an object are kept: stepping back past them leaves the object as it
// was before its 50th-last change.
TEST_F(HistoryScenarios, AnObjectKeepsItsLastFiftyChanges)
{
    host->placeShape(ovShape::defaultProps(), true);
    for (int value = 1; value <= 51; ++value)
        host->changeSetting("ShapeWidth", std::to_string(value));
    EXPECT_EQ(host->document().numbers.current(), 52);
    const auto width = [this] { return getTagInt(host->shapes[0]->props, "ShapeWidth", -1); };
    for (int step = 51; step >= 2; --step) {
        host->goToHistoryState(step);
        ASSERT_EQ(width(), step - 1) << "step " << step;
    }
    host->goToHistoryState(1);
    EXPECT_EQ(width(), 1) << "the text before the first change is out of reach";
    for (int step = 2; step <= 52; ++step)
        host->goToHistoryState(step);
    EXPECT_EQ(width(), 51);
}

TEST_F(HistoryScenarios, UndoRemovesANewObjectAndRedoBringsItBack)
{
    ovShape* created = host->CreateNewShape();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->history.createdAt, 2);
    EXPECT_EQ(host->undoSteps().back().second, "text 11");
    ASSERT_NE(created->shapeControl(), nullptr);
    host->undo();
    EXPECT_FALSE(created->history.exists);
    EXPECT_EQ(created->shapeControl(), nullptr) << "no controls before its creation";
    EXPECT_EQ(host->savedObjects(), "");
    host->redo();
    EXPECT_TRUE(created->history.exists);
    EXPECT_NE(created->shapeControl(), nullptr);
    EXPECT_NE(host->savedObjects(), "");
}

// An object created in a step that was undone and then replaced by a new step used to stay in its
// table and come back whenever the history reached its creation number again.
TEST_F(HistoryScenarios, AnObjectOfADiscardedStepIsFreedAndNeverComesBack)
{
    ovShape* kept = host->placeShape(ovShape::defaultProps());
    ovShape* ghost = host->CreateNewShape();
    ASSERT_EQ(host->shapes[1], ghost);
    host->undo();
    kept->SetSelected(true);
    host->changeSetting("ShapeColor", "clRed"); // the new step 2 replaces the creation
    EXPECT_EQ(host->shapes[1], nullptr) << "freed when the new step was opened";
    host->undo();
    host->redo();
    EXPECT_EQ(host->shapes[1], nullptr);
    EXPECT_EQ(savedColour(*host), "clRed");
}

TEST_F(HistoryScenarios, ADeletedObjectIsFreedOnceUndoCanNoLongerReachIt)
{
    ovShape* other = host->placeShape(ovShape::defaultProps());
    ovShape* doomed = host->placeShape(ovShape::defaultProps());
    doomed->SetSelected(true);
    host->selection().DeleteObjects();
    const std::int32_t deletedAt = doomed->history.deletedAt;
    ASSERT_EQ(deletedAt, 2);
    // Steps up to deletedAt + 51 keep it: undo can still bring it back.
    for (int value = 1; host->document().numbers.newest() < deletedAt + 51; ++value) {
        other->SetSelected(true);
        host->changeSetting("ShapeWidth", std::to_string(value));
        ASSERT_EQ(host->shapes[1], doomed) << "kept at step " << host->document().numbers.current();
    }
    other->SetSelected(true);
    host->changeSetting("ShapeWidth", "999");
    EXPECT_EQ(host->shapes[1], nullptr) << "freed at the first new step after that";
    ovShape* replacement = host->placeShape(ovShape::defaultProps());
    EXPECT_EQ(host->shapes[1], replacement) << "the slot takes a new object";
}

// Grouped objects changed together keep their snapshots although only one of them is selected.
TEST_F(HistoryScenarios, GroupMembersChangedInOneStepUndoTogether)
{
    ovShape* first = host->placeShape(ovShape::defaultProps());
    ovShape* second = host->placeShape(ovShape::defaultProps());
    first->SetSelected(true);
    second->SetSelected(true);
    host->groupSelection(true);
    host->selection().deselectAll();
    first->SetSelected(true);
    EXPECT_NE(second->groupFrame, nullptr);
    host->page().broadcastHistoryNumber();
    first->SetProperty("ShapeLeft", "200");
    second->SetProperty("ShapeLeft", "200");
    EXPECT_EQ(host->document().numbers.current(), 2) << "one step for the whole group";
    host->undo();
    EXPECT_EQ(getTag(first->props, "ShapeLeft"), "10");
    EXPECT_EQ(getTag(second->props, "ShapeLeft"), "10");
}

// The layer and the lock flag live outside the property text too; a history step re-reads them,
// so undoing a lock really frees the object.
TEST_F(HistoryScenarios, AHistoryStepRereadsLayerAndLockAndRefreshesTheInspector)
{
    ovShape* it = host->placeShape(ovShape::defaultProps());
    it->SetSelected(true);
    host->changeSetting("ShapeLockPosition", "1");
    host->changeSetting("ShapeLayer", "2");
    it->lockPosition = 1; // as the kinds' edits set them
    it->layer = 2;
    inspectorFake.calls.clear();
    host->undo();
    EXPECT_EQ(it->layer, 5);
    EXPECT_EQ(it->lockPosition, 1);
    EXPECT_TRUE(inspectorFake.called("showShapeSettings")) << "a selected object shows its restored settings";
    host->undo();
    EXPECT_EQ(it->lockPosition, 0);
}

} // namespace

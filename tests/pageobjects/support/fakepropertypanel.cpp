/*
 * Turns the inspector calls that objects make into state and text a test can check. Most methods
 * hand log one line, the method's name first and then its arguments with a blank between them, so
 * the order of calls is the order of lines. The animation grid's row count and cells are kept as
 * data instead, written by setAnimGridRowCount and setAnimGridCell and read back through animCell.
 * The two questions objects can ask, controlColour and isButtonDown, leave no line.
 */
#include "fakepropertypanel.h"

// A cell that was never filled and one that was blanked both read as an empty string. Looking up
// with find keeps the map unchanged, so asking about a cell does not create it.
std::string FakePropertyPanel::animCell(int column, int row) const
{
    const auto found = animGridCells.find({column, row});
    return found == animGridCells.end() ? std::string() : found->second;
}

// rfind with position 0 can match only at the start of a line: "hideText" finds "hideTextTab",
// while "TextTab" does not. An empty prefix is true as soon as one call has been logged.
bool FakePropertyPanel::called(const std::string& prefix) const
{
    for (const auto& call : calls) {
        if (call.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

void FakePropertyPanel::applyInspectorValue(const std::string& tag, const std::string& value) { log("applyInspectorValue " + tag + " " + value); }
void FakePropertyPanel::showInspectorTab(const std::string& letter) { log("showInspectorTab " + letter); }
void FakePropertyPanel::showPageSettings(const std::string& text) { log("showPageSettings " + text); }
void FakePropertyPanel::showShapeSettings(const std::string& props) { log("showShapeSettings " + props); }
void FakePropertyPanel::showTextSettings(const std::string& props) { log("showTextSettings " + props); }
void FakePropertyPanel::showPictureSettings(const std::string& props) { log("showPictureSettings " + props); }
void FakePropertyPanel::showFieldSettings(const std::string& props) { log("showFieldSettings " + props); }
void FakePropertyPanel::showButtonSettings(const std::string& props) { log("showButtonSettings " + props); }
void FakePropertyPanel::showVideoSettings(const std::string& props) { log("showVideoSettings " + props); }
void FakePropertyPanel::showFeedbackSettings(const std::string& props) { log("showFeedbackSettings " + props); }
void FakePropertyPanel::showMenuSettings(const std::string& props) { log("showMenuSettings " + props); }
void FakePropertyPanel::showDragSettings(const std::string& props) { log("showDragSettings " + props); }
void FakePropertyPanel::hideShapeTab() { log("hideShapeTab"); }
void FakePropertyPanel::hideTextTab() { log("hideTextTab"); }
void FakePropertyPanel::hidePictureTab() { log("hidePictureTab"); }
void FakePropertyPanel::hideVideoTab() { log("hideVideoTab"); }
void FakePropertyPanel::hideButtonTab() { log("hideButtonTab"); }
void FakePropertyPanel::hideFieldTab() { log("hideFieldTab"); }
void FakePropertyPanel::hideMenuTab() { log("hideMenuTab"); }
void FakePropertyPanel::hideDragTab() { log("hideDragTab"); }
void FakePropertyPanel::clearFeedbackTab() { log("clearFeedbackTab"); }
void FakePropertyPanel::setControlText(const std::string& name, const std::string& text) { log("setControlText " + name + " " + text); }
void FakePropertyPanel::setControlColour(const std::string& name, std::int32_t colour) { log("setControlColour " + name + " " + std::to_string(colour)); }
// The same value for every control name; a colour given to setControlColour is only logged and
// does not come back here.
std::int32_t FakePropertyPanel::controlColour(const std::string&) const { return 0xFFFFFF; }
bool FakePropertyPanel::isButtonDown(const std::string& name) const { return buttonsDown.count(name) > 0; }
void FakePropertyPanel::showTargetRow(const std::string& letter, int n) { log("showTargetRow " + letter + " " + std::to_string(n)); }
void FakePropertyPanel::selectFirstAnswerRow(const std::string& letter) { log("selectFirstAnswerRow " + letter); }
// Row comes before column here, the reverse of setAnimGridCell. The text stands last, so blanks in
// it do not blur the numbers: letter D, row 1, column 2 and "two words" give "setAnswersGridCell D
// 1 2 two words".
void FakePropertyPanel::setAnswersGridCell(const std::string& letter, int row, int column, const std::string& text)
{
    log("setAnswersGridCell " + letter + " " + std::to_string(row) + " " + std::to_string(column) + " " + text);
}
void FakePropertyPanel::fillTextSubStyles() { log("fillTextSubStyles"); }
void FakePropertyPanel::fillFeedbackSubStyles() { log("fillFeedbackSubStyles"); }
void FakePropertyPanel::fillStylePictureList() { log("fillStylePictureList"); }

void FakePropertyPanel::setAnimationTabVisible(bool visible)
{
    animationTabVisible = visible;
    log(std::string("setAnimationTabVisible ") + (visible ? "1" : "0"));
}

void FakePropertyPanel::hideAnimationEditors() { log("hideAnimationEditors"); }

// Rows count from 0, so with rows = 3 the cells of rows 0 to 2 stay and those of row 3 and up go.
// Growing the grid adds no cells.
void FakePropertyPanel::setAnimGridRowCount(int rows)
{
    animGridRows = rows;
    // erase gives the iterator after the removed cell, so the loop must not step on by itself;
    // only a kept cell is passed with std::next.
    for (auto cell = animGridCells.begin(); cell != animGridCells.end();)
        cell = cell->first.second >= rows ? animGridCells.erase(cell) : std::next(cell);
}

// Empty text removes the entry, so blanked cells take no place in the map. The row is not compared
// with animGridRows: a cell beyond the count stays until the next setAnimGridRowCount.
void FakePropertyPanel::setAnimGridCell(int column, int row, const std::string& text)
{
    if (text.empty())
        animGridCells.erase({column, row});
    else
        animGridCells[{column, row}] = text;
}

void FakePropertyPanel::selectAnimGridRow(int row, bool wholeRows)
{
    animGridSelectedRow = row;
    animGridWholeRows = wholeRows;
    log("selectAnimGridRow " + std::to_string(row) + (wholeRows ? " whole" : ""));
}

void FakePropertyPanel::AddPicture(const std::string& buttonName) { log("AddPicture " + buttonName); }
void FakePropertyPanel::LoadVideoClick() { log("LoadVideoClick"); }

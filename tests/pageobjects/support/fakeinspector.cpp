/*
 * Turns the inspector's calls into lines of text, the method's name followed by its arguments, so
 * tests can check what the editor asked for without any real controls. The animation grid is
 * different: its row count, cells and selected row are kept as state that later calls change and
 * tests read back. Queries such as controlColour and isButtonDown give prepared answers and log
 * nothing.
 */
#include "fakeinspector.h"

// A cell that was never set and one that was cleared both read as empty, because setAnimGridCell
// removes a cell that is given empty text.
std::string FakeInspector::animCell(int column, int row) const
{
    const auto found = animGridCells.find({column, row});
    return found == animGridCells.end() ? std::string() : found->second;
}

bool FakeInspector::called(const std::string& prefix) const
{
    for (const auto& call : calls) {
        // rfind with position 0 matches at the very start of the line and nowhere else. Being a
        // prefix test, "showTargetRow A 1" also finds "showTargetRow A 12", and an empty prefix
        // matches as soon as there is one call.
        if (call.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

void FakeInspector::applyInspectorValue(const std::string& tag, const std::string& value) { log("applyInspectorValue " + tag + " " + value); }
void FakeInspector::showInspectorTab(const std::string& letter) { log("showInspectorTab " + letter); }
void FakeInspector::showPageSettings(const std::string& text) { log("showPageSettings " + text); }
void FakeInspector::showShapeSettings(const std::string& props) { log("showShapeSettings " + props); }
void FakeInspector::showTextSettings(const std::string& props) { log("showTextSettings " + props); }
void FakeInspector::showPictureSettings(const std::string& props) { log("showPictureSettings " + props); }
void FakeInspector::showFieldSettings(const std::string& props) { log("showFieldSettings " + props); }
void FakeInspector::showButtonSettings(const std::string& props) { log("showButtonSettings " + props); }
void FakeInspector::showVideoSettings(const std::string& props) { log("showVideoSettings " + props); }
void FakeInspector::showFeedbackSettings(const std::string& props) { log("showFeedbackSettings " + props); }
void FakeInspector::showMenuSettings(const std::string& props) { log("showMenuSettings " + props); }
void FakeInspector::showDragSettings(const std::string& props) { log("showDragSettings " + props); }
void FakeInspector::hideShapeTab() { log("hideShapeTab"); }
void FakeInspector::hideTextTab() { log("hideTextTab"); }
void FakeInspector::hidePictureTab() { log("hidePictureTab"); }
void FakeInspector::hideVideoTab() { log("hideVideoTab"); }
void FakeInspector::hideButtonTab() { log("hideButtonTab"); }
void FakeInspector::hideFieldTab() { log("hideFieldTab"); }
void FakeInspector::hideMenuTab() { log("hideMenuTab"); }
void FakeInspector::hideDragTab() { log("hideDragTab"); }
void FakeInspector::clearFeedbackTab() { log("clearFeedbackTab"); }
void FakeInspector::setControlText(const std::string& name, const std::string& text) { log("setControlText " + name + " " + text); }
// The colour is logged as a decimal number: 0xFF appears as 255.
void FakeInspector::setControlColour(const std::string& name, std::int32_t colour) { log("setControlColour " + name + " " + std::to_string(colour)); }
// White for whatever control is asked about; a colour given to setControlColour is not remembered
// here.
std::int32_t FakeInspector::controlColour(const std::string&) const { return 0xFFFFFF; }
bool FakeInspector::isButtonDown(const std::string& name) const { return buttonsDown.count(name) > 0; }
void FakeInspector::showTargetRow(const std::string& letter, int n) { log("showTargetRow " + letter + " " + std::to_string(n)); }
void FakeInspector::selectFirstAnswerRow(const std::string& letter) { log("selectFirstAnswerRow " + letter); }
void FakeInspector::setAnswersGridCell(const std::string& letter, int row, int column, const std::string& text)
{
    // Row comes before column here, while the animation grid's methods take the column first.
    log("setAnswersGridCell " + letter + " " + std::to_string(row) + " " + std::to_string(column) + " " + text);
}
void FakeInspector::fillTextSubStyles() { log("fillTextSubStyles"); }
void FakeInspector::fillFeedbackSubStyles() { log("fillFeedbackSubStyles"); }
void FakeInspector::fillStylePictureList() { log("fillStylePictureList"); }

void FakeInspector::setAnimationTabVisible(bool visible)
{
    animationTabVisible = visible;
    // The std::string is needed to join the pieces, since two character pointers cannot be added.
    log(std::string("setAnimationTabVisible ") + (visible ? "1" : "0"));
}

void FakeInspector::hideAnimationEditors() { log("hideAnimationEditors"); }

void FakeInspector::setAnimGridRowCount(int rows)
{
    animGridRows = rows;
    // Drops the cells below the new end: with 3 rows, rows 0 to 2 stay. erase returns the next
    // cell, so the loop advances in its body and not in its header. Without this, old texts would
    // come back when the grid grew again.
    for (auto cell = animGridCells.begin(); cell != animGridCells.end();)
        cell = cell->first.second >= rows ? animGridCells.erase(cell) : std::next(cell);
}

void FakeInspector::setAnimGridCell(int column, int row, const std::string& text)
{
    if (text.empty())
        animGridCells.erase({column, row});
    else
        animGridCells[{column, row}] = text;
}

void FakeInspector::selectAnimGridRow(int row, bool wholeRows)
{
    // The row is stored as given, without a check against the row count.
    animGridSelectedRow = row;
    animGridWholeRows = wholeRows;
    log("selectAnimGridRow " + std::to_string(row) + (wholeRows ? " whole" : ""));
}

void FakeInspector::AddPicture(const std::string& buttonName) { log("AddPicture " + buttonName); }
void FakeInspector::LoadVideoClick() { log("LoadVideoClick"); }

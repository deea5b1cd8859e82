/*
 * Serves as the Inspector that page objects talk to in tests, with its results in public fields.
 * Tests set buttonsDown beforehand to steer isButtonDown, let the objects run, and then read calls
 * or the grid fields. Nothing in the class empties calls, so a test interested in one action
 * clears it first or allows for earlier lines.
 */
#pragma once
// A recording stand-in for the object inspector: every call is logged as one line ("name args"),
// and the animation grid keeps its cells so tests can read the rows the objects filled.

#include "inspector.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class FakePropertyPanel : public Inspector {
public:
    // Oldest call first; repeated calls give repeated lines, so a test can count them as well as
    // find them.
    std::vector<std::string> calls;
    // The toggle buttons that are down ("BoldButton", ...).
    std::set<std::string> buttonsDown;

    // The animation tab and grid.
    bool animationTabVisible = false;
    // The last count given to setAnimGridRowCount; filling a cell does not raise it.
    int animGridRows = 0;
    // The pair is ordered by column first, so walking the map goes down one column before the
    // next.
    std::map<std::pair<int, int>, std::string> animGridCells; // (column, row)
    // Stays -1 until selectAnimGridRow is called, and shrinking the grid does not reset it.
    int animGridSelectedRow = -1;
    bool animGridWholeRows = false;

    std::string animCell(int column, int row) const;
    // True when some call's line begins with prefix.
    bool called(const std::string& prefix) const;

    void applyInspectorValue(const std::string& tag, const std::string& value) override;
    void showInspectorTab(const std::string& letter) override;
    void showPageSettings(const std::string& text) override;
    void showShapeSettings(const std::string& props) override;
    void showTextSettings(const std::string& props) override;
    void showPictureSettings(const std::string& props) override;
    void showFieldSettings(const std::string& props) override;
    void showButtonSettings(const std::string& props) override;
    void showVideoSettings(const std::string& props) override;
    void showFeedbackSettings(const std::string& props) override;
    void showMenuSettings(const std::string& props) override;
    void showDragSettings(const std::string& props) override;
    void hideShapeTab() override;
    void hideTextTab() override;
    void hidePictureTab() override;
    void hideVideoTab() override;
    void hideButtonTab() override;
    void hideFieldTab() override;
    void hideMenuTab() override;
    void hideDragTab() override;
    void clearFeedbackTab() override;
    void setControlText(const std::string& name, const std::string& text) override;
    void setControlColour(const std::string& name, std::int32_t colour) override;
    std::int32_t controlColour(const std::string& name) const override;
    bool isButtonDown(const std::string& name) const override;
    void showTargetRow(const std::string& letter, int n) override;
    void selectFirstAnswerRow(const std::string& letter) override;
    void setAnswersGridCell(const std::string& letter, int row, int column, const std::string& text) override;
    void fillTextSubStyles() override;
    void fillFeedbackSubStyles() override;
    void fillStylePictureList() override;
    void setAnimationTabVisible(bool visible) override;
    void hideAnimationEditors() override;
    // Neither this nor setAnimGridCell adds to calls; check animGridRows and animCell instead of
    // called.
    void setAnimGridRowCount(int rows) override;
    void setAnimGridCell(int column, int row, const std::string& text) override;
    void selectAnimGridRow(int row, bool wholeRows) override;
    void AddPicture(const std::string& buttonName) override;
    void LoadVideoClick() override;

private:
    // Takes the line by value so that the text put together by the caller is moved into calls, not
    // copied.
    void log(std::string line) { calls.push_back(std::move(line)); }
};

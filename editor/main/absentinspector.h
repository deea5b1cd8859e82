/*
 * Stands in for the inspector with an object that can be called at any time and does nothing.
 * Calls that show, hide, fill or select have empty bodies, and the two queries return fixed
 * values. No call is stored or passed on, so nothing sent here can be replayed to an inspector
 * window built later; whoever switches over has to send the current settings again.
 */
#pragma once
// The object inspector until its window is built: the page objects' calls are taken and nothing
// is shown, so pages can be edited with the mouse and the keys meanwhile.

#include "inspector.h"

// Every method is marked override, so a signature changed in Inspector stops the build here until
// this class follows.
class AbsentInspector final : public Inspector {
public:
    void applyInspectorValue(const std::string&, const std::string&) override {}
    void showInspectorTab(const std::string&) override {}
    void showPageSettings(const std::string&) override {}
    void showShapeSettings(const std::string&) override {}
    void showTextSettings(const std::string&) override {}
    void showPictureSettings(const std::string&) override {}
    void showFieldSettings(const std::string&) override {}
    void showButtonSettings(const std::string&) override {}
    void showVideoSettings(const std::string&) override {}
    void showFeedbackSettings(const std::string&) override {}
    void showMenuSettings(const std::string&) override {}
    void showDragSettings(const std::string&) override {}
    void hideShapeTab() override {}
    void hideTextTab() override {}
    void hidePictureTab() override {}
    void hideVideoTab() override {}
    void hideButtonTab() override {}
    void hideFieldTab() override {}
    void hideMenuTab() override {}
    void hideDragTab() override {}
    void clearFeedbackTab() override {}
    // The text is dropped, not kept for a later reading.
    void setControlText(const std::string&, const std::string&) override {}
    void setControlColour(const std::string&, std::int32_t) override {}
    // 0 is also a possible colour value, so a caller cannot tell from the result that no control
    // was asked.
    std::int32_t controlColour(const std::string&) const override { return 0; }
    // Every button counts as up, whatever its name.
    bool isButtonDown(const std::string&) const override { return false; }
    void showTargetRow(const std::string&, int) override {}
    void selectFirstAnswerRow(const std::string&) override {}
    void setAnswersGridCell(const std::string&, int, int, const std::string&) override {}
    void fillTextSubStyles() override {}
    void fillFeedbackSubStyles() override {}
    void fillStylePictureList() override {}
    void setAnimationTabVisible(bool) override {}
    void hideAnimationEditors() override {}
    void setAnimGridRowCount(int) override {}
    void setAnimGridCell(int, int, const std::string&) override {}
    void selectAnimGridRow(int, bool) override {}
    void AddPicture(const std::string&) override {}
    // Returns at once without loading a video, so a caller must not count on one being there
    // afterwards.
    void LoadVideoClick() override {}
};

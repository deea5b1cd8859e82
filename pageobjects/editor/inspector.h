#pragma once
// What page objects use of the object inspector (TInspector): its tabs per object kind, the
// settings they show, the boxes the objects write while they are dragged, the answers grids and
// the animation tab. An edited value reaches the objects only through applyInspectorValue and
// the page window's changeSetting. The inspector implements it and installs itself; tests
// install a recording fake.

#include <cstdint>
#include <string>

class Inspector {
public:
    virtual ~Inspector() = default;

    // Passes an edited value to the active page window's changeSetting.
    virtual void applyInspectorValue(const std::string& tag, const std::string& value) = 0;

    // Shows the tab of a kind: "a" animation, "b" button, "d" drag item, "f" field, "m" menu,
    // "p" picture, "q" page, "s" shape, "t" text, "v" video, "y" feedback box.
    virtual void showInspectorTab(const std::string& letter) = 0;

    // Fill a kind's tab from a property text (the page tab: the page settings, then the
    // background's property text).
    virtual void showPageSettings(const std::string& text) = 0;
    virtual void showShapeSettings(const std::string& props) = 0;
    virtual void showTextSettings(const std::string& props) = 0;
    virtual void showPictureSettings(const std::string& props) = 0;
    virtual void showFieldSettings(const std::string& props) = 0;
    virtual void showButtonSettings(const std::string& props) = 0;
    virtual void showVideoSettings(const std::string& props) = 0;
    virtual void showFeedbackSettings(const std::string& props) = 0;
    virtual void showMenuSettings(const std::string& props) = 0;
    virtual void showDragSettings(const std::string& props) = 0;

    virtual void hideShapeTab() = 0;
    virtual void hideTextTab() = 0;
    virtual void hidePictureTab() = 0;
    virtual void hideVideoTab() = 0;
    virtual void hideButtonTab() = 0;
    // These three also empty rows 1 to 100 of the kind's answers grid.
    virtual void hideFieldTab() = 0;
    virtual void hideMenuTab() = 0;
    virtual void hideDragTab() = 0;
    virtual void clearFeedbackTab() = 0;

    // The edit boxes and labels the objects write directly, by name: position and size boxes
    // ("ShapeLeft", "textWidth", ...) and file-name labels ("PictureFileName", ...).
    virtual void setControlText(const std::string& name, const std::string& text) = 0;
    // The colour of a box (the DragName box flashes red; ResultsText keeps the usual colour).
    virtual void setControlColour(const std::string& name, std::int32_t colour) = 0;
    virtual std::int32_t controlColour(const std::string& name) const = 0;
    // True while a toggle button ("BoldButton", "ItalicButton", "UnderlineButton") is down.
    virtual bool isButtonDown(const std::string& name) const = 0;

    // Answers grids of kind letter "f", "m" or "d" (rows counted as the grid's, 1 = first answer).
    // showTargetRow shows the tab and selects row n + 1, scrolled into view.
    virtual void showTargetRow(const std::string& letter, int n) = 0;
    virtual void selectFirstAnswerRow(const std::string& letter) = 0;
    virtual void setAnswersGridCell(const std::string& letter, int row, int column, const std::string& text) = 0;

    // Style lists.
    virtual void fillTextSubStyles() = 0;
    virtual void fillFeedbackSubStyles() = 0;
    virtual void fillStylePictureList() = 0;

    // The animation tab and its grid AnimGrid (columns: step number, act name, seconds).
    // Visible and shown, or hidden.
    virtual void setAnimationTabVisible(bool visible) = 0;
    // Hides the act list (AnPopup) and the seconds box (AnSeconds) and detaches their handlers.
    virtual void hideAnimationEditors() = 0;
    virtual void setAnimGridRowCount(int rows) = 0;
    virtual void setAnimGridCell(int column, int row, const std::string& text) = 0;
    virtual void selectAnimGridRow(int row, bool wholeRows) = 0;

    // The file choosers: AddPicture for the tag named by the button name less "Add", and the
    // video chooser for the selected video.
    virtual void AddPicture(const std::string& buttonName) = 0;
    virtual void LoadVideoClick() = 0;
};

// The installed inspector; a programming error (std::logic_error) before one is installed.
Inspector& inspector();
bool inspectorInstalled();

// Installs the inspector (not owned); nullptr removes it.
void installInspector(Inspector* installed);

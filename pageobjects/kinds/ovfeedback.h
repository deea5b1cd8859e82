#pragma once
// The feedback box: a coloured panel that holds its own pictures, shapes, texts and videos (the
// objects whose feedback tag is the box's id) and is shown after marking when the page's rules
// pick it. In the editor it is shown while FeedbackShow is "1"; its look comes from a feedback
// box of a test style, chosen by name, or from its own tags. Deleting a box deletes its objects
// in the same undo step. The box takes the mouse on its panel; its frame is a 1-pixel ring
// outside it, and positions passed to the base's families are the frame's.

#include "ovobject.h"
#include "panelwidget.h"

#include <memory>

class ovFeedback : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text, without id and name.
    static std::string defaultProps();

    // A new box in table slot slot (counted from 0) at history position: built and highlighted.
    static std::unique_ptr<ovFeedback> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int slot);
    // A box from a stored property text (an id is added when it has none); no controls yet.
    static std::unique_ptr<ovFeedback> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                     const std::string& text, bool select);
    ~ovFeedback() override;

    // Builds the panel for page state with its objects inside (states 0 and 1 free them; in the
    // editing state only a box whose FeedbackShow is "1"); in the preview it plays the box's sound.
    void BuildControls(int state);
    // The same on parent; a box has neither a layer nor a view it belongs to.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    // Frees the box's objects' controls, then the panel and the frames; the selection stays.
    void DestroyControls() override;
    void ApplyStyle() override;
    void SetSelected(bool select) override;
    // FeedbackShow is switched without an undo step.
    void SetProperty(const std::string& tag, const std::string& value) override;
    // Panel positions: the press selects and picks the drag by the panel's edge zones.
    void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
    void NudgeWithArrows(const std::string& key, const std::string& group) override;
    void StoreGeometry(const std::string& group) override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    // Deletes the box's objects at the same history position.
    void DeleteIfSelected() override;
    void GoToHistoryState(std::int32_t n) override;
    std::string SaveToText() override;

    PanelWidget* boxPanel() const { return boxPanel_; }
    std::string id() const;

    // The resolved path of the box's sound; "0" for none.
    std::string soundFile;

protected:
    std::string undoCaption(const std::string& tag) const override;
    // (left, top) is the frame's corner; the panel lies 1 pixel inside it.
    void placeControlsAt(int left, int top) override;
    void afterInspectorEdit(const std::string& tag) override;

private:
    explicit ovFeedback(DocumentObject& model);

    bool shownInEditor() const;
    void resolveSound();
    // The panel of width × height, the frame 1 pixel and the group frame 3 pixels outside it.
    void sizePanel(int width, int height);

    QPointer<PanelWidget> boxPanel_;
};

#pragma once
// The shape: a rectangle, rounded rectangle or ellipse with an outline and a fill, placed and
// sized freely on the page, layered, taking its look from a test style or its own look tags, and
// animated along steps. It takes no answers. Its life cycle, selection, mouse and keyboard
// editing and history are the base's; the shape adds its content control, its look and its
// inspector edits and undo captions.

#include "ovobject.h"

#include <memory>

class ovShape : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text, without id and name.
    static std::string defaultProps();

    // A new shape at history position: the default text with a new id and name, controls built
    // and highlighted.
    static std::unique_ptr<ovShape> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position);
    // A shape from a stored property text (an id is added when it has none); no controls yet.
    static std::unique_ptr<ovShape> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                  const std::string& text, bool select);

    void CreateControls(int state, int layer, bool front) override;
    void ApplyStyle() override;
    void DestroyControls() override;
    void ShowAnimationStep(int step) override;
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    void AddMoveTo(ShapeWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

    // The control that draws the shape; null when not built.
    ShapeWidget* shapeControl() const { return shapeControl_; }

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override { return shapeControl_; }
    void afterInspectorEdit(const std::string& tag) override;

private:
    explicit ovShape(DocumentObject& model);
    // The look tags applied to the shape control.
    void paintLook();

    QPointer<ShapeWidget> shapeControl_;
};

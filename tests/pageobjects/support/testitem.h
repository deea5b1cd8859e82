#pragma once
// A minimal page object kind for the base's tests: a filled rectangle (its content) under a
// transparent editing frame, placed by itemLeft/itemTop/itemWidth/itemHeight, animated like the
// shapes, texts and pictures. Its tags carry the prefix "item"; its element is "ovTestItem".

#include "ovobject.h"

class TestItem : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text, without id.
    static std::string defaultProps();

    // From a stored property text (an id is added when it has none); no controls yet.
    TestItem(QWidget* parent, int state, std::int32_t position, const std::string& text, bool select);

    // The content in states 2 and 3, the frame in state 2; nothing in the others.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    void DestroyControls() override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    void SetSelected(bool select) override;
    void ShowAnimationStep(int step) override;
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    void AddMoveTo(ShapeWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

    ShapeWidget* content() const { return content_; }
    std::int32_t homeLeft() const;
    std::int32_t homeTop() const;

protected:
    std::string undoCaption(const std::string& tag) const override;

private:
    // Where the editor shows the object: its home, or the shown step's position.
    QRect shownBounds() const;
    void placeControls(const QRect& bounds);

    QPointer<ShapeWidget> content_;
};

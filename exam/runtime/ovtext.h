#pragma once
// The runtime text: a word-wrapped label, in a scroll box when it scrolls, with an optional
// framed box behind it. A text may be a link, followed when it is clicked, or a subtitle, shown
// only while the window's Subtitles switch is on. It takes no answers.

#include "ovobject.h"

#include <memory>

class QScrollArea;
class ShapeWidget;
class TextLabel;

namespace runtime {

class ovText : public LayeredObject {
public:
    // No controls yet.
    static std::unique_ptr<ovText> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovText() override;

    void CreateControls(int layer) override;
    void DestroyControls() override;
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    // The label's click: the text's link goes to the window.
    void LinkClick();

    // The controls; null when not built.
    TextLabel* label() const;
    QScrollArea* scrollBox() const;
    ShapeWidget* box() const;

private:
    ovText(RuntimeWindow& window, QWidget* parent, std::string props);

    // The label with its caption and look, in the scroll box when it scrolls; its size.
    QSize buildLabel();
    // The stored size of the text, automatic where it is below 1.
    QSize textSize() const;
    void placeBox(QSize textSize);

    QPointer<TextLabel> label_;
    QPointer<ShapeWidget> box_;
    QPointer<QScrollArea> scrollBox_;
    // The box's margin round the text.
    const std::int32_t boxSpace;
    const bool startsHidden;
};

} // namespace runtime

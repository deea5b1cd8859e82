#pragma once
// The runtime picture: a picture with optional mouse-over and mouse-down pictures shown over it,
// a coloured frame round it, a sound and a link played and followed on a click. On a pre-test
// page a picture named starttest starts the test. It may be animated and take no answers.

#include "ovobject.h"

#include <memory>

class ImageWidget;
class ShapeWidget;

namespace runtime {

// Whether a picture's name makes it the start-test picture of a pre-test page: "starttest" in
// any case, quotes and surrounding blanks ignored (a blank inside stays).
bool isStartTestName(const std::string& pictureName);

class ovPicture : public LayeredObject {
public:
    // No controls yet.
    static std::unique_ptr<ovPicture> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovPicture() override;

    // The pictures whose files exist, the over and down pictures hidden, and the frame.
    void CreateControls(int layer) override;
    void DestroyControls() override;
    // Nothing without the picture; otherwise all four controls, over and down pictures included,
    // take the position and the visibility.
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    // The window hides the over picture when the mouse leaves for the page.
    void HideRollover() override;

    // The controls; null when not built.
    ImageWidget* picture() const;
    ImageWidget* overPicture() const;
    ImageWidget* downPicture() const;
    ShapeWidget* frame() const;

private:
    ovPicture(RuntimeWindow& window, QWidget* parent, std::string props);

    // The image control of the file named by tag, made and loaded once when the file exists, and
    // placed by picPosition.
    void buildImage(QPointer<ImageWidget>& image, const char* fileTag, bool linked);
    void buildFrame();
    void PictureClick();
    void MouseOver();
    void MouseDown();
    void MouseUp();

    QPointer<ImageWidget> picture_;
    QPointer<ImageWidget> overPicture_;
    QPointer<ImageWidget> downPicture_;
    QPointer<ShapeWidget> frame_;
    std::string sound = "0";
    const std::int32_t frameSpace;
    const bool startsHidden;
};

} // namespace runtime

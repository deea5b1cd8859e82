#pragma once
// The picture: a main picture with an optional over picture (shown while the mouse is over it)
// and down picture (shown while a button is held on it), a sound played on a click, a link the
// exam program and the web pages open, a coloured box around it, and a style picture taken from
// the folder of the page's test style. Pictures are read through the picture module; a picture
// whose file is not found shows as a red box in the editor. A double press on its frame opens the
// picture chooser. It is layered and animated like the shape.

#include "doublepress.h"
#include "imagewidget.h"
#include "objectfiles.h"
#include "ovobject.h"

#include <memory>

class ovPicture : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text with the feedback box's id ("0" for the page), without id and name.
    static std::string defaultProps(const std::string& feedback);

    // A new picture at history position with the name of slot number (counted from 1), on the page
    // or in feedback box feedback; controls built, no highlight.
    static std::unique_ptr<ovPicture> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number,
                                                    const std::string& feedback);
    // A picture from a stored property text (an id is added when it has none); no controls yet.
    static std::unique_ptr<ovPicture> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                    const std::string& text, bool select);
    ~ovPicture() override;

    // Lays out the images, the box and, in the editing state, the frame; rebuild reloads the
    // picture files and restacks the controls.
    void CreateControls(int state, int layer, bool rebuild) override;
    void DestroyControls() override;
    void ShowAnimationStep(int step) override;
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    void AddMoveTo(ShapeWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void GoToHistoryState(std::int32_t n) override;
    // Also hides the over picture.
    void EndHover() override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;

    // The images' handlers: the over picture shows on a move, the down picture while a button is
    // held, and a click plays the sound.
    void ImageMouseMove();
    void ImageMouseDown();
    void ImageMouseUp();
    void ImageClick();

    ImageWidget* mainImage() const { return mainImage_; }
    ImageWidget* overImage() const { return overImage_; }
    ImageWidget* downImage() const { return downImage_; }
    ShapeWidget* backBox() const { return backBox_; }

    // The resolved path of the click sound; "0" for none.
    std::string soundFile;
    // The width of the box around the picture, from picturebg.
    std::int32_t backMargin = 0;

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override { return mainImage_; }
    void placeControlsAt(int left, int top) override;
    void resizeControls(int width, int height) override;
    void afterInspectorEdit(const std::string& tag) override;
    // A second press soon after the first opens the picture chooser and does nothing else.
    bool pressTakenOver(Qt::MouseButton button, int x, int y) override;

private:
    explicit ovPicture(DocumentObject& model);

    // Where the style pictures of the page's test style lie.
    objectfiles::StylePictures stylePictures();
    // Builds image for file at the shown position when it has none (false when the file cannot be
    // read as a picture), sizes it by picPosition and gives back the box it fills.
    bool buildImage(QPointer<ImageWidget>& image, const std::string& file, bool mainPicture, QRect& box);
    void placeBackBox(const QRect& box);
    // A file tag changed in the inspector: the style picture is dropped, the file name shown, the
    // relative path made, and the page laid out again.
    void takeFileEdit(const char* absoluteTag, const char* relativeTag, const char* label, QPointer<ImageWidget>& image);
    void freeImages();

    QPointer<ImageWidget> mainImage_;
    QPointer<ImageWidget> overImage_;
    QPointer<ImageWidget> downImage_;
    QPointer<ShapeWidget> backBox_;
    DoublePress presses;
};

#pragma once
// The runtime drag item: a picture (with over and down pictures) or a coloured text button that
// the candidate drags onto one of the item's targets. Dropped over a target it slides to the
// target's centre, elsewhere back home; the target's slot is its answer. The page's limit on
// placed items and the test whether another item lies in the way belong to the window.

#include "answerobject.h"
#include "colourbutton.h"
#include "dragtargets.h"
#include "imagewidget.h"
#include "ovobject.h"

#include <QLabel>
#include <QPoint>
#include <QRect>

#include <memory>

namespace runtime {

class ovDrag : public ovObject, public AnswerObject {
public:
    // No controls yet.
    static std::unique_ptr<ovDrag> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovDrag() override;

    // The controls, the targets, and the item put where its answer says.
    void CreateControls();
    void DestroyControls() override;
    // userAnswer holds the placed target first.
    std::string SaveToText() override;

    // The mouse handlers of every control of the item, positions relative to the control.
    void PreviewMouseDown(int x, int y);
    void PreviewMouseMove(int x, int y);
    void PreviewDrop();
    // Slides the item's control to (x, y), repainting it at each step, then puts every picture there.
    void SlideItemTo(int x, int y);
    void HideRollover() override;

    // Adds the item's marks to the page sums and its record to the results text; a placed item
    // shows its tick or cross. Nothing for an item without a control or one that is not marked.
    void MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record);
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void ResetAnswer() override;
    bool holdsAnswer() const override { return placedTarget_ >= 0; }

    // The slot the item lies on; -1 at home.
    int placedTarget() const { return placedTarget_; }
    // The control that is dragged (the picture, else the button); null without one.
    QWidget* itemControl() const;
    // Its rectangle on the page; empty without a control.
    QRect bounds() const;
    ImageWidget* picture() const { return picture_; }
    ImageWidget* overPicture() const { return overPicture_; }
    ImageWidget* downPicture() const { return downPicture_; }
    ColourButton* button() const { return button_; }
    QLabel* markPicture() const { return markPicture_; }

private:
    ovDrag(RuntimeWindow& window, QWidget* parent, std::string props);

    void buildPictures();
    // The image of a picture file tag: loaded once, at home with its natural size, hidden
    // unless shown is set; none when the file cannot be loaded.
    void buildPicture(const char* fileTag, QPointer<ImageWidget>& image, bool shown);
    void buildButton();
    // The item's handlers on a control: the drag's three, or the refusal after the test.
    template <typename Control>
    void connectHandlers(Control* control);

    void readTargets();
    QPoint home() const;
    QPoint placeOn(int slot) const;
    // Whether the item may not lie at place because another item lies there.
    bool blockedAt(QPoint place);
    // The slot of a stored answer, -1 unless it names a target in use.
    int storedAnswer() const;

    marking::DragTargets targets;
    int placedTarget_ = -1;
    bool dragging = false;
    QPoint grab;
    QPointer<ImageWidget> picture_;
    QPointer<ImageWidget> overPicture_;
    QPointer<ImageWidget> downPicture_;
    QPointer<ColourButton> button_;
    QPointer<QLabel> markPicture_;
};

} // namespace runtime

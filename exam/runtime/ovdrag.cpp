/*
 * Turns the mouse events of one control into a drag that ends on a target or back home, and keeps
 * the outcome as a slot number. CreateControls builds the pictures or the button, then reads the
 * targets, then the stored answer. Press, move and drop share the dragging flag and the grab
 * point, and SlideItemTo does the final placing for drops as well as for restored, reset and best
 * answers. The slot in placedTarget_ is what gets saved and marked.
 */
#include "ovdrag.h"

#include "codepage.h"
#include "colourbutton.h"
#include "colourtext.h"
#include "dragmarking.h"
#include "hundredths.h"
#include "imagewidget.h"
#include "kindfont.h"
#include "markpicture.h"
#include "picturefile.h"
#include "pixels.h"
#include "qtcolour.h"
#include "runtimewindow.h"
#include "screencursor.h"
#include "tagtext.h"

#include <initializer_list>

namespace runtime {
namespace {

constexpr std::int32_t defaultFontSize = 10;
// The tick or cross stands this far left of the item's right edge, at its top.
constexpr int dragMarkInset = 20;

// The right and lower edges lie one past the last pixel: x 10 and width 30 give 40, where
// QRect::right() would give 39.
marking::Box boxOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

} // namespace

std::unique_ptr<ovDrag> ovDrag::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    return std::unique_ptr<ovDrag>(new ovDrag(window, parent, std::move(props)));
}

ovDrag::ovDrag(RuntimeWindow& window, QWidget* parent, std::string props)
    : ovObject(window, parent, "ovDrag", std::move(props))
{
}

ovDrag::~ovDrag()
{
    // In a destructor this call reaches the class's own version, which also gives the cursor back
    // if the item goes in the middle of a drag.
    DestroyControls();
}

QWidget* ovDrag::itemControl() const
{
    // The picture wins when there is one. With neither control the result is null, and the callers
    // leave the item alone.
    if (picture_)
        return picture_;
    return button_;
}

QRect ovDrag::bounds() const
{
    const QWidget* control = itemControl();
    return control ? control->geometry() : QRect();
}

void ovDrag::CreateControls()
{
    delete markPicture_;
    if (!parent)
        return;
    if (getTag(props, "dragFilePathAbs") != "0")
        buildPictures();
    else
        buildButton();
    // The order matters: storedAnswer() checks its slot against the targets, and placing the item
    // needs the targets, the slot and the size of a control already built.
    readTargets();
    placedTarget_ = storedAnswer();
    RestoreAnswer();
}

void ovDrag::readTargets()
{
    marking::readTargets(getTag(props, "targets"), targets);
    // Within what a widget can have, so that the sums of centring and overlap tests cannot
    // overflow whatever a page holds.
    for (marking::TargetRect& rect : targets.rects)
        rect = {pixels::clamped(rect.left), pixels::clamped(rect.top), pixels::clamped(rect.width),
                pixels::clamped(rect.height)};
}

int ovDrag::storedAnswer() const
{
    // A stored slot that holds no target (a damaged page, or targets the author removed since)
    // has no place to put the item.
    const std::int32_t slot = getTagInt(props, "userAnswer", -1);
    if (slot < 0 || slot >= marking::targetSlotCount || !targets.rects[static_cast<std::size_t>(slot)].holdsTarget())
        return -1;
    return slot;
}

void ovDrag::buildPictures()
{
    delete button_;
    buildPicture("dragFilePathAbs", picture_, true);
    // The tags take the picture's natural size; when the file cannot be loaded they keep what they
    // held.
    if (picture_) {
        props = setTag(props, "DragWidth", std::to_string(picture_->width()));
        props = setTag(props, "DragHeight", std::to_string(picture_->height()));
    }
    buildPicture("dragOverFilePathAbs", overPicture_, false);
    buildPicture("dragDownFilePathAbs", downPicture_, false);
}

void ovDrag::buildPicture(const char* fileTag, QPointer<ImageWidget>& image, bool shown)
{
    // A second build keeps the image and its handlers and only puts it back home. A failed load
    // leaves the pointer null, which the other methods test for.
    if (!image) {
        QImage loaded;
        if (loadPictureFile(loaded, window.resolveMediaName(getTag(props, fileTag))).status !=
            PictureFileLoad::Status::Loaded)
            return;
        image = new ImageWidget(parent);
        image->setPicture(loaded);
        image->setTransparent(true);
        image->setCursor(Qt::PointingHandCursor);
        connectHandlers(image.data());
    }
    // All the pictures start from the same corner, so one position serves for all of them during a
    // drag.
    image->setGeometry(QRect(home(), image->picture().size()));
    image->raise();
    image->setVisible(shown);
}

void ovDrag::buildButton()
{
    if (!button_) {
        button_ = new ColourButton(parent);
        button_->setCursor(Qt::PointingHandCursor);
        connectHandlers(button_.data());
    }
    button_->setGeometry(QRect(home(), QSize(pixelTag("DragWidth", 0), pixelTag("DragHeight", 0))));
    button_->setCaption(captionOf(getTag(props, "DragName"), codepage::fromCharacterSet(window.languageCharset())));
    button_->setFramed(getTagInt(props, "DragBorder", 1) != 0);
    button_->setFaceColour(toQColor(colourOf(getTag(props, "DragColour"), "clWhite")));
    button_->setCaptionColour(toQColor(colourOf(getTag(props, "DragFontColour"), "clBlack")));
    button_->setFont(kindFont(props, "Drag", defaultFontSize));
    button_->show();
    button_->raise();
}

template <typename Control>
void ovDrag::connectHandlers(Control* control)
{
    // The choice is made once, when the control is created, so a change of the lock reaches the
    // item only after its controls are destroyed and built again.
    if (answersLocked()) {
        QObject::connect(control, &Control::mousePressed, control, [this] { refuseLockedAnswer(); });
        return;
    }
    // The control is also the context of the connection, so Qt drops the handlers together with
    // it.
    QObject::connect(control, &Control::mousePressed, control,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { PreviewMouseDown(x, y); });
    QObject::connect(control, &Control::mouseMoved, control,
                     [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { PreviewMouseMove(x, y); });
    QObject::connect(control, &Control::mouseReleased, control, [this] { PreviewDrop(); });
}

void ovDrag::DestroyControls()
{
    if (dragging)
        resetScreenCursor();
    dragging = false;
    delete picture_;
    delete overPicture_;
    delete downPicture_;
    delete button_;
    delete markPicture_;
}

std::string ovDrag::SaveToText()
{
    props = setTag(props, "userAnswer", std::to_string(placedTarget_));
    return ovObject::SaveToText();
}

QPoint ovDrag::home() const
{
    return {pixelTag("DragLeft", 0), pixelTag("DragTop", 0)};
}

QPoint ovDrag::placeOn(int slot) const
{
    // The resting place depends on the control's present size as well as on the target. The slot
    // is used as an index without a check, so it must not be -1.
    const QRect box = bounds();
    const marking::Point place =
        marking::restingPlace(targets.rects[static_cast<std::size_t>(slot)], box.width(), box.height());
    return {place.x, place.y};
}

bool ovDrag::blockedAt(QPoint place)
{
    // Only the value 0 asks for the test. The window gets the item's size set at the new place,
    // because the item itself has not moved there yet.
    if (getTag(props, "dragCanIntersect") != "0")
        return false;
    const QRect box = bounds();
    return window.dragIntersectsOther(*this, place.x(), place.y(), place.x() + box.width(), place.y() + box.height());
}

void ovDrag::PreviewMouseDown(int x, int y)
{
    if (!itemControl())
        return;
    // Taken back by PreviewDrop, or by DestroyControls when the item goes during the drag.
    setScreenCursor(Qt::DragMoveCursor);
    if (picture_) {
        picture_->raise();
        if (overPicture_)
            overPicture_->raise();
        if (downPicture_) {
            downPicture_->show();
            downPicture_->raise();
        }
    } else {
        button_->raise();
    }
    dragging = true;
    // The point inside the control where it was seized; the moves keep it under the pointer.
    grab = QPoint(x, y);
    delete markPicture_;
}

void ovDrag::PreviewMouseMove(int x, int y)
{
    // Stands before the dragging test, so that moving over the item without a press shows this
    // picture too.
    if (overPicture_)
        overPicture_->show();
    QWidget* control = itemControl();
    if (!dragging || !control)
        return;
    // Positions come relative to the control, so the grab point is taken off: a control at 100, 50
    // seized at 5, 5 goes to 107, 54 when the pointer reports 12, 9.
    const QPoint to = control->pos() + QPoint(x, y) - grab;
    for (QWidget* moving : std::initializer_list<QWidget*>{control, overPicture_, downPicture_}) {
        if (moving)
            moving->move(to);
    }
}

void ovDrag::PreviewDrop()
{
    if (!dragging)
        return;
    resetScreenCursor();
    if (downPicture_)
        downPicture_->hide();
    dragging = false;
    // The old slot is given up first, so an item lifted off its target and dropped elsewhere ends
    // without an answer.
    placedTarget_ = -1;
    const int hit = marking::targetHit(boxOf(bounds()), targets);
    // Without a hit the slot is -1, which placeOn() would use as an index.
    const QPoint place = hit < 0 ? QPoint() : placeOn(hit);
    if (hit < 0 || blockedAt(place)) {
        SlideItemTo(home().x(), home().y());
        window.forgetDragSelection(*this);
        return;
    }
    SlideItemTo(place.x(), place.y());
    // Set before the window is told, so that holdsAnswer() is already true during that call.
    placedTarget_ = hit;
    window.registerDragSelection(*this);
}

void ovDrag::SlideItemTo(int x, int y)
{
    QWidget* control = itemControl();
    if (!control)
        return;
    HideRollover();
    if (downPicture_)
        downPicture_->hide();
    // The slide runs to its end before the method returns. repaint() draws each step at once,
    // where update() would wait for the event loop.
    for (const marking::Point& step : marking::slidePath({control->x(), control->y()}, {x, y})) {
        control->move(step.x, step.y);
        control->repaint();
    }
    // Sets the exact end whatever the path held, and brings along the hidden pictures, which did
    // not take part in the steps.
    for (QWidget* moving : std::initializer_list<QWidget*>{control, overPicture_, downPicture_}) {
        if (moving)
            moving->move(x, y);
    }
}

void ovDrag::HideRollover()
{
    if (overPicture_)
        overPicture_->hide();
}

void ovDrag::MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record)
{
    QWidget* control = itemControl();
    if (!control)
        return;
    // An item left at home has a mark of its own and still goes into the record; only the tick or
    // cross is left out.
    const std::string notPlaced = getTag(props, "DragMarkIfNotSelected");
    const std::int32_t placedMark = placedTarget_ < 0
                                        ? hundredthsOf(notPlaced)
                                        : hundredthsOf(targets.marks[static_cast<std::size_t>(placedTarget_)]);
    const marking::AnswerRecord marks = marking::markDrag(targets, notPlaced, placedTarget_, placedMark);
    const bool counted = marking::addRecord(totalSum, maxSum, minSum, record, getTag(props, "id"), marks);
    if (!counted || placedTarget_ < 0)
        return;
    const QPixmap& shown = marking::dragEarnsTick(marks) ? window.tickPicture() : window.crossPicture();
    showMarkPicture(markPicture_, parent, shown, QPoint(control->x() + control->width() - dragMarkInset, control->y()));
}

void ovDrag::ShowBestAnswer()
{
    if (!itemControl())
        return;
    // Only shown: the answer stays as given, and the page's order of placed items is left alone
    // so that showing the best answers never sends the candidate's own placings home.
    for (int slot : marking::bestTargets(targets, getTag(props, "DragMarkIfNotSelected"))) {
        // The first target that is not blocked wins; a blocked one sends the item home before the
        // next is tried.
        const QPoint place = placeOn(slot);
        if (blockedAt(place)) {
            SlideItemTo(home().x(), home().y());
            continue;
        }
        SlideItemTo(place.x(), place.y());
        return;
    }
    SlideItemTo(home().x(), home().y());
}

void ovDrag::RestoreAnswer()
{
    // An item that cannot be dragged takes no place in the page's order either.
    if (!itemControl())
        return;
    if (placedTarget_ < 0) {
        SlideItemTo(home().x(), home().y());
        return;
    }
    // The placing is taken as it stands, without asking blockedAt() again.
    const QPoint place = placeOn(placedTarget_);
    SlideItemTo(place.x(), place.y());
    window.registerDragSelection(*this);
}

void ovDrag::ResetAnswer()
{
    placedTarget_ = -1;
    SlideItemTo(home().x(), home().y());
    delete markPicture_;
    // Without the tag storedAnswer() gives -1, so a later CreateControls() starts from home too.
    props = removeTag(props, "userAnswer");
}

} // namespace runtime

// The drag item in the preview: following the mouse, settling on a target or sliding home, the
// page's placement order, marking with its tick or cross, and the best, restored and reset answers.
#include "ovdrag.h"

#include "choicelist.h"
#include "dragmarking.h"
#include "editormainwindow.h"
#include "hundredths.h"
#include "ovdragparts.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"
#include "textoperations.h"

namespace {

// Language texts.
constexpr int dragMarkLine = 107;
constexpr int itemLine = 123;
constexpr int noTargetLine = 124;
constexpr int targetLine = 125;
constexpr int noTargetEntry = 482;

// The tick or cross stands this far left of the item's right edge, at its top.
constexpr int dragMarkInset = 20;

// The right and bottom edges are one past the last pixel, unlike QRect::right(): x 10 and width 30
// give 40, not 39. The sum is made in 64 bits so that a far-off position can't overflow an int.
marking::Box boxOf(const QRect& rect)
{
    return {rect.x(), rect.y(), std::int64_t(rect.x()) + rect.width(), std::int64_t(rect.y()) + rect.height()};
}

} // namespace

// An item without a box, whose rectangle is null, overlaps nothing.
bool ovDrag::itemOverlaps(const marking::Box& box) const
{
    const QRect own = itemBox();
    return !own.isNull() && marking::boxesOverlap(boxOf(own), box);
}

// Raising goes item, over, down, so the down picture ends on top while the button is held. The
// grab point is kept in the item's own coordinates for PreviewMouseMove. A tick or cross from an
// earlier marking goes, since it stood at the place the item is now leaving.
void ovDrag::PreviewMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    setScreenCursor(Qt::DragMoveCursor);
    if (itemImage_) {
        itemImage_->raise();
        if (overImage_)
            overImage_->raise();
        if (downImage_) {
            downImage_->show();
            downImage_->raise();
        }
    } else if (itemButton_) {
        itemButton_->raise();
    }
    previewDragging = true;
    grabX = x;
    grabY = y;
    delete markImage_;
}

void ovDrag::PreviewMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    // This comes before the drag test, so the over picture also appears when the mouse merely
    // passes over the item.
    if (overImage_)
        overImage_->show();
    QWidget* control = movingControl();
    if (!previewDragging || !control)
        return;
    // The mouse position is relative to the control, which itself moves, so adding the difference
    // from the grab point keeps that point under the cursor. An item at (100, 50) grabbed at (5,
    // 5) goes to (107, 54) when the mouse reports (12, 9).
    const QPoint to = control->pos() + QPoint(x - grabX, y - grabY);
    for (QWidget* moving : std::initializer_list<QWidget*>{itemImage_, overImage_, downImage_, itemButton_}) {
        if (moving)
            moving->move(to);
    }
}

// The placement starts out as none, with the mark for an unplaced item, and becomes a target only
// once the item has hit one and isn't blocked there. Both failures slide the item home and drop it
// from the page's placement order.
void ovDrag::PreviewDrop(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    resetScreenCursor();
    if (downImage_)
        downImage_->hide();
    previewDragging = false;
    const QRect box = itemBox();
    placedTarget = -1;
    placedMark = hundredthsOf(getTag(props, "DragMarkIfNotSelected"));
    const int hit = marking::targetHit(boxOf(box), targets);
    const QPoint home = homePosition();
    if (hit < 0) {
        SlideItemTo(home.x(), home.y());
        ownerPage().preview().forgetDragSelection(this);
        return;
    }
    // The hit is judged where the mouse let go, but blocking is judged at the resting place, which
    // is where the item would really lie.
    const QPoint place = placeOn(hit);
    if (blockedAt(place)) {
        SlideItemTo(home.x(), home.y());
        ownerPage().preview().forgetDragSelection(this);
        return;
    }
    SlideItemTo(place.x(), place.y());
    ownerPage().preview().registerDragSelection(this);
    placedMark = hundredthsOf(targets.marks[static_cast<std::size_t>(hit)]);
    placedTarget = hit;
}

QPoint ovDrag::placeOn(int slot) const
{
    const QRect box = itemBox();
    const marking::Point place =
        marking::restingPlace(targets.rects[static_cast<std::size_t>(slot)], box.width(), box.height());
    return {place.x, place.y};
}

// Only a stored "0" turns the check on; a missing tag lets items overlap.
bool ovDrag::blockedAt(QPoint place)
{
    if (getTag(props, "dragCanIntersect") != "0")
        return false;
    const QRect box = itemBox();
    return ownerPage().preview().dragIntersectsOther(this, place.x(), place.y(), place.x() + box.width(), place.y() + box.height());
}

// Only the moving control is animated. The other pictures are hidden first and then moved to the
// end point, so that they lie in the right place when next shown.
void ovDrag::SlideItemTo(int x, int y)
{
    QWidget* control = movingControl();
    if (!control)
        return;
    for (QWidget* image : std::initializer_list<QWidget*>{overImage_, downImage_}) {
        if (image)
            image->hide();
    }
    for (const marking::Point& step : marking::slidePath({control->x(), control->y()}, {x, y})) {
        control->move(step.x, step.y);
        // repaint draws at once; update would wait for the event loop, which doesn't run inside
        // this loop, and the steps wouldn't be seen.
        control->repaint();
    }
    for (QWidget* moving : std::initializer_list<QWidget*>{control, overImage_, downImage_}) {
        if (moving)
            moving->move(x, y);
    }
}

std::string ovDrag::ChoiceList()
{
    // The entry for no target comes first, so target slot 0 is entry 1.
    std::vector<std::string> entries{languageText(noTargetEntry)};
    entries.insert(entries.end(), targets.names.begin(), targets.names.end());
    return marking::choiceListText(entries);
}

// Score, limits, report and results are passed by reference, and the report is appended to. The
// mark line and the tick or cross depend on addRecord counting the record, and the picture also
// needs a placed item.
void ovDrag::MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                        std::string& results)
{
    if (mode != pagestate::preview || !movingControl())
        return;
    const marking::AnswerRecord record =
        marking::markDrag(targets, getTag(props, "DragMarkIfNotSelected"), placedTarget, placedMark);
    const std::string name = getTag(props, kind.nameTag);
    report += languageText(itemLine);
    if (name != emptyValue)
        report += ": " + name;
    report += crLf;
    const std::string resultsText = getTag(props, "DragResultsText");
    if (!resultsText.empty() && resultsText != emptyValue)
        report += ownerPage().relays().expandTextReference(resultsText) + crLf;
    if (placedTarget < 0)
        report += languageText(noTargetLine) + crLf;
    else
        report += languageText(targetLine) + " " + targets.names[static_cast<std::size_t>(placedTarget)] + crLf;
    const bool counted = marking::addRecord(score, maxScore, minScore, results, getTag(props, "id"), record);
    if (counted)
        report += languageText(dragMarkLine) + " " + hundredthsText(record.total) + crLf;
    report += crLf;
    if (counted && placedTarget >= 0)
        showMark(marking::dragEarnsTick(record));
}

void ovDrag::showMark(bool tick)
{
    QWidget* control = movingControl();
    if (!markImage_) {
        markImage_ = new QLabel(parentControl);
        markImage_->setAttribute(Qt::WA_TranslucentBackground);
    }
    const QPixmap picture = tick ? ownerPage().preview().tickImage() : ownerPage().preview().crossImage();
    markImage_->setPixmap(picture);
    // An item at x 100 with width 80 gets its mark at x 160. The size comes from the picture,
    // which may reach past the item's edge.
    markImage_->setGeometry(control->x() + control->width() - dragMarkInset, control->y(), picture.width(), picture.height());
    markImage_->show();
    markImage_->raise();
}

// Tries the best targets in turn and settles on the first that isn't blocked, or ends at home. The
// user's own placement in placedTarget stays as it was, which lets RestoreAnswer bring it back
// afterwards.
void ovDrag::ShowBestAnswer()
{
    if (mode != pagestate::preview || !movingControl())
        return;
    const QPoint home = homePosition();
    for (int slot : marking::bestTargets(targets, getTag(props, "DragMarkIfNotSelected"))) {
        const QPoint place = placeOn(slot);
        if (blockedAt(place)) {
            SlideItemTo(home.x(), home.y());
            continue;
        }
        SlideItemTo(place.x(), place.y());
        ownerPage().preview().registerDragSelection(this);
        return;
    }
    SlideItemTo(home.x(), home.y());
}

// Goes by placedTarget alone and doesn't test for blocking again, as PreviewDrop accepted the
// place when the item was dropped.
void ovDrag::RestoreAnswer()
{
    if (placedTarget < 0) {
        const QPoint home = homePosition();
        SlideItemTo(home.x(), home.y());
        return;
    }
    const QPoint place = placeOn(placedTarget);
    SlideItemTo(place.x(), place.y());
    ownerPage().preview().registerDragSelection(this);
}

void ovDrag::ResetAnswer()
{
    placedTarget = -1;
    placedMark = 0;
    const QPoint home = homePosition();
    SlideItemTo(home.x(), home.y());
    delete markImage_;
}

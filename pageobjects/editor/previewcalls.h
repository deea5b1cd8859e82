#pragma once
// What answer objects ask of a page's preview (PageWindow::preview) while the author answers: the
// select buttons and drag items chosen, held under the page's numSelections, and the tick and
// cross a marked answer shows a copy of.

#include <QPixmap>

class ovObject;

class PreviewCalls {
public:
    virtual ~PreviewCalls() = default;

    // One chosen past the limit lets the oldest fall out, which is reset.
    virtual void registerButtonSelection(ovObject* button) = 0;
    virtual void forgetButtonSelection(ovObject* button) = 0;
    virtual void registerDragSelection(ovObject* item) = 0;
    virtual void forgetDragSelection(ovObject* item) = 0;
    // True when the rectangle overlaps another existing drag item of the page.
    virtual bool dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom) = 0;

    virtual QPixmap tickImage() const = 0;
    virtual QPixmap crossImage() const = 0;
};

#pragma once
// What the editor's tool windows (find, spelling, screen capture, colours) use of a page window
// beyond what the page objects use (PageWindow): the page's document to read, the object showing
// one of its objects (for a tool that shows what it found where the author edits it), the state
// to switch to, the page's texts edited as one step, an object made from a stored text, and the
// window itself (its frame in the MDI area, its size, its life). The page window (TMDIChild)
// serves it through its PageCalls, so the tools need not know it; toolpages.h gives the page
// windows as tool pages.

#include "kindindex.h"
#include "pagewindow.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

class ToolPage : public PageWindow {
public:
    // The page's document: its settings, file and style, and its objects' texts in the order of
    // their kinds' slots.
    virtual const PageDocument& document() const = 0;
    // The page's object that shows the document object at model (its controls, selection and
    // editors); nullptr when the page shows none there, as for an object the document let go.
    virtual ovObject* objectShowing(const DocumentObject* model) = 0;

    // Chooses the tab of the state (pagestate.h), which switches the page.
    virtual void switchToState(int newState) = 0;
    // The page's texts edited as a document by edit (which neither adds nor removes objects), as
    // one step of the history under caption; the view is rebuilt. No step when nothing changed.
    virtual void editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit) = 0;
    // Shows the page settings in the inspector, as after a change to them.
    virtual void showPageSettingsInInspector() = 0;
    // An object from a stored property text in the first free slot, without undo step or view
    // rebuilding; null when the text is refused or the table is full.
    virtual ovObject* createStoredObject(KindIndex kind, const std::string& text, bool selectNew,
                                         const std::string& feedbackId) = 0;
    // The page window's widget.
    virtual QWidget& windowWidget() = 0;
};

// A page window a tool keeps between events: empty once the window is gone.
class HeldPage {
public:
    HeldPage() = default;
    HeldPage(ToolPage* page) : page(page), widget(page ? &page->windowWidget() : nullptr) {}
    ToolPage* get() const { return widget ? page : nullptr; }
    ToolPage* operator->() const { return get(); }
    ToolPage& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const HeldPage& other) const { return get() == other.get(); }

private:
    ToolPage* page = nullptr;
    QPointer<QWidget> widget;
};

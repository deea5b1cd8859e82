#pragma once
// How the exam window makes the runtime objects of a page kind by kind. Texts, shapes and the
// background are the window's own; buttons, fields, menus, drag items, pictures, videos and
// feedback boxes come through this interface, with the few builder operations that differ from
// the layered kinds, so that each kind plugs in where it is made and tests can stand in for any.

#include "ovobject.h"

#include <QRect>

#include <memory>
#include <string>

class QWidget;

namespace runtime {
class RuntimeWindow;
}

class PageObjectKinds {
public:
    // What every constructor receives besides the property text.
    struct Context {
        runtime::RuntimeWindow& window;
        QWidget* page;
        bool controlsLive;
    };

    virtual ~PageObjectKinds() = default;

    virtual std::unique_ptr<runtime::ovObject> makeButton(const Context& context, std::string props) = 0;
    // The button's controls of layer, with the window's selection callbacks and media resolver.
    virtual void buildButton(runtime::ovObject& button, int layer) = 0;

    virtual std::unique_ptr<runtime::LayeredObject> makePicture(const Context& context, std::string props) = 0;

    virtual std::unique_ptr<runtime::ovObject> makeField(const Context& context, std::string props) = 0;
    // The control that takes the keyboard focus: the single-line box when the field has one that
    // can take it, else the multi-line box when that can; null for neither.
    virtual QWidget* focusControl(runtime::ovObject& field) = 0;

    virtual std::unique_ptr<runtime::ovObject> makeMenu(const Context& context, std::string props) = 0;

    // The drag item with its controls built at once (drag callbacks, media resolver).
    virtual std::unique_ptr<runtime::ovObject> makeDragItem(const Context& context, std::string props) = 0;
    // The item's control on the page; empty without one.
    virtual QRect dragItemBounds(const runtime::ovObject& item) = 0;
    // The item's control slid to (x, y) on the page, its answer unchanged.
    virtual void slideDragItem(runtime::ovObject& item, int x, int y) = 0;

    virtual std::unique_ptr<runtime::ovObject> makeVideo(const Context& context, std::string props) = 0;
    // The video's controls on parent when its feedback tag is feedbackName.
    virtual void buildVideo(runtime::ovObject& video, const std::string& feedbackName, QWidget* parent) = 0;
    // The video has played to its end.
    virtual bool videoFinished(const runtime::ovObject& video) = 0;
    // The video plays on, or stops where it is.
    virtual void playOrPauseVideo(runtime::ovObject& video, bool play) = 0;

    virtual std::unique_ptr<runtime::ovObject> makeFeedbackBox(const Context& context, std::string props) = 0;
};

// The kinds of the program.
std::unique_ptr<PageObjectKinds> programObjectKinds();

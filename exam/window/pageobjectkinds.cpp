/*
 * Turns the property text of a page object into a live runtime object and later works on it for
 * the window. Each make method hands the window, the page and the text to LoadFromProps of its own
 * runtime class and returns the result under a base type, owned by the caller. The other methods
 * take that base type back and cast it down with static_cast, which checks nothing at run time. An
 * object must therefore go only to the methods of the kind that made it. No state is kept between
 * calls.
 */
#include "pageobjectkinds.h"

#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovvideo.h"

namespace {

class ProgramObjectKinds : public PageObjectKinds {
public:
    std::unique_ptr<runtime::ovObject> makeButton(const Context& context, std::string props) override
    {
        return runtime::ovButton::LoadFromProps(context.window, context.page, std::move(props));
    }
    void buildButton(runtime::ovObject& button, int layer) override
    {
        // Making and building are two steps for a button: makeButton only loads it, and the
        // controls of a layer come with this call.
        static_cast<runtime::ovButton&>(button).CreateControls(layer);
    }

    std::unique_ptr<runtime::LayeredObject> makePicture(const Context& context, std::string props) override
    {
        return runtime::ovPicture::LoadFromProps(context.window, context.page, std::move(props));
    }

    std::unique_ptr<runtime::ovObject> makeField(const Context& context, std::string props) override
    {
        return runtime::ovField::LoadFromProps(context.window, context.page, std::move(props));
    }
    QWidget* focusControl(runtime::ovObject& field) override
    {
        const auto& ownField = static_cast<runtime::ovField&>(field);
        // Both pointers are cast to QWidget* so that the list has one element type. The order
        // decides: the memo is tried only when the edit is missing, disabled or refuses focus.
        for (QWidget* box : {static_cast<QWidget*>(ownField.edit()), static_cast<QWidget*>(ownField.memo())})
            if (box && box->isEnabled() && box->focusPolicy() != Qt::NoFocus)
                return box;
        return nullptr;
    }

    std::unique_ptr<runtime::ovObject> makeMenu(const Context& context, std::string props) override
    {
        return runtime::ovMenu::LoadFromProps(context.window, context.page, std::move(props));
    }

    std::unique_ptr<runtime::ovObject> makeDragItem(const Context& context, std::string props) override
    {
        auto item = runtime::ovDrag::LoadFromProps(context.window, context.page, std::move(props));
        // Done while item still has its own type, so no cast is needed; the return then converts
        // it to the base type.
        item->CreateControls();
        return item;
    }
    QRect dragItemBounds(const runtime::ovObject& item) override
    {
        return static_cast<const runtime::ovDrag&>(item).bounds();
    }
    void slideDragItem(runtime::ovObject& item, int x, int y) override
    {
        static_cast<runtime::ovDrag&>(item).SlideItemTo(x, y);
    }

    std::unique_ptr<runtime::ovObject> makeVideo(const Context& context, std::string props) override
    {
        return runtime::ovVideo::LoadFromProps(context.window, context.page, std::move(props));
    }
    void buildVideo(runtime::ovObject& video, const std::string& feedbackName, QWidget* parent) override
    {
        static_cast<runtime::ovVideo&>(video).BuildControls(feedbackName, parent);
    }
    bool videoFinished(const runtime::ovObject& video) override
    {
        return static_cast<const runtime::ovVideo&>(video).IsFinished();
    }
    void playOrPauseVideo(runtime::ovObject& video, bool play) override
    {
        static_cast<runtime::ovVideo&>(video).PlayOrPause(play);
    }

    std::unique_ptr<runtime::ovObject> makeFeedbackBox(const Context& context, std::string props) override
    {
        return runtime::ovFeedback::LoadFromProps(context.window, context.page, std::move(props));
    }
};

} // namespace

// The class is local to this source file, so other code gets it only here, as the interface. Each
// call makes a new object.
std::unique_ptr<PageObjectKinds> programObjectKinds()
{
    return std::make_unique<ProgramObjectKinds>();
}

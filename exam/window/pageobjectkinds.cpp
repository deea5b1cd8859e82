#include "pageobjectkinds.h"

#include "ovfeedback.h"
#include "ovpicture.h"
#include "ovvideo.h"

namespace {

// An object of a kind the program cannot show yet: no controls, and its block written back as read.
class KeptBlock : public runtime::LayeredObject {
public:
    KeptBlock(const PageObjectKinds::Context& context, const char* kindTag, const char* layerTag, std::string props)
        : LayeredObject(context.window, context.page, kindTag, layerTag, std::move(props))
    {
    }

    void CreateControls(int) override {}
    void DestroyControls() override {}
};

class ProgramObjectKinds : public PageObjectKinds {
public:
    std::unique_ptr<runtime::ovObject> makeButton(const Context& context, std::string props) override
    {
        return std::make_unique<KeptBlock>(context, "ovButton", "ButtonLayer", std::move(props));
    }
    void buildButton(runtime::ovObject&, int) override {}

    std::unique_ptr<runtime::LayeredObject> makePicture(const Context& context, std::string props) override
    {
        return runtime::ovPicture::LoadFromProps(context.window, context.page, std::move(props));
    }

    std::unique_ptr<runtime::ovObject> makeField(const Context& context, std::string props) override
    {
        return std::make_unique<KeptBlock>(context, "ovField", "FieldLayer", std::move(props));
    }
    QWidget* focusControl(runtime::ovObject&) override { return nullptr; }

    std::unique_ptr<runtime::ovObject> makeMenu(const Context& context, std::string props) override
    {
        return std::make_unique<KeptBlock>(context, "ovMenu", "MenuLayer", std::move(props));
    }

    std::unique_ptr<runtime::ovObject> makeDragItem(const Context& context, std::string props) override
    {
        return std::make_unique<KeptBlock>(context, "ovDrag", "DragLayer", std::move(props));
    }
    QRect dragItemBounds(const runtime::ovObject&) override { return {}; }

    std::unique_ptr<runtime::ovObject> makeVideo(const Context& context, std::string props) override
    {
        return runtime::ovVideo::LoadFromProps(context.window, context.page, std::move(props));
    }
    void buildVideo(runtime::ovObject& video, const std::string& feedbackName, QWidget* parent) override
    {
        static_cast<runtime::ovVideo&>(video).BuildControls(feedbackName, parent);
    }

    std::unique_ptr<runtime::ovObject> makeFeedbackBox(const Context& context, std::string props) override
    {
        return runtime::ovFeedback::LoadFromProps(context.window, context.page, std::move(props));
    }
};

} // namespace

std::unique_ptr<PageObjectKinds> programObjectKinds()
{
    return std::make_unique<ProgramObjectKinds>();
}

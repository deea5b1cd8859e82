#include "ovshape.h"

#include "shapelook.h"
#include "shapewidget.h"

namespace runtime {
namespace {

constexpr std::int32_t shapeDefaultSize = 20;

} // namespace

std::unique_ptr<ovShape> ovShape::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    return std::unique_ptr<ovShape>(new ovShape(window, parent, std::move(props)));
}

ovShape::ovShape(RuntimeWindow& window, QWidget* parent, std::string props)
    : LayeredObject(window, parent, "ovShape", "ShapeLayer", std::move(props))
    , startsHidden(hiddenUntilAnimated())
{
}

ovShape::~ovShape()
{
    DestroyControls();
}

ShapeWidget* ovShape::shape() const
{
    return shape_;
}

void ovShape::CreateControls(int buildLayer)
{
    if (!parent || !buildsOn(buildLayer))
        return;
    if (!shape_)
        shape_ = new ShapeWidget(parent);
    shape_->setGeometry(pixelTag("ShapeLeft", 0), pixelTag("ShapeTop", 0), pixelTag("ShapeWidth", shapeDefaultSize),
                        pixelTag("ShapeHeight", shapeDefaultSize));
    // Unlike a new shape in the editor, an unreadable outline colour is black here.
    paintShapeLook(*shape_, props, "clBlack");
    shape_->setVisible(!startsHidden);
}

void ovShape::DestroyControls()
{
    delete shape_;
}

void ovShape::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    if (!shape_)
        return;
    if (move)
        shape_->move(left, top);
    shape_->setVisible(visible);
}

void ovShape::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    if (!shape_)
        return;
    left = shape_->x();
    top = shape_->y();
}

} // namespace runtime

#pragma once
// The runtime shape: a rectangle, rounded rectangle or ellipse drawn by one shape control, which
// may be animated. It takes no answers.

#include "ovobject.h"

#include <memory>

class ShapeWidget;

namespace runtime {

class ovShape : public LayeredObject {
public:
    // No controls yet.
    static std::unique_ptr<ovShape> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovShape() override;

    void CreateControls(int layer) override;
    void DestroyControls() override;
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;

    // The control; null when not built.
    ShapeWidget* shape() const;

private:
    ovShape(RuntimeWindow& window, QWidget* parent, std::string props);

    QPointer<ShapeWidget> shape_;
    const bool startsHidden;
};

} // namespace runtime

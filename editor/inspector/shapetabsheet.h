#pragma once
// The Shape tab: place, layer, style and the shape's own look.

#include "inspectortab.h"

class ShapeTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit ShapeTabSheet(QWidget* parent);
};

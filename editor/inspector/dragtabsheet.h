#pragma once
// The Drag tab: name, place, style, overlap and lock, the item's own look, targets, mark, pictures and results text.

#include "inspectortab.h"

class DragTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit DragTabSheet(QWidget* parent);
};

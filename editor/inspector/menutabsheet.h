#pragma once
// The Menu tab: name, place, style, mark, the menu's own look, items and results text.

#include "inspectortab.h"

class MenuTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit MenuTabSheet(QWidget* parent);
};

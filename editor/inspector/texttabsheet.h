#pragma once
// The Text tab: name, place, layer, styles, the text's own look, scrolling, style adjustment, subtitle, note and link.

#include "inspectortab.h"

class TextTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit TextTabSheet(QWidget* parent);
};

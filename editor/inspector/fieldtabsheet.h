#pragma once
// The Field tab: name, place, initial answer, style, the field's own look, edit type, accepted answers, marks and results text.

#include "inspectortab.h"

class FieldTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit FieldTabSheet(QWidget* parent);
};

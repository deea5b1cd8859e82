#pragma once
// The Animation tab: the steps of the selected object, with the action list and the seconds list that are placed over a step's cells while it is edited.

#include "inspectortab.h"

class AnimationTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit AnimationTabSheet(QWidget* parent);
};

#pragma once
// The Question tab: the settings of the page (size, style, background, tick and cross pictures, sound, selections, finish, snap grid and results text).

#include "inspectortab.h"

class QuestionTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit QuestionTabSheet(QWidget* parent);
};

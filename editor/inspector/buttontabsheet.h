#pragma once
// The Button tab: name, place, layer, type, style, picture fitting and results text, with the
// pages Select and TrueFalse of ButtonOptions for the marks and sounds of each button type.

#include "inspectortab.h"

class QStackedWidget;

class ButtonTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit ButtonTabSheet(QWidget* parent);

    QStackedWidget* ButtonOptions = nullptr;
    QWidget* Select = nullptr;
    QWidget* TrueFalse = nullptr;
};

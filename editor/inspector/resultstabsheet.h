#pragma once
// The Results tab: the report of the page's last marking.

#include "inspectortab.h"

class ResultsTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit ResultsTabSheet(QWidget* parent);
};

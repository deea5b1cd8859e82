#pragma once
// The Feedback tab: the list of the page's feedback boxes and the fields of the selected box.

#include "inspectortab.h"

class FeedbackTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit FeedbackTabSheet(QWidget* parent);
};

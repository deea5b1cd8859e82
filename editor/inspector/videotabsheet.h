#pragma once
// The Video tab: place, file, control bar, start and lock.

#include "inspectortab.h"

class VideoTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit VideoTabSheet(QWidget* parent);
};

#pragma once
// The Picture tab: name, place, layer, the three pictures and the sound, sizing, frame, style picture and link.

#include "inspectortab.h"

class PictureTabSheet final : public InspectorTab {
    Q_OBJECT
public:
    explicit PictureTabSheet(QWidget* parent);
};

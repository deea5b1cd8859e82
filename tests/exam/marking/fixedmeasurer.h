#pragma once
// Letters measured at a fixed width, so that a report's wrap points do not depend on installed fonts.

#include "ovpdf.h"

// Every letter half as wide as the point size.
class FixedMeasurer final : public ovpdf::TextMeasurer {
public:
    int width(std::string_view text, int pointSize) const override
    {
        return static_cast<int>(text.size()) * pointSize / 2;
    }
};

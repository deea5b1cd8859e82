#pragma once
// What the page object base needs to know of a kind: its element in the page file, its id prefix,
// the tags it keeps its lock and layer in, and how the inspector shows it.

#include <cstdint>
#include <string>

class Inspector;

struct ObjectKind {
    const char* element;           // "ovShape": the element around the property text in the page file
    const char* idPrefix;          // "S": the start of every id of the kind; "" for the background
    const char* undefinedCaption;  // "Shape undefined": the undo caption of a tag no table names
    const char* lockTag;           // "ShapeLockPosition"; "" when the kind cannot be locked
    const char* layerTag;          // "ShapeLayer"; "" when the kind has no layer
    std::int32_t defaultLayer;
    // The inspector's fill of the kind's tab from a property text; nullptr when it has none.
    void (Inspector::*showSettings)(const std::string& props);
};

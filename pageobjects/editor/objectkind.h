#pragma once
// What the page object base needs to know of a kind: its element in the page file, its id prefix,
// the tags it keeps its lock, layer, name, style and box in, its undo captions and how the
// inspector shows it. The base's life-cycle and editing families read everything kind-specific
// from here, so a kind that edits like the shape only fills in this table.

#include <cstdint>
#include <string>

class Inspector;

// The tags of the box the author moves and resizes: the home position of an animated kind.
struct BoxTags {
    const char* left;   // "ShapeLeft"
    const char* top;    // "ShapeTop"
    const char* width;  // "ShapeWidth"
    const char* height; // "ShapeHeight"
};

struct ObjectKind {
    const char* element;           // "ovShape": the element around the property text in the page file
    const char* idPrefix;          // "S": the start of every id of the kind; "" for the background
    const char* undefinedCaption;  // "Shape undefined": the undo caption of a tag no table names
    const char* lockTag;           // "ShapeLockPosition"; "" when the kind cannot be locked
    const char* layerTag;          // "ShapeLayer"; "" when the kind has no layer
    std::int32_t defaultLayer;
    // The inspector's fill of the kind's tab from a property text; nullptr when it has none.
    void (Inspector::*showSettings)(const std::string& props);
    // The inspector's hiding of the kind's tab; nullptr when it has none.
    void (Inspector::*hideSettings)();
    const char* inspectorLetter;   // "s": the tab showInspectorTab shows; "" for none
    const char* nameTag;           // "ShapeName": the name a new object gets
    int nameText;                  // the language text of that name
    const char* styleTag;          // "SStyle"; "" when the kind takes no style
    BoxTags box;                   // all "" for a kind without a box (the background)
    int moveCaption;               // language text of a move (76 stands for a grouped move)
    int sizeCaption;               // language text of a resize
    bool animated;                 // has animation steps, a path and markers in the editor
};

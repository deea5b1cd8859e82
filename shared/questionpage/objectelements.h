#pragma once
// The object elements of a page text, found in one walk over its markers. The settings element is
// passed over: what stands inside it belongs to the settings, which a save writes back as they
// are. Elements do not nest: an element that another object's element starts inside before its
// own close marker, or that has none, was cut short and is left out whole rather than half read.
// Each object's text is kept to its whole elements (wholeelements.h).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace questionpage {

// An object element read from a page text, its id made unique on the page.
struct ObjectElement {
    std::string_view kind;
    std::string props;
};

struct PageElements {
    // The first background element's property text ("" for none).
    std::string background;
    // Kind by kind in readKinds order, each kind in file order up to its limit and its first
    // short element. An element whose id an earlier element already had (whole ids compared) gets
    // newId(prefix) instead.
    std::vector<ObjectElement> objects;
    // Elements cut short, damaged parts of the objects' texts, and settings markers besides the
    // settings' own first open and close, left out.
    int damaged = 0;
};

PageElements readElements(std::string_view text, const std::function<std::string(std::string_view)>& newId);

// How many parts of the page in fileText (as ovOpen gives it) a reader leaves out: object elements
// cut short, damaged parts of the objects' texts and stray settings markers (readElements), and
// damaged parts of the settings. A page with any cannot be edited and saved without losing what
// they held; pageFault (pagefault.h) judges a page by it.
int damagedParts(std::string_view fileText);

} // namespace questionpage

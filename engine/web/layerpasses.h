#pragma once
// The layer passes of a page: shapes, texts and pictures are written layer by layer, 9 down to 0,
// so that layer 0 lies on top (z-index 10 - layer).

#include "pagestate.h"

#include <functional>
#include <string>

// The writer of one block of a layered kind; index counts the blocks of that kind taken earlier
// in the same pass, of any layer.
using LayerBlockWriter = std::function<void(PageState& page, const std::string& block, int index)>;

struct LayerWriters {
    LayerBlockWriter shape, text, picture;
};

// For each layer from 9 to 0: cuts every shape, text and picture block (in that order of kinds)
// out of pageText, writes those of the current layer and puts the others back at the end of
// pageText. A block whose layer lies outside 0 to 9 is never written.
void runLayerPasses(PageState& page, const LayerWriters& writers);

#include "layerpasses.h"

#include "tagtext.h"

namespace {

constexpr int blocksPerKind = 1000;

} // namespace

void runLayerPasses(PageState& page, const LayerWriters& writers)
{
    struct LayeredKind {
        const char* block;
        const char* layerTag;
        const LayerBlockWriter& write;
    };
    const LayeredKind kinds[] = {{"ovShape", "ShapeLayer", writers.shape},
                                 {"ovText", "TextLayer", writers.text},
                                 {"ovPicture", "PictureLayer", writers.picture}};
    for (int layer = 9; layer >= 0; --layer) {
        page.currentLayer = layer;
        page.putBackText.clear();
        for (const LayeredKind& kind : kinds) {
            int index = 0;
            page.cutBlocks(kind.block, blocksPerKind, [&](const std::string& block) {
                if (getTagInt(block, kind.layerTag, 0) != layer)
                    page.putBackText += "<" + std::string(kind.block) + ">" + block + "</" + kind.block + ">";
                else
                    kind.write(page, block, index);
                ++index;
            });
        }
        page.pageText += page.putBackText;
    }
}

// Shapes on the web page: a pen div of the shape's full size in the pen colour, and over it a
// fill div inset by the pen width.
#include "sections.h"

#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "webescape.h"

#include <cstdint>

namespace {

constexpr int fillDefault = 20; // a missing position or size of the fill div

} // namespace

void writeShape(ExportRun&, PageState& page, const std::string& shape)
{
    using webescape::htmlAttribute;
    const std::string id = getTag(shape, "id");
    const std::string visibility = startsHidden(shape) ? "hidden" : "visible";
    const std::string zIndex = std::to_string(page.layerZIndex());
    const std::int64_t pen = getTagInt(shape, "ShapePenWidth", 0);
    std::string markup;
    std::string movingDivs = "[";
    if (pen >= 1) {
        // The stored texts as they are: a missing tag leaves its value empty.
        writeDiv(markup, htmlAttribute(id + "p"), false, -1, htmlAttribute(getTag(shape, "ShapeTop")),
                 htmlAttribute(getTag(shape, "ShapeLeft")), htmlAttribute(getTag(shape, "ShapeWidth")),
                 htmlAttribute(getTag(shape, "ShapeHeight")), zIndex,
                 ovExport::htmlColour(getTag(shape, "ShapePenColour"), "clRed"), visibility, eol);
        markup.append("</div>").append(eol);
        movingDivs += "['" + webescape::scriptString(id) + "p',0],";
    }
    const auto fill = [&shape](const char* tag) -> std::int64_t { return getTagInt(shape, tag, fillDefault); };
    writeDiv(markup, htmlAttribute(id), false, -1, std::to_string(fill("ShapeTop") + pen),
             std::to_string(fill("ShapeLeft") + pen), std::to_string(fill("ShapeWidth") - 2 * pen),
             std::to_string(fill("ShapeHeight") - 2 * pen), zIndex,
             ovExport::htmlColour(getTag(shape, "ShapeColor"), "clWhite"), visibility, eol);
    markup.append("</div>").append(eol);

    // A shape in a feedback box is not animated.
    const std::string feedback = getTag(shape, "feedback");
    page.place(feedback, markup);
    if (feedback == "0")
        animationArray(page.animationList, movingDivs + "['" + webescape::scriptString(id) + "'," + std::to_string(pen) + "]]",
                       getTagInt(shape, "ShapeLeft", 0), getTagInt(shape, "ShapeTop", 0), shape);
}

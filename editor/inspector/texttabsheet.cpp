/*
 * Lays out the Text tab from a constant table that the constructor passes to the base class. The
 * names tie the rows to code elsewhere: showTextSettings fills the controls by them, and
 * bindPicker sends the toggles, FontName and FontSize to TextEditCall, which looks up the letter
 * to send by the same name. The tops here are those used while the text's own look is visible.
 * textPlacesBelowLook repeats the tops of the controls from ScrollText down, so moving one of
 * these rows means changing its first number there too.
 */
#include "texttabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// The look controls lie between the tops 179 and 286; the controls below them move up by 107
// when a style supplies the look.
const Control textTable[] = {
    {"textNameLabel", K::Label, {4, 2, 152, 14}},
    {"textName", K::FreeEdit, {4, 16, 152, 20}},
    {"textLeftLabel", K::Label, {4, 40, 38, 14}},
    {"textTopLabel", K::Label, {44, 40, 38, 14}},
    {"textWidthLabel", K::Label, {84, 40, 38, 14}},
    {"textHeightLabel", K::Label, {124, 40, 38, 14}},
    {"textLeft", K::NumberEdit, {4, 54, 36, 20}},
    {"textTop", K::NumberEdit, {44, 54, 36, 20}},
    {"textWidth", K::NumberEdit, {84, 54, 36, 20}},
    {"textHeight", K::NumberEdit, {124, 54, 32, 20}},
    {"TextLayerLabel", K::Label, {4, 80, 40, 14}},
    {"TextLayer", K::IndexList, {44, 78, 44, 20}, inspectorform::layerEntries},
    {"TextLockPosition", K::Check, {92, 80, 64, 18}},
    {"TextStyleLabel", K::Label, {4, 104, 40, 14}},
    {"TextStyle", K::TextList, {44, 102, 112, 20}},
    {"TextSubStyleLabel", K::Label, {4, 128, 40, 14}},
    {"TextSubStyle", K::TextList, {44, 126, 112, 20}},
    {"TextBevel2", K::Bevel, {4, 176, 152, 2}},
    {"FontLabel", K::Label, {4, 182, 30, 14}},
    {"FontName", K::OwnList, {34, 180, 122, 20}},
    {"FontSizeLabel", K::Label, {4, 203, 30, 14}},
    {"FontSize", K::OwnList, {34, 201, 42, 20}, inspectorform::fontSizeEntries},
    {"textColourLabel", K::Label, {80, 203, 30, 14}},
    {"TextColour", K::Colour, {110, 201, 46, 20}},
    {"BoldButton", K::Toggle, {4, 222, 22, 20}},
    {"ItalicButton", K::Toggle, {26, 222, 22, 20}},
    {"UnderlineButton", K::Toggle, {48, 222, 22, 20}},
    {"LeftAlign", K::Toggle, {90, 222, 22, 20}},
    {"CenterAlign", K::Toggle, {112, 222, 22, 20}},
    {"RightAlign", K::Toggle, {134, 222, 22, 20}},
    {"textbg", K::IndexList, {4, 243, 74, 20}, {}, 3},
    {"textbgSpaceLabel", K::Label, {80, 245, 34, 14}},
    {"textbgSpace", K::TextList, {114, 243, 42, 20}, inspectorform::zeroToTwenty},
    {"textLineColourLabel", K::Label, {4, 266, 30, 14}},
    {"textLineColour", K::Colour, {34, 264, 44, 20}},
    {"textbgColourLabel", K::Label, {80, 266, 30, 14}},
    {"textbgColour", K::Colour, {112, 264, 44, 20}},
    {"ScrollText", K::Check, {4, 286, 152, 18}},
    {"TextStyleAdjustLabel", K::Label, {4, 311, 152, 14}},
    {"TextStyleAdjust", K::IndexList, {4, 329, 152, 20}, {}, 6},
    {"TextIsSubtitle", K::Check, {4, 357, 76, 18}},
    {"TextIsNote", K::Check, {82, 357, 74, 18}},
    {"BevelText3", K::Bevel, {4, 482, 152, 2}},
    {"TextLinkLabel", K::Label, {4, 491, 30, 14}},
    {"TextLink", K::FreeEdit, {34, 489, 122, 20}},
    {"TextLinkNewWindow", K::Check, {4, 509, 152, 18}},
};

} // namespace

// The sub-style list starts without entries, as fillSubStyles rebuilds it for the text being
// shown. TextIsSubtitle and TextIsNote share the row at 357, so their places must move together.
TextTabSheet::TextTabSheet(QWidget* parent) : InspectorTab("TextTab", parent)
{
    // The rows live in static storage and therefore outlast the tab.
    addControls(textTable);
}

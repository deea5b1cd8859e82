/*
 * Lays out the menu sheet as one table of names, kinds and rectangles, which the constructor hands
 * to InspectorTab to build. The names tie the table to showMenuSettings: it finds its controls by
 * them, and many are also the tag a value is read under. A control that PanelFiller looks up and
 * that is renamed here alone makes it throw.
 */
#include "menutabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// The look controls lie between the tops 142 and 270; MenuBevel2 and the grid move up by 131
// when a style supplies the look.
const Control table[] = {
    {"MenuNameLabel", K::Label, {4, 2, 152, 14}},
    {"MenuName", K::FreeEdit, {4, 16, 152, 20}},
    {"MenuLeftLabel", K::Label, {4, 40, 50, 14}},
    {"MenuTopLabel", K::Label, {56, 40, 50, 14}},
    {"MenuWidthLabel", K::Label, {108, 40, 48, 14}},
    {"MenuLeft", K::NumberEdit, {4, 54, 48, 20}},
    {"MenuTop", K::NumberEdit, {56, 54, 48, 20}},
    {"MenuWidth", K::NumberEdit, {108, 54, 48, 20}},
    {"MenuStyleLabel", K::Label, {4, 80, 40, 14}},
    {"MenuStyle", K::TextList, {44, 78, 112, 20}},
    {"MenuLockPosition", K::Check, {4, 102, 152, 18}},
    {"MenuFontNameLabel", K::Label, {4, 146, 40, 14}},
    {"MenuFontName", K::OwnList, {44, 144, 112, 20}},
    {"MenuFontSizeLabel", K::Label, {4, 170, 40, 14}},
    {"MenuFontSize", K::OwnList, {44, 168, 40, 20}, inspectorform::fontSizeEntries},
    {"MenuFontStyleLabel", K::Label, {4, 194, 40, 14}},
    {"MenuFontStyle", K::OwnList, {44, 192, 112, 20}, {}, 8},
    {"MenuFontColourLabel", K::Label, {4, 216, 74, 14}},
    {"MenuBackColourLabel", K::Label, {82, 216, 74, 14}},
    {"MenuFontColour", K::Colour, {4, 230, 74, 20}},
    {"MenuBackColour", K::Colour, {82, 230, 74, 20}},
    {"MenuBevel2", K::Bevel, {4, 279, 152, 2}},
    {"MenuTargetGrid", K::Grid, {4, 288, 152, 160}},
    {"MenuMarkIfNotSelectedLabel", K::Label, {4, 454, 100, 14}},
    {"MenuMarkIfNotSelected", K::MarkEdit, {106, 452, 50, 20}},
    {"MenuResultsTextLabel", K::Label, {4, 478, 152, 14}},
    {"MenuResultsText", K::ResultsMemo, {4, 492, 152, 48}},
};

} // namespace

MenuTabSheet::MenuTabSheet(QWidget* parent) : InspectorTab("MenuTab", parent)
{
    // The mark and results rows need no second place for when a style hides the look: the grid
    // ends at 288 + 160 = 448 in both layouts, above the mark edit's top at 452.
    addControls(table);
}
